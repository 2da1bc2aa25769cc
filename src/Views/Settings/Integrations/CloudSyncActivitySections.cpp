/*
 * Lays out three stacked blocks for cloud sync: starting a sync or preview, the outcome of the
 * last run, and conflict handling with its history. The build methods create the widgets once and
 * connect buttons to the model; refresh() then copies the model's state into them. The widget does
 * not listen to the model's changes itself, so its owner must call refresh() when they occur. Only
 * the relative time of the last sync renews itself, through a shared ticker. The history rows are
 * the exception to reuse: they are thrown away and rebuilt on each refresh.
 */
#include "Views/Settings/Integrations/CloudSyncActivitySections.h"

#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/Integrations/CloudSyncSettingsModel.h"
#include "Views/Settings/Integrations/SyncResultRow.h"
#include "Views/Shared/BusyIndicator.h"
#include "Views/Shared/DisclosureGroup.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/Shared/RelativeTimeTicker.h"
#include "Views/Shared/ThemedLabel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kActivityQueueSymbolSize = 12;
constexpr int kActivityHistorySymbolSize = 10;
constexpr int kActivityBusyWidth = 60;
constexpr qreal kActivitySmallPoints = 11;

QString activityColorRule(const QColor& color)
{
    return QStringLiteral("color: %1;").arg(StyleProperty::colorText(color));
}

// Small tertiary text that wraps, used for the explanations and for the last-sync line.
QLabel* activityNote(const QString& text, QWidget* parent)
{
    QLabel* note = ThemedLabel::make(text, AppTheme::fontOfSize(kActivitySmallPoints), ThemedText::Level::Tertiary, parent);
    note->setWordWrap(true);
    return note;
}

// Installs the column on `section` and drops the outer margins, so nested sections line up with
// each other and only `spacing` separates their parts.
QVBoxLayout* activityColumn(QWidget* section, int spacing)
{
    auto* column = new QVBoxLayout(section);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

}

CloudSyncActivitySections::CloudSyncActivitySections(CloudSyncSettingsModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    QVBoxLayout* column = activityColumn(this, 16);
    column->addWidget(buildManualSync());
    column->addWidget(buildLastSync());
    column->addWidget(buildConflicts());
    // Must follow the three build calls, since refresh() uses the widgets they create without
    // checking for null.
    refresh();
    // "Last sync: 2 minutes ago" moves on while the page is left open.
    connect(&RelativeTimeTicker::shared(), &RelativeTimeTicker::tick, this, [this] {
        // Only the wording is renewed here. Whether the line is shown at all stays with refresh(),
        // so a missing time leaves the label untouched.
        if (const std::optional<QString> lastSync = m_model.lastSyncLine())
            m_lastSync->setText(*lastSync);
    });
}

QWidget* CloudSyncActivitySections::buildManualSync()
{
    auto* section = new QWidget(this);
    section->setObjectName(QStringLiteral("manualSyncSection"));
    QVBoxLayout* column = activityColumn(section, 8);
    column->addWidget(ThemedLabel::make(tr("Manual Sync"), AppTheme::subheading(), ThemedText::Level::Primary, section));
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    m_sync = new QPushButton(tr("Sync Now"), section);
    m_sync->setObjectName(QStringLiteral("syncNowButton"));
    // Inside a dialog, a push button can become the one that Enter presses. Turning this off keeps
    // Enter in some other field from starting a sync.
    m_sync->setAutoDefault(false);
    ProminentButtonStyle::apply(m_sync, AppTheme::accent(), "arrow.triangle.2.circlepath");
    row->addWidget(m_sync);
    m_preview = new QPushButton(tr("Preview"), section);
    m_preview->setObjectName(QStringLiteral("previewButton"));
    m_preview->setAutoDefault(false);
    m_preview->setIcon(SymbolImage::icon(QStringLiteral("eye"), AppTheme::textSecondary().current()));
    row->addWidget(m_preview);
    // The indicator and the step's text share this container, so refresh() can hide both with one
    // call. The text also has its own visibility, because a sync may be running without a named
    // step.
    m_progressRow = new QWidget(section);
    auto* progress = new QHBoxLayout(m_progressRow);
    progress->setContentsMargins(0, 0, 0, 0);
    progress->addWidget(BusyIndicator::make(tr("Syncing"), kActivityBusyWidth, m_progressRow));
    m_operation = ThemedLabel::make(QString(), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Tertiary, m_progressRow);
    m_operation->setObjectName(QStringLiteral("currentOperation"));
    progress->addWidget(m_operation);
    row->addWidget(m_progressRow);
    row->addStretch(1);
    column->addLayout(row);
    column->addWidget(activityNote(tr("Pushes local changes and pulls remote updates in a single batch."), section));

    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle. With the model as context object, the connection also ends when the model is
    // destroyed.
    connect(m_sync, &QPushButton::clicked, &m_model, [this] { m_model.performSync(); });
    connect(m_preview, &QPushButton::clicked, &m_model, [this] { m_model.loadPreview(); });
    return section;
}

