#include "Views/Shared/ImportPreviewRowLayout.h"

#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Views/Shared/ImportPreviewModel.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

constexpr int kChangeLineSpacing = 1;
// Measured here without the screen, a text can come out a pixel or two
// narrower than the list draws it: room enough that it is never cut.
constexpr int kTextSlack = 2;

bool hasBarcodeLine(const ImportPreviewItem& item)
{
    return item.barcode && !item.barcode->isEmpty();
}

int previewCaptionHeight()
{
    return QFontMetrics(ImportPreviewRowLayout::captionFont()).height();
}

int barcodeLineHeight()
{
    return std::max(previewCaptionHeight(), ImportPreviewRowLayout::kSwitchSize.height());
}

int changeLineHeight()
{
    return QFontMetrics(ImportPreviewRowLayout::changeFont()).height() + kChangeLineSpacing;
}

// The heights of the details column's lines, top to bottom.
QList<int> detailHeights(const ImportPreviewItem& item, qsizetype changeCount)
{
    QList<int> heights{QFontMetrics(ImportPreviewRowLayout::nameFont()).height()};
    if (!item.sku.isEmpty())
        heights.append(previewCaptionHeight());
    if (hasBarcodeLine(item))
        heights.append(barcodeLineHeight());
    for (qsizetype line = 0; line < changeCount; ++line)
        heights.append(changeLineHeight());
    return heights;
}

QList<int> figureHeights(const ImportPreviewItem& item)
{
    QList<int> heights;
    if (item.price)
        heights.append(QFontMetrics(ImportPreviewRowLayout::priceFont()).height());
    for (int line = item.price ? 1 : 0; line < ImportPreviewRowLayout::figureTexts(item).size(); ++line)
        heights.append(previewCaptionHeight());
    return heights;
}

int stackHeight(const QList<int>& heights)
{
    int total = 0;
    for (int height : heights)
        total += height;
    return total + std::max<int>(int(heights.size()) - 1, 0) * ImportPreviewRowLayout::kLineSpacing;
}

QSize previewBadgeSize(const ImportPreviewItem& item)
{
    const QFontMetrics metrics(ImportPreviewRowLayout::badgeFont());
    return {metrics.horizontalAdvance(ImportPreviewRowLayout::badgeText(item)) + 2 * ImportPreviewRowLayout::kBadgeInsetX,
            metrics.height() + 2 * ImportPreviewRowLayout::kBadgeInsetY};
}

// Lines of the given heights stackedLines from `top`, `left` to `right`.
QList<QRect> stackedLines(const QList<int>& heights, int top, int left, int width)
{
    QList<QRect> lines;
    for (int height : heights) {
        lines.append(QRect(left, top, width, height));
        top += height + ImportPreviewRowLayout::kLineSpacing;
    }
    return lines;
}

}

QFont ImportPreviewRowLayout::nameFont()
{
    return AppTheme::label();
}

QFont ImportPreviewRowLayout::captionFont()
{
    return AppTheme::monoCaptionAdaptive();
}

QFont ImportPreviewRowLayout::priceFont()
{
    return AppTheme::fontOfSize(12, QFont::Normal, true);
}

QFont ImportPreviewRowLayout::changeFont()
{
    return AppTheme::fontOfSize(10, QFont::Normal, true);
}

QFont ImportPreviewRowLayout::badgeFont()
{
    return AppTheme::fontOfSize(10, QFont::Bold, true);
}

int ImportPreviewRowLayout::height(const ImportPreviewItem& item)
{
    const qsizetype changes = ImportPreviewModel::changeLines(item).size();
    const int content = std::max({kCheckSize, stackHeight(detailHeights(item, changes)),
                                  stackHeight(figureHeights(item)), previewBadgeSize(item).height()});
    return content + 2 * kInsetY;
}

QStringList ImportPreviewRowLayout::figureTexts(const ImportPreviewItem& item)
{
    const LocaleFormatter& money = LocaleFormatter::shared();
    QStringList texts;
    if (item.price)
        texts.append(money.currency(*item.price));
    if (item.quantity)
        texts.append(tr("Qty: %1").arg(*item.quantity));
    else if (item.quantityUnknown)
        texts.append(tr("quantity unknown"));
    if (item.unitCost)
        texts.append(tr("Cost: %1").arg(money.currency(*item.unitCost)));
    return texts;
}

QString ImportPreviewRowLayout::badgeText(const ImportPreviewItem& item)
{
    if (item.deletedInShop)
        return tr("deleted in the shop");
    return item.isNew ? tr("NEW") : tr("UPDATE");
}

ImportPreviewRowLayout ImportPreviewRowLayout::of(const QRect& row, const ImportPreviewItem& item)
{
    ImportPreviewRowLayout layout;
    layout.figures = figureTexts(item);
    layout.changes = ImportPreviewModel::changeLines(item);
    const int centre = row.top() + row.height() / 2;
    const int left = row.left() + kInsetX;
    const int right = row.left() + row.width() - kInsetX;

    const QSize badge = previewBadgeSize(item);
    layout.badge = QRect(right - badge.width(), centre - badge.height() / 2, badge.width(), badge.height());
    layout.check = QRect(left, centre - kCheckSize / 2, kCheckSize, kCheckSize);

    int figuresWidth = 0;
    for (qsizetype line = 0; line < layout.figures.size(); ++line) {
        const QFont font = line == 0 && item.price ? priceFont() : captionFont();
        figuresWidth = std::max(figuresWidth, QFontMetrics(font).horizontalAdvance(layout.figures[line]) + kTextSlack);
    }
    const int figuresRight = layout.badge.left() - kSpacing;
    const QList<int> figures = figureHeights(item);
    layout.figureLines = stackedLines(figures, centre - stackHeight(figures) / 2, figuresRight - figuresWidth, figuresWidth);

    const int detailsLeft = layout.check.right() + 1 + kSpacing;
    const int detailsRight = (figuresWidth > 0 ? figuresRight - figuresWidth : layout.badge.left()) - kSpacing;
    const int detailsWidth = std::max(detailsRight - detailsLeft, 0);
    const QList<int> details = detailHeights(item, layout.changes.size());
    QList<QRect> lines = stackedLines(details, centre - stackHeight(details) / 2, detailsLeft, detailsWidth);
    layout.name = lines.takeFirst();
    if (!item.sku.isEmpty())
        layout.skuLine = lines.takeFirst();
    if (hasBarcodeLine(item)) {
        const QRect line = lines.takeFirst();
        const int lineCentre = line.top() + line.height() / 2;
        layout.barcodeSymbol = QRect(line.left(), lineCentre - kBarcodeSymbolSize / 2, kBarcodeSymbolSize,
                                     kBarcodeSymbolSize);
        const int textLeft = layout.barcodeSymbol.right() + 1 + kBarcodeSpacing;
        const int room = std::max(line.right() + 1 - textLeft - kBarcodeSpacing - kSwitchSize.width(), 0);
        const int textWidth = std::min(QFontMetrics(captionFont()).horizontalAdvance(*item.barcode) + kTextSlack, room);
        layout.barcodeText = QRect(textLeft, line.top(), textWidth, line.height());
        layout.barcodeSwitch = QRect(QPoint(layout.barcodeText.right() + 1 + kBarcodeSpacing,
                                            lineCentre - kSwitchSize.height() / 2),
                                     kSwitchSize);
    }
    layout.changeLines = lines;
    return layout;
}
