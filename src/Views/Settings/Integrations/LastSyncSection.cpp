#include "Views/Settings/Integrations/LastSyncSection.h"

#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Views/Settings/Integrations/ProviderSettingsModel.h"
#include "Views/Settings/Integrations/ProviderSyncActions.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/Shared/ThemedLabel.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kLastResultSymbolSize = 12;
constexpr int kLastWarningSymbolSize = 10;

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
    m_resultRow = new QWidget(this);
    auto* result = new QHBoxLayout(m_resultRow);
    result->setContentsMargins(0, 0, 0, 0);
    m_resultIcon = new QLabel(m_resultRow);
    result->addWidget(m_resultIcon);
    m_summary = ThemedLabel::make(QString(), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Secondary, m_resultRow);
    m_summary->setObjectName(QStringLiteral("lastResultSummary"));
    m_summary->setWordWrap(true);
    result->addWidget(m_summary, 1);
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
    refresh();
}

QStringList LastSyncSection::warningTexts() const
{
    QStringList texts;
    for (const QLabel* label : m_warningLabels)
        texts.append(label->text());
    return texts;
}

void LastSyncSection::refresh()
{
    const std::optional<SyncResult> result = m_actions.lastResult();
    m_resultRow->setVisible(result.has_value());
    LayoutRows::clear(m_warnings);
    m_warningLabels.clear();
    m_resultSymbol.clear();
    if (result) {
        m_resultSymbol = result->success ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("xmark.circle.fill");
        const QColor tint = result->success ? AppTheme::success() : AppTheme::danger();
        m_resultIcon->setPixmap(SymbolImage::pixmap(m_resultSymbol, tint, kLastResultSymbolSize, devicePixelRatioF()));
        m_summary->setText(result->summary());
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
    if (event->type() == QEvent::PaletteChange)
        refresh();
}
