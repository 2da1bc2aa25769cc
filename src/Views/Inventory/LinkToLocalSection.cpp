#include "Views/Inventory/LinkToLocalSection.h"

#include "Models/QBInventoryItem.h"
#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Inventory/FormSectionRows.h"
#include "Views/Inventory/InventoryFormModel.h"
#include "Views/Shared/RecordPicker.h"
#include "Views/Shared/ThemedLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kLinkSectionIconSize = 14;

bool carriesInternalSku(const QBInventoryItem& item)
{
    return item.internalSku() && !item.internalSku()->isEmpty();
}

QLabel* linkSymbol(const char* name, const QColor& color, QWidget* parent)
{
    auto* icon = new QLabel(parent);
    icon->setPixmap(SymbolImage::icon(QLatin1String(name), color).pixmap(kLinkSectionIconSize, kLinkSectionIconSize));
    return icon;
}

QLabel* tinted(QLabel* label, const QColor& color)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

}

LinkToLocalSection::LinkToLocalSection(InventoryFormModel& model, QWidget* parent)
    : QGroupBox(tr("Link to Local Item"), parent)
    , m_model(model)
    , m_link(new QCheckBox(tr("Link to Local Item"), this))
    , m_hint(ThemedLabel::make(QString(), AppTheme::captionAdaptive(), ThemedText::Level::Tertiary, this))
    , m_chooser(new QWidget(this))
    , m_search(new QLineEdit(m_chooser))
    , m_picker(new QComboBox(m_chooser))
{
    setObjectName(QStringLiteral("linkToLocalSection"));
    m_link->setObjectName(QStringLiteral("linkToLocalItem"));
    m_hint->setObjectName(QStringLiteral("localLinkHint"));
    m_hint->setWordWrap(true);
    m_search->setObjectName(QStringLiteral("localItemSearch"));
    m_search->setPlaceholderText(tr("Search local items..."));
    m_search->setFont(AppTheme::captionAdaptive());
    m_picker->setObjectName(QStringLiteral("localItemPicker"));
    m_picker->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto* chooser = new QVBoxLayout(m_chooser);
    chooser->setContentsMargins(0, 0, 0, 0);
    chooser->addWidget(m_search);
    chooser->addWidget(FormSectionRows::labelled(tr("Local Item"), m_picker, m_chooser));
    chooser->addWidget(buildChosenBlock());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_link);
    layout->addWidget(m_hint);
    layout->addWidget(m_chooser);

    connect(m_link, &QCheckBox::toggled, &m_model, &InventoryFormModel::setLinkToLocalItem);
    connect(m_search, &QLineEdit::textEdited, this, [this](const QString& text) {
        m_model.state().localItemSearch = text;
        m_model.edited();
    });
    connect(m_picker, &QComboBox::activated, this, [this] {
        m_model.state().selectedLocalItem = RecordPicker::chosen<QBInventoryItem>(m_picker);
        m_model.edited();
    });
    connect(&m_model, &InventoryFormModel::changed, this, &LinkToLocalSection::refresh);
    refresh();
}

