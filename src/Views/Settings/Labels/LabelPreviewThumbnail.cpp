#include "Views/Settings/Labels/LabelPreviewThumbnail.h"

#include "Models/LabelPlaceholder.h"
#include "Theme/AppTheme.h"
#include "Views/Shared/LabelFit.h"
#include "Views/Shared/LabelStandIns.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Fixed texts, not formatted from numbers or dates, so every row reads alike.
constexpr auto kThumbnailSamples = makeRawEnum<LabelPlaceholder>({
    {LabelPlaceholder::WoTitle, u"Output Jack Repair"},
    {LabelPlaceholder::WoId, u"WO-0042"},
    {LabelPlaceholder::CustomerName, u"Sample Customer"},
    {LabelPlaceholder::DueDate, u"Feb 20, 2026"},
    {LabelPlaceholder::Status, u"In Progress"},
    {LabelPlaceholder::BusinessName, u"Sample Shop"},
    {LabelPlaceholder::ItemName, u"Brass Knob Set"},
    {LabelPlaceholder::ItemSku, u"PICK-001"},
    {LabelPlaceholder::SerialNumber, u"SN-00001"},
    {LabelPlaceholder::SalePrice, u"$49.99"},
    {LabelPlaceholder::UnitCost, u"$24.50"},
    {LabelPlaceholder::Quantity, u"12"},
    {LabelPlaceholder::Location, u"Shelf A-3"},
    {LabelPlaceholder::CategoryName, u"Pickups"},
    {LabelPlaceholder::BarcodeValue, u"012345678901"},
    {LabelPlaceholder::ReorderPoint, u"5"},
    {LabelPlaceholder::ItemDescription, u"Single-coil pickup"},
    {LabelPlaceholder::DateToday, u"Mar 17, 2026"},
    {LabelPlaceholder::ProductName, u"Fuzz Pedal"},
    {LabelPlaceholder::MfgDate, u"Feb 15, 2026"},
    {LabelPlaceholder::Revision, u"Rev A"},
});

// Bars 0, 3, 6 and 9 are wide: 4 × 1.5 + 8 × 1 + 11 × 0.5 = 19.5 points.
constexpr int kThumbnailBarCount = 12;
constexpr double kThumbnailBarGap = 0.5;
constexpr double kThumbnailMinimumBarHeight = 4;
constexpr double kThumbnailBarHeightShare = 0.7;
constexpr double kThumbnailMinimumLine = 0.5;
// Each try at fitting a text is this much of its starting size smaller.
constexpr double kThumbnailShrinkStep = 0.05;

double thumbnailBarWidth(int bar)
{
    return bar % 3 == 0 ? 1.5 : 1;
}

struct ThumbnailLines {
    QStringList lines;
    double width = 0;
    double height = 0;
    // Where the last line kept begins in the text.
    qsizetype lastStart = 0;
    bool complete = true;
};

ThumbnailLines layOutThumbnailLines(const QString& text, const QFont& font, double width,
                                    QTextOption::WrapMode wrap)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    ThumbnailLines result;
    qsizetype end = 0;
    layout.beginLayout();
    while (result.lines.size() < LabelPreviewThumbnail::kMaxLines) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, result.height));
        result.height += line.height();
        result.width = std::max(result.width, line.naturalTextWidth());
        result.lastStart = line.textStart();
        result.lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
        end = line.textStart() + line.textLength();
    }
    layout.endLayout();
    result.complete = end >= text.size();
    return result;
}

bool thumbnailLinesFit(const ThumbnailLines& laidOut, const QSizeF& box)
{
    // A hair's allowance for widths that are the box's own.
    constexpr double allowance = 1e-6;
    return laidOut.complete && laidOut.width <= box.width() + allowance
        && laidOut.height <= box.height() + allowance;
}

QFont thumbnailFontAt(const QFont& font, double share)
{
    QFont sized = font;
    sized.setPointSizeF(font.pointSizeF() * share);
    return sized;
}

void paintThumbnailText(QPainter& painter, const LabelElement& element, const QFont& font, const QRectF& box)
{
    const QString text = LabelPreviewThumbnail::resolveSample(element.content.value_or(QString()));
    if (text.isEmpty())
        return;
    const LabelPreviewThumbnail::FittedText fitted = LabelPreviewThumbnail::fitText(text, font, box.size());
    const QFontMetricsF metrics(fitted.font, painter.device());
    double blockWidth = 0;
    for (const QString& line : fitted.lines)
        blockWidth = std::max(blockWidth, metrics.horizontalAdvance(line));
    const double lineHeight = metrics.height();
    // The block sits in the middle of the box; its lines align against each other.
    double top = box.center().y() - lineHeight * double(fitted.lines.size()) / 2;
    const double left = box.center().x() - blockWidth / 2;
    painter.setFont(fitted.font);
    painter.setPen(Qt::black);
    for (const QString& line : fitted.lines) {
        painter.drawText(QRectF(left, top, blockWidth, lineHeight),
                         int(element.horizontalAlignment() | Qt::AlignVCenter) | Qt::TextDontClip, line);
        top += lineHeight;
    }
}

void paintThumbnailOutline(QPainter& painter, const QRectF& box)
{
    QColor ink(Qt::black);
    ink.setAlphaF(0.4f);
    painter.setPen(QPen(ink, 0.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box, 1, 1);
}

}

