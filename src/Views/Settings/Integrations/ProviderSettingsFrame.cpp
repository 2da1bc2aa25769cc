/*
 * Lays out the shared settings page as two alternatives stacked in one column: the content for an
 * enabled integration and the notice for a disabled one. Pages fill the enabled part through
 * setConnectionSection(), addConnectedSection() and addStandardSections(), while refresh() only
 * shows and hides what is there. A click on the switch goes to the model, whose changed() comes
 * back to refresh(), so the page follows the model's values and not the click itself.
 */
#include "Views/Settings/Integrations/ProviderSettingsFrame.h"

#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/Integrations/AutoSyncSection.h"
#include "Views/Settings/Integrations/ImportSelectionSection.h"
#include "Views/Settings/Integrations/LastSyncSection.h"
#include "Views/Settings/Integrations/ProviderLocationSection.h"
#include "Views/Settings/Integrations/ProviderSettingsModel.h"
#include "Views/Settings/Integrations/SyncActionsSection.h"
#include "Views/Settings/Integrations/SyncFieldsSection.h"
#include "Views/Shared/ThemedLabel.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The large-title size of the disabled notice's symbol.
constexpr int kDisabledSymbolSize = 34;

// A new layout takes its margins from the style; zeroing them keeps nested containers from adding
// insets of their own to the frame's 24.
QVBoxLayout* providerColumn(QWidget* widget, int spacing)
{
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

}

ProviderSettingsFrame::ProviderSettingsFrame(ProviderSettingsModel& model, const DisabledNotice& notice,
                                             QWidget* parent)
    : QWidget(parent), m_model(model), m_disabledSymbolName(notice.symbol)
{
    setObjectName(QStringLiteral("providerSettingsFrame"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);

    auto* header = new QHBoxLayout;
    header->addStretch(1);
    m_switch = new QCheckBox(this);
    m_switch->setObjectName(QStringLiteral("integrationEnabledSwitch"));
    m_switch->setAccessibleName(tr("Enabled"));
    header->addWidget(m_switch);
    m_status = ThemedLabel::make(QString(), AppTheme::label(), ThemedText::Level::Tertiary, this);
    m_status->setObjectName(QStringLiteral("integrationEnabledStatus"));
    header->addWidget(m_status);
    column->addLayout(header);

    // The connected sections sit in a container inside the enabled one, so hiding the outer
    // container hides them too, whatever their own visibility flag says.
    m_enabledContent = new QWidget(this);
    m_enabledColumn = providerColumn(m_enabledContent, 16);
    m_connected = new QWidget(m_enabledContent);
    m_connectedColumn = providerColumn(m_connected, 16);
    m_enabledColumn->addWidget(m_connected);
    column->addWidget(m_enabledContent);
    // Has to be built before refresh() runs at the end of the constructor, as that sets the
    // notice's visibility.
    m_disabled = buildDisabledNotice(notice);
    column->addWidget(m_disabled);
    column->addStretch(1);

    // A click is the user's: filling the switch from the stored row saves nothing.
    connect(m_switch, &QCheckBox::clicked, &m_model, &ProviderSettingsModel::setIntegrationEnabled);
    connect(&m_model, &ProviderSettingsModel::changed, this, &ProviderSettingsFrame::refresh);
    refresh();
}

QWidget* ProviderSettingsFrame::buildDisabledNotice(const DisabledNotice& notice)
{
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("integrationDisabledNotice"));
    QVBoxLayout* column = providerColumn(box, 12);
    column->setContentsMargins(24, 24, 24, 24);
    // The colour is fixed into the pixmap here, which is why changeEvent() has to draw the symbol
    // again; the label is kept in a member for that.
    m_disabledSymbol = ThemedLabel::symbol(notice.symbol, AppTheme::textTertiary().resolved(*this),
                                           kDisabledSymbolSize, box);
    column->addWidget(m_disabledSymbol, 0, Qt::AlignHCenter);
    QLabel* title = ThemedLabel::make(notice.title, AppTheme::label(), ThemedText::Level::Tertiary, box);
    column->addWidget(title, 0, Qt::AlignHCenter);
    QLabel* caption = ThemedLabel::make(notice.caption, AppTheme::fontOfSize(11), ThemedText::Level::Tertiary, box);
    caption->setAlignment(Qt::AlignHCenter);
    caption->setWordWrap(true);
    column->addWidget(caption);
    return box;
}

void ProviderSettingsFrame::setConnectionSection(QWidget* section)
{
    // Index 0 places the section above the container of connected sections, which the constructor
    // has already added. A second call would put its section above the first one and remove
    // nothing.
    m_enabledColumn->insertWidget(0, section);
}

void ProviderSettingsFrame::addConnectedSection(QWidget* section)
{
    m_connectedColumn->addWidget(section);
}

ProviderSettingsFrame::StandardSections ProviderSettingsFrame::addStandardSections(ProviderSyncActions& actions,
                                                                                 ImportSelectionModel& selection,
                                                                                 const QString& fieldsCaption,
                                                                                 const QString& nameToggle)
{
    // The sections start as children of the frame; adding each to the connected column's layout
    // moves it under that container, so it is shown and hidden with it. The returned pointers are
    // for access only, as the widget tree owns the sections.
    StandardSections sections;
    sections.location = new ProviderLocationSection(m_model, this);
    sections.syncFields = new SyncFieldsSection(m_model, fieldsCaption, nameToggle, this);
    sections.syncActions = new SyncActionsSection(actions, this);
    sections.importSelection = new ImportSelectionSection(selection, this);
    sections.autoSync = new AutoSyncSection(m_model, this);
    sections.lastSync = new LastSyncSection(m_model, actions, this);
    // The casts give the list a single element type, which the braces cannot deduce from six
    // different classes. The order here is the order on the page.
    for (QWidget* section : {static_cast<QWidget*>(sections.location), static_cast<QWidget*>(sections.syncFields),
                             static_cast<QWidget*>(sections.syncActions), static_cast<QWidget*>(sections.importSelection),
                             static_cast<QWidget*>(sections.autoSync), static_cast<QWidget*>(sections.lastSync)})
        addConnectedSection(section);
    return sections;
}

void ProviderSettingsFrame::refresh()
{
    const bool enabled = m_model.integrationEnabled();
    // setChecked() emits toggled() but not clicked(), so this does not call back into the model.
    m_switch->setChecked(enabled);
    m_status->setText(enabled ? tr("Enabled") : tr("Disabled"));
    // An empty style sheet removes the success colour again, leaving the label to its own tertiary
    // colour.
    m_status->setStyleSheet(enabled ? QStringLiteral("color: %1;").arg(StyleProperty::colorText(AppTheme::success()))
                                    : QString());
    // Enabled but not connected shows the connection section alone; disabled but still connected
    // shows just the notice, since the outer container is hidden.
    m_enabledContent->setVisible(enabled);
    m_connected->setVisible(m_model.isConnected());
    m_disabled->setVisible(!enabled);
}

void ProviderSettingsFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Draws the symbol again in the new palette's colour and at the screen's current pixel ratio.
    if (event->type() == QEvent::PaletteChange)
        m_disabledSymbol->setPixmap(SymbolImage::pixmap(m_disabledSymbolName, AppTheme::textTertiary().resolved(*this),
                                                        kDisabledSymbolSize, devicePixelRatioF()));
}
