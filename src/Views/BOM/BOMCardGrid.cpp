#include "Views/BOM/BOMCardGrid.h"

#include "Models/QBBOMItem.h"
#include "Platform/Store/ModelContext.h"
#include "Views/BOM/BOMCardView.h"
#include "Views/BOM/BOMListModel.h"

#include <QScrollBar>

#include <algorithm>

BOMCardGrid::BOMCardGrid(BOMListModel& model, QWidget* parent) : QAbstractScrollArea(parent), m_model(model)
{
    setObjectName(QStringLiteral("bomCardGrid"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    viewport()->setAutoFillBackground(false);
    verticalScrollBar()->setSingleStep(24);
}

void BOMCardGrid::refresh()
{
    m_cardHeights.clear();
    measure();
    layoutCards(true);
}

void BOMCardGrid::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    const int columnsBefore = m_columns;
    const int widthBefore = m_columnWidth;
    measure();
    layoutCards(m_columns != columnsBefore || m_columnWidth != widthBefore);
}

void BOMCardGrid::scrollContentsBy(int, int)
{
    layoutCards(false);
}

void BOMCardGrid::measure()
{
    const int available = std::max(0, viewport()->width() - 2 * kInset);
    m_columns = std::max(1, (available + kSpacing) / (kMinimumColumnWidth + kSpacing));
    const int columnWidth = std::max(0, (available - (m_columns - 1) * kSpacing) / m_columns);
    if (columnWidth != m_columnWidth)
        m_cardHeights.clear();
    m_columnWidth = columnWidth;

    const QList<QBBOM*>& boms = m_model.filteredBOMs();
    m_rowTops.clear();
    m_rowHeights.clear();
    int top = 0;
    for (qsizetype first = 0; first < boms.size(); first += m_columns) {
        int tallest = 0;
        for (qsizetype at = first; at < std::min<qsizetype>(first + m_columns, boms.size()); ++at) {
            const QBBOM* bom = boms.at(at);
            auto height = m_cardHeights.constFind(bom);
            if (height == m_cardHeights.cend()) {
                height = m_cardHeights.insert(
                    bom, BOMCardView::heightFor(*bom, int(m_model.linesOf(bom).size()), m_columnWidth));
            }
            tallest = std::max(tallest, *height);
        }
        m_rowTops.append(top);
        m_rowHeights.append(tallest);
        top += tallest + kSpacing;
    }
    const int total = m_rowTops.isEmpty() ? 0 : top - kSpacing + kInset;
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, std::max(0, total - viewport()->height()));
}

void BOMCardGrid::layoutCards(bool refreshAll)
{
    const QList<QBBOM*>& boms = m_model.filteredBOMs();
    const int top = verticalScrollBar()->value();
    const int bottom = top + viewport()->height();
    // The first row that reaches into view, and the last that starts in it.
    const auto firstRow = std::upper_bound(m_rowTops.cbegin(), m_rowTops.cend(), top) - m_rowTops.cbegin() - 1;
    const qsizetype fromRow = std::max<qsizetype>(0, firstRow);
    qsizetype toRow = fromRow;
    while (toRow + 1 < m_rowTops.size() && m_rowTops.at(toRow + 1) < bottom)
        ++toRow;
    const qsizetype first = m_rowTops.isEmpty() ? 0 : fromRow * m_columns;
    const qsizetype last = m_rowTops.isEmpty() ? -1 : std::min<qsizetype>((toRow + 1) * m_columns, boms.size()) - 1;
    const qsizetype needed = std::max<qsizetype>(0, last - first + 1);

    // The cards in view name their lines' components: read in one go.
    QList<QBBOMItem*> shownLines;
    for (qsizetype at = first; at <= last; ++at)
        shownLines += m_model.linesOf(boms.at(at));
    m_model.context().prefetchLinks(shownLines, QBBOMItem::Item);

    while (m_pool.size() < needed) {
        m_pool.append(new BOMCardView([this](QBBOM* bom) { m_model.setEditingBOM(bom); },
                                      [this](QBBOM* bom) { m_model.setBomToDelete(bom); }, viewport()));
    }
    for (qsizetype i = 0; i < m_pool.size(); ++i) {
        BOMCardView* card = m_pool.at(i);
        if (i >= needed) {
            card->hide();
            continue;
        }
        const qsizetype at = first + i;
        QBBOM* bom = boms.at(at);
        if (refreshAll || card->bom() != bom || card->isHidden())
            card->setBOM(bom, BOMCardView::Content::of(*bom, m_model.linesOf(bom), m_model.estimatedCostOf(bom)));
        const qsizetype row = at / m_columns;
        const int column = int(at % m_columns);
        const int height = m_cardHeights.value(bom);
        // Within its row a shorter card stands in the middle.
        const int y = m_rowTops.at(row) + (m_rowHeights.at(row) - height) / 2 - top;
        card->setGeometry(kInset + column * (m_columnWidth + kSpacing), y, m_columnWidth, height);
        card->show();
    }
}

QList<BOMCardView*> BOMCardGrid::visibleCards() const
{
    QList<BOMCardView*> shown;
    for (BOMCardView* card : m_pool) {
        if (!card->isHidden())
            shown.append(card);
    }
    return shown;
}
