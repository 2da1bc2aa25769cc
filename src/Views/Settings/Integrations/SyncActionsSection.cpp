/*
 * Shows the manual sync row: a push and a pull button, a busy indicator and a note while a preview
 * loads. Clicks go straight to ProviderSyncActions, and its changed() signal brings refresh, which
 * reads the whole state again, so the row keeps no sync state of its own.
 */
#include "Views/Settings/Integrations/SyncActionsSection.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/Integrations/ProviderSyncActions.h"
#include "Views/Shared/BusyIndicator.h"
#include "Views/Shared/ThemedLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSyncActivityWidth = 40;

}

// Delegates with the default titles, so both constructors build the same row.
SyncActionsSection::SyncActionsSection(ProviderSyncActions& actions, QWidget* parent)
    : SyncActionsSection(actions, {tr("Push"), tr("Pull")}, parent)
{
}

SyncActionsSection::SyncActionsSection(ProviderSyncActions& actions, const Titles& titles, QWidget* parent)
    : QWidget(parent), m_actions(actions)
{
    setObjectName(QStringLiteral("syncActionsSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(ThemedLabel::make(tr("Manual Sync"), AppTheme::subheading(), ThemedText::Level::Primary, this));
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    m_push = new QPushButton(titles.push, this);
    m_push->setObjectName(QStringLiteral("pushButton"));
    // Inside a dialog, an auto-default button could be pressed by Enter meant for another field; a
    // sync should start from a deliberate click.
    m_push->setAutoDefault(false);
    row->addWidget(m_push);
    m_pull = new QPushButton(titles.pull, this);
    m_pull->setObjectName(QStringLiteral("pullButton"));
    m_pull->setAutoDefault(false);
    row->addWidget(m_pull);
    m_activity = BusyIndicator::make(tr("Syncing"), kSyncActivityWidth, this);
    row->addWidget(m_activity);
    m_loadingPreview = ThemedLabel::make(tr("Loading preview..."), AppTheme::monoCaptionAdaptive(),
                                         ThemedText::Level::Tertiary, this);
    row->addWidget(m_loadingPreview);
    row->addStretch(1);
    column->addLayout(row);
    refreshSymbols();

    connect(m_push, &QPushButton::clicked, &m_actions, &ProviderSyncActions::push);
    connect(m_pull, &QPushButton::clicked, &m_actions, &ProviderSyncActions::pull);
    connect(&m_actions, &ProviderSyncActions::changed, this, &SyncActionsSection::refresh);
    // The signal reports later changes, so the state at opening, such as a sync already running,
    // has to be read here.
    refresh();
}

void SyncActionsSection::refresh()
{
    m_push->setEnabled(m_actions.canStart());
    m_pull->setEnabled(m_actions.canStart());
    // Busy covers a running sync, a push waiting to start and a loading preview. During a pull the
    // indicator and the note below therefore show together, while a push shows the indicator
    // without the note.
    m_activity->setVisible(m_actions.isBusy());
    m_loadingPreview->setVisible(m_actions.isLoadingPreview());
}

void SyncActionsSection::refreshSymbols()
{
    // The icons are made with a fixed colour resolved for this widget, so they do not follow a
    // theme change by themselves and must be rebuilt.
    const QColor ink = AppTheme::textPrimary().resolved(*this);
    m_push->setIcon(SymbolImage::icon(QStringLiteral("arrow.up.circle.fill"), ink));
    m_pull->setIcon(SymbolImage::icon(QStringLiteral("arrow.down.circle.fill"), ink));
}

void SyncActionsSection::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Other change events leave the ink as it is and need no new icons.
    if (event->type() == QEvent::PaletteChange)
        refreshSymbols();
}