LabelPreviewThumbnail::LabelPreviewThumbnail(QList<LabelElement> elements, std::optional<TargetSize> size,
                                             double maxWidth, double maxHeight, QWidget* parent)
    : QWidget(parent), m_elements(std::move(elements)), m_size(std::move(size)), m_maxWidth(maxWidth),
      m_maxHeight(maxHeight)
{
    setObjectName(QStringLiteral("labelPreviewThumbnail"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSizeF LabelPreviewThumbnail::labelSize() const
{
    if (!m_size)
        return {kDefaultLabelWidth, kDefaultLabelHeight};
    // Multiplied exactly before turning into floating point.
    const Decimal pointsPerInch(72);
    return {(m_size->widthInches * pointsPerInch).toDouble(), (m_size->heightInches * pointsPerInch).toDouble()};
}

double LabelPreviewThumbnail::scale() const
{
    return LabelFit::scale(labelSize(), m_maxWidth, m_maxHeight, kMaxScale);
}

QSizeF LabelPreviewThumbnail::cardSize() const
{
    const QSizeF drawn = labelSize() * scale();
    return {std::max(drawn.width(), 0.0), std::max(drawn.height(), 0.0)};
}

QRectF LabelPreviewThumbnail::elementBox(const LabelElement& element) const
{
    return LabelFit::elementBox(element, labelSize() * scale(), {kMinimumBoxSide, kMinimumBoxSide});
}

double LabelPreviewThumbnail::textSize(const LabelElement& element) const
{
    return std::max(element.fontSize.value_or(kDefaultFontSize) * scale() * kFontFactor, kMinimumFontSize);
}

QString LabelPreviewThumbnail::resolveSample(const QString& text)
{
    return LabelPlaceholders::withSamples(text, kThumbnailSamples);
}

QList<QRectF> LabelPreviewThumbnail::barcodeBars(const QRectF& box, double elementHeight)
{
    double total = kThumbnailBarGap * (kThumbnailBarCount - 1);
    for (int bar = 0; bar < kThumbnailBarCount; ++bar)
        total += thumbnailBarWidth(bar);
    const double height =
        std::min(box.height(), std::max(elementHeight * kThumbnailBarHeightShare, kThumbnailMinimumBarHeight));
    const double top = box.center().y() - height / 2;
    QList<QRectF> bars;
    double x = box.center().x() - total / 2;
    for (int bar = 0; bar < kThumbnailBarCount; ++bar) {
        bars.append(QRectF(x, top, thumbnailBarWidth(bar), height));
        x += thumbnailBarWidth(bar) + kThumbnailBarGap;
    }
    return bars;
}

QRectF LabelPreviewThumbnail::lineBar(const QRectF& box, double elementHeight)
{
    const double thickness = std::max(elementHeight, kThumbnailMinimumLine);
    return {box.left(), box.center().y() - thickness / 2, box.width(), thickness};
}

LabelPreviewThumbnail::FittedText LabelPreviewThumbnail::fitText(const QString& text, const QFont& font,
                                                                 const QSizeF& box)
{
    QString flowing = text;
    flowing.replace(u'\n', QChar::LineSeparator);
    for (double share = 1; share >= kShrinkLimit - 1e-9; share -= kThumbnailShrinkStep) {
        const QFont sized = thumbnailFontAt(font, share);
        const ThumbnailLines laidOut = layOutThumbnailLines(flowing, sized, box.width(), QTextOption::WordWrap);
        if (thumbnailLinesFit(laidOut, box))
            return {sized, laidOut.lines};
    }
    // Even the smallest size does not fit: break inside words too, and cut
    // what is left after the second line.
    const QFont smallest = thumbnailFontAt(font, kShrinkLimit);
    ThumbnailLines laidOut =
        layOutThumbnailLines(flowing, smallest, box.width(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    if (!laidOut.complete && !laidOut.lines.isEmpty()) {
        laidOut.lines.last() =
            QFontMetricsF(smallest).elidedText(flowing.mid(laidOut.lastStart), Qt::ElideRight, box.width());
    }
    return {smallest, laidOut.lines};
}

QSize LabelPreviewThumbnail::sizeHint() const
{
    const QSizeF card = cardSize();
    return {int(std::ceil(card.width())), int(std::ceil(card.height()))};
}

void LabelPreviewThumbnail::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath card;
    card.addRoundedRect(QRectF(QPointF(), cardSize()), kCornerRadius, kCornerRadius);
    painter.setClipPath(card);
    // White in either appearance: it is the label stock.
    painter.fillPath(card, Qt::white);
    for (const LabelElement& element : m_elements) {
        painter.save();
        paintElement(painter, element);
        painter.restore();
    }
    painter.strokePath(card, QPen(AppTheme::border().current(), 0.5));
}

void LabelPreviewThumbnail::paintElement(QPainter& painter, const LabelElement& element) const
{
    const QRectF box = elementBox(element);
    const double drawnHeight = element.height * labelSize().height() * scale();
    switch (element.type) {
    case LabelElementType::Text:
        paintThumbnailText(painter, element, LabelStandIns::textFont(element, textSize(element), *painter.device()),
                           box);
        break;
    case LabelElementType::Barcode:
        for (const QRectF& bar : barcodeBars(box, drawnHeight))
            painter.fillRect(bar, Qt::black);
        break;
    case LabelElementType::QrCode:
        painter.setOpacity(0.6);
        LabelStandIns::drawSymbol(painter, QStringLiteral("qrcode"), Qt::black, box.adjusted(1, 1, -1, -1));
        break;
    case LabelElementType::Image:
        painter.setOpacity(0.2);
        painter.fillRect(box, Qt::gray);
        break;
    case LabelElementType::Line:
        painter.setOpacity(0.4);
        painter.fillRect(lineBar(box, drawnHeight), Qt::black);
        break;
    case LabelElementType::Rectangle:
        paintThumbnailOutline(painter, box);
        break;
    }
}
