/*
 * Lays out the settings page around one model. The constructor makes the model and the frame,
 * builds the sections, hands them to the frame in display order, and loads the stored settings
 * once they are in place. Sections that need settings or actions are given the model or its sync
 * actions to work on. The pull checkbox is wired here instead: a click goes to the model's setter,
 * and refreshPullBehavior() brings the model's value back.
 */
#include "Views/Settings/Integrations/GoogleSheetsSettingsView.h"

#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/ThemedText.h"
#include "Views/Settings/Integrations/AutoSyncSection.h"
#include "Views/Settings/Integrations/GoogleSheetSection.h"
#include "Views/Settings/Integrations/GoogleSheetsSettingsModel.h"
#include "Views/Settings/Integrations/GoogleSheetsSetupGuide.h"
#include "Views/Settings/Integrations/LastSyncSection.h"
#include "Views/Settings/Integrations/ProviderConnectionCard.h"
#include "Views/Settings/Integrations/ProviderSettingsFrame.h"
#include "Views/Settings/Integrations/ProviderSheets.h"
#include "Views/Settings/Integrations/SyncActionsSection.h"
#include "Views/Shared/ScrollingPage.h"
#include "Views/Shared/ThemedLabel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// The model is a child of this view and ends with it. A configuration still being sent does not,
// as the running coroutine holds the sender.
GoogleSheetsSettingsView::GoogleSheetsSettingsView(ModelContext& context, IntegrationService& integrations,
                                                   SyncManager& syncManager, ToastManager& toasts, QWidget* parent)
    : QWidget(parent), m_model(new GoogleSheetsSettingsModel(context, integrations, syncManager, toasts, this))
{
    setObjectName(QStringLiteral("googleSheetsSettings"));
    m_frame = new ProviderSettingsFrame(
        *m_model, {QStringLiteral("doc.text.fill"), tr("Google Sheets integration is disabled"),
                   tr("Enable the toggle above to configure and sync with Google Sheets")});
    m_frame->setConnectionSection(buildLeadingSections());
    m_sheet = new GoogleSheetSection(*m_model, m_frame);
    m_syncActions = new SyncActionsSection(m_model->syncActions(), {tr("Push to Sheet"), tr("Pull from Sheet")},
                                           m_frame);
    m_autoSync = new AutoSyncSection(*m_model, m_frame);
    m_lastSync = new LastSyncSection(*m_model, m_model->syncActions(), m_frame);
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it. The sections are added in the list's order, and buildPullBehaviorSection() runs
    // while the list is evaluated, so m_autoApply exists from here on.
    for (QWidget* section : {static_cast<QWidget*>(m_sheet), static_cast<QWidget*>(m_syncActions),
                             static_cast<QWidget*>(m_autoSync), buildPullBehaviorSection(),
                             static_cast<QWidget*>(m_lastSync)})
        m_frame->addConnectedSection(section);
    ScrollingPage::wrap(this, m_frame);

    // Has to follow the loop above, which made m_autoApply: refreshPullBehavior() uses it without
    // a check.
    connect(m_model, &GoogleSheetsSettingsModel::changed, this, &GoogleSheetsSettingsView::refreshPullBehavior);
    new ProviderSheets(QStringLiteral("google"), m_model->syncActions(), this);
    // Loaded last, so that the sections and this view are already connected when stored values
    // replace the defaults.
    m_model->loadConfig();
}

// The guide above the connection card: both show while the integration is on.
QWidget* GoogleSheetsSettingsView::buildLeadingSections()
{
    auto* leading = new QWidget(m_frame);
    auto* column = new QVBoxLayout(leading);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    m_guide = new GoogleSheetsSetupGuide(leading);
    column->addWidget(m_guide);
    m_connection = new ProviderConnectionCard(*m_model, {}, true, leading);
    m_connection->setConnectedText(tr("Connected via OAuth"));
    m_connection->setConnectText(tr("Connect Google Account"));
    ProminentButtonStyle::apply(m_connection->connectButton(), "person.crop.circle");
    column->addWidget(m_connection);
    return leading;
}

QWidget* GoogleSheetsSettingsView::buildPullBehaviorSection()
{
    m_pullBehavior = new QWidget(m_frame);
    m_pullBehavior->setObjectName(QStringLiteral("pullBehaviorSection"));
    auto* column = new QVBoxLayout(m_pullBehavior);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(
        ThemedLabel::make(tr("Pull Behavior"), AppTheme::subheading(), ThemedText::Level::Primary, m_pullBehavior));
    m_autoApply = new QCheckBox(tr("Auto-apply quantity, cost & price changes from Google Sheets"), m_pullBehavior);
    m_autoApply->setObjectName(QStringLiteral("autoApplySwitch"));
    ThemedText::apply(m_autoApply, ThemedText::Level::Primary);
    column->addWidget(m_autoApply);
    QLabel* note = ThemedLabel::make(tr("When enabled, auto-sync will apply quantity, unit cost, and sale price "
                                        "changes without preview. Item names are never overwritten."),
                                     AppTheme::fontOfSize(11), ThemedText::Level::Tertiary, m_pullBehavior);
    // Without wrapping, the label would ask for the width of its whole text on one line and push
    // the page wider.
    note->setWordWrap(true);
    column->addWidget(note);
    // clicked carries the new state and is sent for a click but not for setChecked(), so filling
    // the box from the model in refreshPullBehavior() does not save anything.
    connect(m_autoApply, &QCheckBox::clicked, m_model, &GoogleSheetsSettingsModel::setAutoApplyGoogleChanges);
    return m_pullBehavior;
}

void GoogleSheetsSettingsView::refreshPullBehavior()
{
    // The box flips by itself before the model hears of a click, so after the user's own click
    // this sets the state it already has.
    m_autoApply->setChecked(m_model->autoApplyGoogleChanges());
}
