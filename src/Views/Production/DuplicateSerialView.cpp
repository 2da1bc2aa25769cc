/*
 * Shows one of two pages in a stack: a "no duplicates" message or a scrolled list of duplicate
 * groups. The delete buttons do not touch the list themselves; they change the store, and the
 * context's objectsDidChange signal then leads to refresh(), which works the groups out again and
 * picks the page. retranslate() also ends in refresh(), which gives the dialog its first content.
 * The item, context and toast manager are held by reference and must outlive the dialog.
 */
#include "Views/Production/DuplicateSerialView.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBSerializedUnit.h"
#include "Platform/LocaleFormatter.h"
#include "Platform/Store/ModelContext.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Production/DuplicateSerials.h"
#include "Views/Production/SerialNumbers.h"
#include "Views/Production/StatusBadgeView.h"
#include "Views/Production/UnitEdits.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

constexpr int kEmptySymbolSize = 40;
const QColor kNoDuplicatesGreen(0x22, 0xC5, 0x5E);

QLabel* themedLabel(const QString& text, const QFont& font, ThemedText::Level level, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    ThemedText::apply(label, level);
    return label;
}

}

DuplicateSerialView::DuplicateSerialView(QBInventoryItem& item, ModelContext& context, ToastManager& toasts,
                                         QWidget* parent)
    : QDialog(parent)
    , m_item(item)
    , m_context(context)
    , m_toasts(toasts)
    , m_pages(new QStackedWidget(this))
{
    setObjectName(QStringLiteral("duplicateSerialView"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    m_scroll = new QScrollArea(m_pages);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    // Also sets the label pointers that retranslate() and refresh() write to, so it has to run
    // before the retranslate() at the end.
    m_pages->addWidget(buildEmptyPage());
    m_pages->addWidget(m_scroll);

    auto* buttons = new QDialogButtonBox(this);
    // Both buttons start without text; retranslate() supplies it.
    m_done = buttons->addButton(QString(), QDialogButtonBox::RejectRole);
    // A button in the destructive role does not close the dialog, so the user sees the result of
    // the cleaning.
    m_autoClean = buttons->addButton(QString(), QDialogButtonBox::DestructiveRole);
    m_autoClean->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::danger().name()));
    connect(m_done, &QPushButton::clicked, this, &QDialog::reject);
    // The returned bool can be ignored: a failure is shown by autoClean() itself, and a success
    // arrives as a change to the units.
    connect(m_autoClean, &QPushButton::clicked, this,
            [this] { DuplicateSerials::autoClean(m_item, m_context, m_toasts); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(buttons);

    connect(&m_context, &ModelContext::objectsDidChange, this, [this](const ChangeSet& changes) {
        // Other entities in the same context change without touching the groups, so they cause no
        // rebuild.
        if (changes.touches(QBSerializedUnit::entity()))
            refresh();
    });
    retranslate();
}

QWidget* DuplicateSerialView::buildEmptyPage()
{
    m_emptyPage = new QWidget(m_pages);
    m_emptySymbol = new QLabel(m_emptyPage);
    m_emptySymbol->setPixmap(SymbolImage::pixmap(QStringLiteral("checkmark.circle.fill"), kNoDuplicatesGreen,
                                                 kEmptySymbolSize, devicePixelRatioF()));
    m_emptyTitle = themedLabel(QString(), AppTheme::subheading(), ThemedText::Level::Primary, m_emptyPage);
    m_emptyCount = themedLabel(QString(), AppTheme::captionAdaptive(), ThemedText::Level::Secondary, m_emptyPage);
    auto* layout = new QVBoxLayout(m_emptyPage);
    layout->setSpacing(12);
    // This stretch and its twin below the labels keep the message centred vertically.
    layout->addStretch(1);
    for (QLabel* label : {m_emptySymbol, m_emptyTitle, m_emptyCount}) {
        label->setAlignment(Qt::AlignHCenter);
        layout->addWidget(label);
    }
    layout->addStretch(1);
    return m_emptyPage;
}

QWidget* DuplicateSerialView::currentPage() const
{
    return m_pages->currentWidget();
}

void DuplicateSerialView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void DuplicateSerialView::retranslate()
{
    setWindowTitle(tr("Check Duplicates"));
    m_done->setText(tr("Done"));
    m_autoClean->setText(tr("Auto-Clean"));
    m_autoClean->setToolTip(tr("Keep the first unit in each group, delete the rest"));
    m_emptyTitle->setText(tr("No duplicates found"));
    refresh();
}

void DuplicateSerialView::refresh()
{
    const QList<DuplicateSerials::Group> groups = DuplicateSerials::duplicateGroups(m_item);
    // Without groups there is nothing to clean, so the button disappears along with the list.
    m_autoClean->setVisible(!groups.isEmpty());
    if (groups.isEmpty()) {
        // With no duplicate group each live unit has a serial of its own, so the number of live
        // units is also the number of unique serials.
        m_emptyCount->setText(
            tr("%1 unique serials for %2").arg(QString::number(SerialNumbers::liveUnits(m_item).size()), m_item.name()));
        m_pages->setCurrentWidget(m_emptyPage);
        return;
    }
    // A fresh list each time: groups are few, and a row's unit may be gone.
    m_groupList = new QWidget;
    auto* layout = new QVBoxLayout(m_groupList);
    layout->addWidget(themedLabel(
        tr("%1 duplicate group(s) found. Select which units to keep.").arg(groups.size()),
        AppTheme::captionAdaptive(), ThemedText::Level::Secondary, m_groupList));
    // A group holds at least two units, so first() is valid. The header shows that unit's spelling
    // of the serial; the others may differ, as "007" and "7" do.
    for (const DuplicateSerials::Group& group : groups) {
        QFont headerFont = AppTheme::captionAdaptive();
        headerFont.setWeight(QFont::DemiBold);
        // Both values in one call: a serial such as "A%1" is text, not a place for the count.
        const QString header =
            tr("Serial: %1 (%2 copies)").arg(group.first()->serialNumber(), QString::number(group.size()));
        layout->addWidget(themedLabel(header, headerFont, ThemedText::Level::Secondary, m_groupList));
        for (QBSerializedUnit* unit : group)
            layout->addWidget(buildRow(unit));
    }
    // The scroll area stretches a short list to its own height; this takes up the spare room and
    // keeps the rows at the top.
    layout->addStretch(1);
    // Deletes the previous list with its rows and buttons. It comes after the layout is filled,
    // since a layout given to the widget later would leave it invisible.
    m_scroll->setWidget(m_groupList);
    m_pages->setCurrentWidget(m_scroll);
}

QWidget* DuplicateSerialView::buildRow(QBSerializedUnit* unit)
{
    auto* row = new QWidget(m_groupList);
    row->setObjectName(QStringLiteral("duplicateRow"));
    auto* details = new QHBoxLayout;
    details->setSpacing(8);
    details->addWidget(new StatusBadgeView(unit->status(), row));
    const QFont detailFont = AppTheme::caption2Adaptive();
    // A missing date, and likewise absent or empty notes, adds no label, so the row closes up
    // without a gap.
    if (const std::optional<QDateTime> made = unit->manufacturedDate())
        details->addWidget(themedLabel(LocaleFormatter::shared().abbreviatedDate(*made), detailFont,
                                       ThemedText::Level::Tertiary, row));
    if (const std::optional<QString> notes = unit->notes(); notes && !notes->isEmpty())
        details->addWidget(themedLabel(*notes, detailFont, ThemedText::Level::Tertiary, row));
    details->addStretch(1);

    auto* text = new QVBoxLayout;
    text->setSpacing(2);
    // Each row repeats its own serial, because copies in one group can be written differently.
    text->addWidget(themedLabel(unit->serialNumber(), AppTheme::monoBody(), ThemedText::Level::Primary, row));
    text->addLayout(details);

    auto* remove = new QPushButton(tr("Delete"), row);
    remove->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::danger().name()));
    // Keeps a plain pointer to the unit, which relies on the list being rebuilt whenever units
    // change. Deleting one of two copies leaves a group of one, so the header and both rows vanish
    // at the next refresh.
    connect(remove, &QPushButton::clicked, this,
            [this, unit] { UnitEdits::softDeleteAndSave(m_context, m_toasts, {unit}); });

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->addLayout(text);
    layout->addStretch(1);
    layout->addWidget(remove);
    return row;
}