QWidget* CloudSyncActivitySections::buildLastSync()
{
    auto* section = new QWidget(this);
    section->setObjectName(QStringLiteral("lastSyncSection"));
    // Kept so that refresh() can hide the whole block when none of its four parts has anything to
    // show.
    m_lastSyncSection = section;
    QVBoxLayout* column = activityColumn(section, 4);
    m_resultRow = new SyncResultRow(section);
    column->addWidget(m_resultRow);
    m_lastSync = activityNote(QString(), section);
    m_lastSync->setObjectName(QStringLiteral("lastSyncLine"));
    column->addWidget(m_lastSync);
    m_retry = ThemedLabel::make(QString(), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Primary, section);
    m_retry->setObjectName(QStringLiteral("retryLine"));
    m_retry->setStyleSheet(activityColorRule(AppTheme::warning()));
    column->addWidget(m_retry);
    // Symbol and text sit in one container, so the symbol never stays behind when the queue line
    // is hidden.
    m_queueRow = new QWidget(section);
    auto* queue = new QHBoxLayout(m_queueRow);
    queue->setContentsMargins(0, 0, 0, 0);
    queue->setSpacing(8);
    queue->addWidget(ThemedLabel::symbol(QStringLiteral("tray.full.fill"), AppTheme::warning(), kActivityQueueSymbolSize,
                                         m_queueRow));
    m_queue = ThemedLabel::make(QString(), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Primary, m_queueRow);
    m_queue->setObjectName(QStringLiteral("queueLine"));
    m_queue->setStyleSheet(activityColorRule(AppTheme::warning()));
    queue->addWidget(m_queue, 1);
    column->addWidget(m_queueRow);
    return section;
}

QWidget* CloudSyncActivitySections::buildConflicts()
{
    auto* section = new QWidget(this);
    section->setObjectName(QStringLiteral("conflictSection"));
    QVBoxLayout* column = activityColumn(section, 8);
    m_manual = new QCheckBox(tr("Manual conflict resolution"), section);
    m_manual->setObjectName(QStringLiteral("manualConflictResolution"));
    ThemedText::apply(m_manual, ThemedText::Level::Primary);
    column->addWidget(m_manual);
    column->addWidget(
        activityNote(tr("When enabled, conflicts are shown for you to resolve instead of auto-resolving."), section));

    auto* rows = new QWidget(section);
    m_historyRows = activityColumn(rows, 4);
    // The title starts empty because it carries the number of conflicts, which refreshHistory()
    // fills in.
    m_history = new DisclosureGroup(QString(), rows, nullptr, section);
    m_history->setObjectName(QStringLiteral("conflictHistory"));
    m_history->layout()->setSpacing(4);
    ThemedText::apply(m_history->header(), ThemedText::Level::Primary);
    column->addWidget(m_history);
    m_clear = new QPushButton(tr("Clear History"), section);
    m_clear->setObjectName(QStringLiteral("clearHistoryButton"));
    m_clear->setAutoDefault(false);
    m_clear->setFlat(true);
    m_clear->setFont(AppTheme::captionAdaptive());
    // A plain text button, its title in line with the rows above it.
    m_clear->setStyleSheet(activityColorRule(AppTheme::danger()) + QStringLiteral(" border: none; padding: 2px 0;"));
    column->addWidget(m_clear, 0, Qt::AlignLeft);

    // clicked() comes only from a user's action, not from setChecked(), so the value refresh()
    // puts into the box is not sent back to the model.
    connect(m_manual, &QCheckBox::clicked, &m_model, &CloudSyncSettingsModel::setManualConflictResolution);
    connect(m_clear, &QPushButton::clicked, &m_model, &CloudSyncSettingsModel::clearConflictHistory);
    return section;
}

