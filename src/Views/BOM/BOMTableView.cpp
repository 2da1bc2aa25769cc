#include "Views/BOM/BOMTableView.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/BOM/BOMListModel.h"
#include "Views/BOM/BOMTableModel.h"
#include "Views/Shared/IconActionButton.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QtMath>
#include <QStyledItemDelegate>

namespace {

constexpr int kBOMIconSize = IconActionButton::kIconSize;
constexpr int kBOMIconSpacing = 4;
constexpr int kBOMRowPad = 8;
constexpr int kBOMLineGap = 2;
constexpr int kBOMCellInset = 12;

int bomActionsLeft()
{
    return (BOMTableView::kActionsWidth - 2 * kBOMIconSize - kBOMIconSpacing) / 2;
}

QString bomOneLine(QString text)
{
    for (const QChar lineEnd : {QChar(u'\n'), QChar(u'\r'), QChar(QChar::LineSeparator)})
        text.replace(lineEnd, u' ');
    return text;
}

void bomCellText(QPainter* painter, const QFont& font, const QColor& color, const QRect& rect, int alignment,
                 const QString& text)
{
    painter->setFont(font);
    painter->setPen(color);
    painter->drawText(rect, alignment | Qt::TextSingleLine,
                      QFontMetrics(font).elidedText(bomOneLine(text), Qt::ElideRight, rect.width()));
}

// Each cell in the fonts and colours of its column, and under every row a
// rule at a third of the border's strength.
class BOMCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        painter->save();
        const QRect cell = option.rect;
        const QRect inner = cell.adjusted(index.column() == BOMTableModel::Name ? kBOMCellInset : 4, kBOMRowPad,
                                          index.column() == BOMTableModel::Actions ? 0 : -4, -kBOMRowPad);
        const QColor secondary = AppTheme::textSecondary().current();
        const QColor tertiary = AppTheme::textTertiary().current();
        const QString text = index.data().toString();
        const QVariant detail = index.data(BOMTableModel::kDetailRole);
        switch (index.column()) {
        case BOMTableModel::Name: {
            const QFont nameFont = AppTheme::font(AppTheme::TextStyle::Body);
            const QFont descriptionFont = AppTheme::captionAdaptive();
            if (detail.isValid()) {
                const int nameHeight = QFontMetrics(nameFont).height();
                const int total = nameHeight + kBOMLineGap + QFontMetrics(descriptionFont).height();
                const QRect block(inner.left(), cell.center().y() - total / 2, inner.width(), total);
                bomCellText(painter, nameFont, AppTheme::textPrimary().current(),
                            block.adjusted(0, 0, 0, -(total - nameHeight)), Qt::AlignLeft | Qt::AlignTop, text);
                bomCellText(painter, descriptionFont, tertiary, block.adjusted(0, nameHeight + kBOMLineGap, 0, 0),
                            Qt::AlignLeft | Qt::AlignTop, detail.toString());
            } else {
                bomCellText(painter, nameFont, AppTheme::textPrimary().current(), inner,
                            Qt::AlignLeft | Qt::AlignVCenter, text);
            }
            break;
        }
        case BOMTableModel::Output: {
            const QFont quantityFont = AppTheme::monoCaption();
            const QString quantity = detail.toString();
            const QFont nameFont = AppTheme::captionAdaptive();
            // Rounded up: the quantity is never cut.
            const int quantityWidth = qCeil(QFontMetricsF(quantityFont).horizontalAdvance(quantity)) + 1;
            const int nameWidth =
                std::max(0, std::min(qCeil(QFontMetricsF(nameFont).horizontalAdvance(bomOneLine(text))) + 1,
                                     inner.width() - quantityWidth - 4));
            bomCellText(painter, nameFont, secondary, QRect(inner.left(), inner.top(), nameWidth, inner.height()),
                        Qt::AlignLeft | Qt::AlignVCenter, text);
            bomCellText(painter, quantityFont, tertiary,
                        QRect(inner.left() + nameWidth + 4, inner.top(), quantityWidth, inner.height()),
                        Qt::AlignLeft | Qt::AlignVCenter, quantity);
            break;
        }
        case BOMTableModel::Parts:
            bomCellText(painter, AppTheme::monoCaption(), secondary, inner, Qt::AlignRight | Qt::AlignVCenter, text);
            break;
        case BOMTableModel::EstimatedCost:
            bomCellText(painter, AppTheme::monoCaption(), AppTheme::accent(), inner,
                        Qt::AlignRight | Qt::AlignVCenter, text);
            break;
        case BOMTableModel::Actions: {
            const qreal ratio = painter->device()->devicePixelRatioF();
            int x = cell.left() + bomActionsLeft();
            const int y = cell.center().y() - kBOMIconSize / 2;
            for (const QString& icon : BOMTableView::actionIcons()) {
                const QColor tint = icon == u"trash" ? AppTheme::danger() : secondary;
                painter->drawPixmap(QRect(x, y, kBOMIconSize, kBOMIconSize),
                                    SymbolImage::pixmap(icon, tint, kBOMIconSize, ratio));
                x += kBOMIconSize + kBOMIconSpacing;
            }
            break;
        }
        default: break;
        }
        QColor rule = AppTheme::border().current();
        rule.setAlphaF(rule.alphaF() * 0.3f);
        painter->fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), rule);
        painter->restore();
    }
};

