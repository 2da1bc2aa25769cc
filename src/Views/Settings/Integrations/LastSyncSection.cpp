/*
 * Draws the last sync result, its warnings and the times of the last push and pull. refresh() does
 * all of it from the two models, with nothing cached but the labels, so it can run at any time
 * once the constructor has made them. It runs when either model changes, on the shared ticker,
 * when the section is shown and when the palette changes.
 */
#include "Views/Settings/Integrations/LastSyncSection.h"

#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/Integrations/ProviderSettingsModel.h"
#include "Views/Settings/Integrations/ProviderSyncActions.h"
#include "Views/Settings/Integrations/SyncResultRow.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/Shared/RelativeTimeTicker.h"
#include "Views/Shared/ThemedLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kLastWarningSymbolSize = 10;

// Reads the accent colour at the moment of the call. A label keeps the finished rule as plain
// text, so a new theme colour reaches it only when refresh() builds the rule again.
QString lastSyncAccentRule()
{
    return QStringLiteral("color: %1;").arg(StyleProperty::colorText(AppTheme::accent()));
}

}

LastSyncSection::LastSyncSection(ProviderSettingsModel& settings, ProviderSyncActions& actions, QWidget* parent)
    : QWidget(parent), m_settings(settings), m_actions(actions)
{
    setObjectName(QStringLiteral("lastSyncSection"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_resultRow = new SyncResultRow(this);
    column->addWidget(m_resultRow);
    m_warnings = new QVBoxLayout;
    m_warnings->setSpacing(4);
    column->addLayout(m_warnings);
    m_lastPush = ThemedLabel::make(QString(), AppTheme::fontOfSize(11), ThemedText::Level::Tertiary, this);
    m_lastPush->setObjectName(QStringLiteral("lastPush"));
    column->addWidget(m_lastPush);
    m_lastPull = ThemedLabel::make(QString(), AppTheme::fontOfSize(11), ThemedText::Level::Tertiary, this);
    m_lastPull->setObjectName(QStringLiteral("lastPull"));
    column->addWidget(m_lastPull);

    connect(&m_actions, &ProviderSyncActions::changed, this, &LastSyncSection::refresh);
    connect(&m_settings, &ProviderSettingsModel::changed, this, &LastSyncSection::refresh);
    connect(&RelativeTimeTicker::shared(), &RelativeTimeTicker::tick, this, [this] {
        // The tick keeps wordings relative to now from going stale. A hidden section skips the
        // work, and showEvent() catches up when it appears.
        if (isVisible())
            refresh();
    });
    refresh();
}

const QString& LastSyncSection::resultSymbol() const
{
    return m_resultRow->symbol();
}

QLabel* LastSyncSection::summaryLabel() const
{
    return m_resultRow->summary();
}

QStringList LastSyncSection::warningTexts() const
{
    // Read back from the labels, so this gives what is on screen rather than what the models hold
    // by now.
    QStringList texts;
    for (const QLabel* label : m_warningLabels)
        texts.append(label->text());
    return texts;
}

void LastSyncSection::refresh()
{
    const std::optional<SyncResult> result = m_actions.lastResult();
    m_resultRow->showResult(result);
    // Warning rows are rebuilt from nothing each time. The label list has to be emptied along with
    // the layout, or warningTexts() would go through labels of rows already cleared.
    LayoutRows::clear(m_warnings);
    m_warningLabels.clear();
    if (result) {
        for (const QString& warning : result->warnings) {
            auto* row = new QWidget(this);
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            line->setSpacing(4);
            line->addWidget(ThemedLabel::symbol(QStringLiteral("exclamationmark.triangle.fill"), AppTheme::accent(),
                                                kLastWarningSymbolSize, row),
                            0, Qt::AlignTop);
            QLabel* text = ThemedLabel::make(warning, AppTheme::fontOfSize(11), ThemedText::Level::Primary, row);
            text->setStyleSheet(lastSyncAccentRule());
            text->setWordWrap(true);
            line->addWidget(text, 1);
            m_warnings->addWidget(row);
            m_warningLabels.append(text);
        }
    }
    // Measured from now each time the section is drawn anew.
    const LocaleFormatter& formatter = LocaleFormatter::shared();
    const std::optional<QDateTime> pushed = m_settings.lastPushAt();
    const std::optional<QDateTime> pulled = m_settings.lastPullAt();
    // A time that is missing hides its label, and a hidden widget takes no room in the layout. The
    // text is emptied as well, so no old time stays in it.
    m_lastPush->setVisible(pushed.has_value());
    m_lastPush->setText(pushed ? tr("Last push: ") + formatter.relativeTime(*pushed) : QString());
    m_lastPull->setVisible(pulled.has_value());
    m_lastPull->setText(pulled ? tr("Last pull: ") + formatter.relativeTime(*pulled) : QString());
}

void LastSyncSection::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

void LastSyncSection::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The warnings' colour is fixed in their style sheets and does not follow the palette by
    // itself.
    if (event->type() == QEvent::PaletteChange)
        refresh();
}
