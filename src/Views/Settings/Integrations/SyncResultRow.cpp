/*
 * Displays the outcome of one sync as an icon, a summary and an optional list of refused changes.
 * The constructor builds a hidden grid with empty labels; showResult then fills it and may be
 * called again with a newer result or with none. Visibility is settled first, so text left from an
 * earlier result stays out of sight.
 */
#include "Views/Settings/Integrations/SyncResultRow.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/SyncOutcomeLook.h"
#include "Views/Shared/ThemedLabel.h"

#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int kResultRowSymbolSize = 12;

}

SyncResultRow::SyncResultRow(QWidget* parent) : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(2);
    m_icon = new QLabel(this);
    grid->addWidget(m_icon, 0, 0, Qt::AlignTop);
    m_summary = ThemedLabel::make(QString(), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Secondary, this);
    m_summary->setObjectName(QStringLiteral("lastResultSummary"));
    m_summary->setWordWrap(true);
    grid->addWidget(m_summary, 0, 1);
    m_refusals = ThemedLabel::make(QString(), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Tertiary, this);
    m_refusals->setObjectName(QStringLiteral("lastResultRefusals"));
    m_refusals->setWordWrap(true);
    m_refusals->setTextInteractionFlags(Qt::TextSelectableByMouse);
    grid->addWidget(m_refusals, 1, 1);
    grid->setColumnStretch(1, 1);
    m_refusals->hide();
    hide();
}

void SyncResultRow::showResult(const std::optional<SyncResult>& result)
{
    setVisible(result.has_value());
    // Cleared before the early return, so symbol() is empty when there is no result.
    m_symbol.clear();
    m_refusals->setVisible(result && result->hasRefusals());
    if (!result)
        return;
    const SyncOutcomeLook look = SyncOutcomeLook::of(*result);
    m_symbol = look.symbol;
    m_icon->setPixmap(SymbolImage::pixmap(m_symbol, ToastStyles::color(look.style), kResultRowSymbolSize,
                                          devicePixelRatioF()));
    m_summary->setText(result->summary());
    if (!result->hasRefusals())
        return;
    // mid copes with a shorter list, so up to ten errors give as many lines and no closing count.
    // With 13 errors, lines holds 10, more is 3 and the text ends in "…and 3 more"; 11 errors end
    // in the singular form.
    QStringList lines = result->errors.mid(0, kRefusalsShown);
    const qsizetype more = result->errors.size() - lines.size();
    if (more == 1)
        lines.append(tr("…and 1 more"));
    else if (more > 1)
        lines.append(tr("…and %1 more").arg(more));
    m_refusals->setText(lines.join(u'\n'));
}