QWidget* LinkToLocalSection::buildChosenBlock()
{
    auto* block = new QWidget(m_chooser);
    auto* layout = new QVBoxLayout(block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);

    m_linkable = new QWidget(block);
    m_linkable->setObjectName(QStringLiteral("localLinkDetails"));
    auto* linkable = new QVBoxLayout(m_linkable);
    linkable->setContentsMargins(0, 0, 0, 0);
    linkable->setSpacing(8);
    m_source = ThemedLabel::make(QString(), AppTheme::captionAdaptive(), ThemedText::Level::Secondary, m_linkable);
    m_source->setObjectName(QStringLiteral("localLinkSource"));
    m_internalSku = ThemedLabel::make(QString(), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Tertiary, m_linkable);
    QWidget* sourceRow = FormSectionRows::row(
        {linkSymbol("link.circle.fill", AppTheme::accent(), m_linkable), m_source, m_internalSku}, m_linkable, 0);
    static_cast<QHBoxLayout*>(sourceRow->layout())->addStretch(1);
    linkable->addWidget(sourceRow);

    auto* figures = new QWidget(m_linkable);
    auto* figuresLayout = new QHBoxLayout(figures);
    figuresLayout->setContentsMargins(0, 4, 0, 4);
    figuresLayout->setSpacing(16);
    const auto figure = [&](const QString& title, const char* name) {
        auto* column = new QWidget(figures);
        auto* columnLayout = new QVBoxLayout(column);
        columnLayout->setContentsMargins(0, 0, 0, 0);
        columnLayout->setSpacing(2);
        columnLayout->addWidget(
            ThemedLabel::make(title.toUpper(), AppTheme::caption2Adaptive(), ThemedText::Level::Tertiary, column));
        QLabel* value = ThemedLabel::make(QString(), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Primary, column);
        value->setObjectName(QLatin1String(name));
        columnLayout->addWidget(value);
        figuresLayout->addWidget(column);
        return value;
    };
    m_quantity = figure(tr("Qty"), "localQuantity");
    m_unitCost = figure(tr("Unit Cost"), "localUnitCost");
    m_salePrice = figure(tr("Sale Price"), "localSalePrice");
    figuresLayout->addStretch(1);
    linkable->addWidget(figures);
    m_onSave = tinted(FormSectionRows::note("localLinkOnSave", m_linkable), AppTheme::accent());
    linkable->addWidget(m_onSave);
    layout->addWidget(m_linkable);

    m_warningText = tinted(FormSectionRows::note("localLinkWarning", block), AppTheme::danger());
    m_warning = FormSectionRows::row(
        {linkSymbol("exclamationmark.triangle.fill", AppTheme::danger(), block), m_warningText}, block, 0);
    layout->addWidget(m_warning);
    return block;
}

void LinkToLocalSection::refresh()
{
    const InventoryFormState& state = m_model.state();
    const QString source = m_model.importSource();
    {
        const QSignalBlocker block(m_link);
        m_link->setChecked(state.linkToLocalItem);
    }
    m_hint->setVisible(!state.linkToLocalItem);
    m_hint->setText(
        tr("Link this %1 import to a local item to copy its quantity, unit cost, and sale price.").arg(source));
    m_chooser->setVisible(state.linkToLocalItem);
    FormSectionRows::setText(m_search, state.localItemSearch);

    RecordPicker::Entries entries{{tr("None"), RecordPicker::valueOf(nullptr)}};
    for (const QBInventoryItem* item : m_model.availableLocalItems()) {
        entries.append({carriesInternalSku(*item) ? item->name() + QStringLiteral(" (") + *item->internalSku() + u')'
                                              : tr("%1 — no internal SKU").arg(item->name()),
                        RecordPicker::valueOf(item)});
    }
    RecordPicker::sync(m_picker, entries, RecordPicker::valueOf(state.selectedLocalItem));

    const QBInventoryItem* chosen = state.selectedLocalItem;
    const bool linkable = chosen && carriesInternalSku(*chosen);
    m_linkable->setVisible(linkable);
    m_warning->setVisible(chosen && !linkable);
    if (!chosen)
        return;
    if (!linkable) {
        m_warningText->setText(
            tr("%1 has no Internal SKU. Set one on the local item first to enable linking.").arg(chosen->name()));
        return;
    }
    const LocaleFormatter& formatter = LocaleFormatter::shared();
    m_source->setText(tr("Will sync from: ") + chosen->name());
    m_internalSku->setText(u'(' + *chosen->internalSku() + u')');
    m_quantity->setText(QString::number(chosen->quantity()));
    m_unitCost->setText(formatter.currency(chosen->unitCost()));
    m_salePrice->setText(chosen->salePrice() ? formatter.currency(*chosen->salePrice()) : QStringLiteral("—"));
    m_onSave->setText(
        tr("On save, this %1 item will get the local item's quantity, unit cost, and sale price.").arg(source));
}