int bomRowHeight()
{
    return kBOMRowPad + QFontMetrics(AppTheme::font(AppTheme::TextStyle::Body)).height() + kBOMLineGap
        + QFontMetrics(AppTheme::captionAdaptive()).height() + kBOMRowPad;
}

}

BOMTableView::BOMTableView(BOMListModel& model, QWidget* parent)
    : QTableView(parent), m_model(model), m_table(new BOMTableModel(model, this))
{
    setObjectName(QStringLiteral("bomTable"));
    setModel(m_table);
    setItemDelegate(new BOMCellDelegate(this));
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // As tall as its rows, no taller: a short list leaves the screen's background below it.
    setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);
    // Headings in small tertiary type over a rule, as the rows' own rules are drawn.
    setStyleSheet(QStringLiteral("#bomTable { background: %1; border-radius: 8px; }"
                                 "#bomTable QHeaderView::section { background: %1; color: %2; border: none;"
                                 " border-bottom: 1px solid %3; padding: 8px 4px; }"
                                 "#bomTable QHeaderView::section:first { padding-left: 12px; }")
                      .arg(AppTheme::surface().current().name(), AppTheme::textTertiary().current().name(),
                           AppTheme::border().current().name()));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(bomRowHeight());
    QHeaderView* header = horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setFont(AppTheme::caption2Adaptive());
    header->setSectionResizeMode(BOMTableModel::Name, QHeaderView::Stretch);
    const std::pair<int, int> fixedWidths[] = {
        {BOMTableModel::Output, kOutputWidth},
        {BOMTableModel::Parts, kPartsWidth},
        {BOMTableModel::EstimatedCost, kCostWidth},
        {BOMTableModel::Actions, kActionsWidth},
    };
    for (const auto& [column, width] : fixedWidths) {
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        header->resizeSection(column, width);
    }
}

const QStringList& BOMTableView::actionIcons()
{
    static const QStringList icons{QStringLiteral("pencil"), QStringLiteral("trash")};
    return icons;
}

QString BOMTableView::actionAt(int x)
{
    const int offset = x - bomActionsLeft();
    if (offset < 0)
        return {};
    const int slot = offset / (kBOMIconSize + kBOMIconSpacing);
    if (slot >= actionIcons().size() || offset % (kBOMIconSize + kBOMIconSpacing) >= kBOMIconSize)
        return {};
    return actionIcons().at(slot);
}

void BOMTableView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid() || index.column() != BOMTableModel::Actions)
        return;
    auto* bom = static_cast<QBBOM*>(index.data(BOMTableModel::kBOMRole).value<void*>());
    const QString icon = actionAt(int(event->position().x()) - visualRect(index).left());
    if (!bom || icon.isEmpty())
        return;
    if (icon == u"pencil")
        m_model.setEditingBOM(bom);
    else
        m_model.setBomToDelete(bom);
}