// Reads the texts back from the labels themselves, found by the object name that refreshHistory()
// gives them. Renaming that object there would leave this list empty. The extra lines with field
// values carry another name and are left out.
QStringList CloudSyncActivitySections::historyLines() const
{
    QStringList lines;
    for (const QLabel* line : m_history->content()->findChildren<QLabel*>(QStringLiteral("conflictLine"))) {
        // Visibility is judged relative to the content widget, so rows of a collapsed group still
        // count, while rows hidden within the content are skipped.
        if (line->isVisibleTo(m_history->content()))
            lines.append(line->text());
    }
    return lines;
}

// Safe to repeat: each widget is set from the model's current answer, with an empty text and a
// hidden widget where the model has nothing to say.
void CloudSyncActivitySections::refresh()
{
    const bool canStart = m_model.canStartSync();
    // Both buttons follow the same condition, because a preview and a sync each need a signed-in
    // session and no sync under way.
    m_sync->setEnabled(canStart);
    m_preview->setEnabled(canStart);
    m_progressRow->setVisible(m_model.isSyncing());
    const std::optional<QString> operation = m_model.currentOperation();
    m_operation->setText(operation.value_or(QString()));
    m_operation->setVisible(operation.has_value());

    const std::optional<SyncResult> result = m_model.lastResult();
    // Passed on even when empty, so the row can drop a result it showed before.
    m_resultRow->showResult(result);
    const std::optional<QString> lastSync = m_model.lastSyncLine();
    m_lastSync->setText(lastSync.value_or(QString()));
    m_lastSync->setVisible(lastSync.has_value());
    const std::optional<QString> retry = m_model.retryLine();
    m_retry->setText(retry.value_or(QString()));
    m_retry->setVisible(retry.has_value());
    const std::optional<QString> queue = m_model.queueLine();
    m_queue->setText(queue.value_or(QString()));
    m_queueRow->setVisible(queue.has_value());
    // An empty section takes no room between its neighbours.
    m_lastSyncSection->setVisible(result || lastSync || retry || queue);

    m_manual->setChecked(m_model.manualConflictResolution());
    // Comes last and reloads the conflict log, so the history and its button follow a sync or a
    // clearing as well.
    refreshHistory();
}

// Rebuilds the list from scratch instead of comparing it with the log. With an empty log the group
// and its button are hidden and the loop adds nothing.
void CloudSyncActivitySections::refreshHistory()
{
    const QList<SyncConflict> log = m_model.conflictLog();
    m_history->setVisible(!log.isEmpty());
    m_clear->setVisible(!log.isEmpty());
    // Counts the whole log, while the rows below show only the recent part: with 25 logged
    // conflicts the title says 25 above ten rows.
    m_history->header()->setText(tr("Conflict History (%1)").arg(log.size()));
    // The old rows have to go first, or each refresh would append the same conflicts again.
    LayoutRows::clear(m_historyRows);
    const QColor tertiary = AppTheme::textTertiary().resolved(*this);
    const LocaleFormatter& formatter = LocaleFormatter::shared();
    // The entries arrive newest first, and the rows are created in that order, which
    // historyLines() then reads back.
    for (const SyncConflict& entry : CloudSyncSettingsModel::recentConflicts(log)) {
        auto* row = new QWidget(m_history->content());
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(6);
        line->addWidget(ThemedLabel::symbol(CloudSyncSettingsModel::conflictSymbol(entry), tertiary,
                                            kActivityHistorySymbolSize, row));
        QLabel* text = ThemedLabel::make(m_model.conflictLine(entry), AppTheme::monoCaptionAdaptive(),
                                         ThemedText::Level::Secondary, row);
        text->setObjectName(QStringLiteral("conflictLine"));
        line->addWidget(text);
        line->addStretch(1);
        line->addWidget(ThemedLabel::make(formatter.hourMinute(entry.timestamp), AppTheme::caption2Adaptive(),
                                          ThemedText::Level::Tertiary, row));
        m_historyRows->addWidget(row);
        // Conflicts without recorded fields get no second line, so the list has no blank gaps.
        if (const QString fields = CloudSyncSettingsModel::conflictFieldsLine(entry); !fields.isEmpty()) {
            QLabel* values = ThemedLabel::make(fields, AppTheme::caption2Adaptive(), ThemedText::Level::Tertiary,
                                               m_history->content());
            values->setObjectName(QStringLiteral("conflictFields"));
            values->setWordWrap(true);
            // Indents by 16, the symbol size of 10 plus the row's spacing of 6, so the values
            // start below the text rather than below the symbol. The 6 must change together with
            // the spacing above.
            values->setContentsMargins(kActivityHistorySymbolSize + 6, 0, 0, 0);
            m_historyRows->addWidget(values);
        }
    }
}
