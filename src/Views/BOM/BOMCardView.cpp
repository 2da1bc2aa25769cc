#include "Views/BOM/BOMCardView.h"

#include "Models/QBBOM.h"
#include "Models/QBBOMItem.h"
#include "Models/QBInventoryItem.h"
#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Theme/CardStyle.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/IconActionButton.h"

#include <QPainter>
#include <QtMath>
#include <QPainterPath>
#include <QTextLayout>

namespace {

constexpr int kBOMCardButtonSize = 24;
constexpr int kBOMCardHeaderSpacing = 8;
constexpr int kBOMCardDescriptionGap = 4;
constexpr int kBOMCardRowSpacing = 8;
constexpr int kBOMCardDescriptionLines = 2;

struct BOMCardFonts {
    QFont header = AppTheme::subheading();
    QFont caption = AppTheme::captionAdaptive();
    QFont mono = AppTheme::monoCaption();
    QFont section = [] {
        QFont font = AppTheme::caption2Adaptive();
        font.setLetterSpacing(QFont::AbsoluteSpacing, 1);
        return font;
    }();
    QFont costLabel = AppTheme::label();
    QFont costValue = [] {
        QFont font = AppTheme::monoBody();
        font.setBold(true);
        return font;
    }();
};

const BOMCardFonts& bomCardFonts()
{
    static const BOMCardFonts fonts;
    return fonts;
}

// Lays `text` out in lines `width` wide, at most `mostLines` of them (0: no
// limit), the last one cut with an ellipsis when more would follow; draws
// it from `top` when a painter is given. The height it takes.
int bomCardTextBlock(const QString& text, const QFont& font, int left, int top, int width, int mostLines,
                     QPainter* painter)
{
    const QFontMetrics metrics(font);
    const bool oneLine = !text.contains(u'\n') && metrics.horizontalAdvance(text) <= width;
    if (oneLine) {
        if (painter) {
            painter->setFont(font);
            painter->drawText(QRect(left, top, width, metrics.lineSpacing()), Qt::AlignLeft | Qt::AlignTop, text);
        }
        return metrics.lineSpacing();
    }
    QString shown = text;
    shown.replace(u'\n', QChar::LineSeparator);
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int count = 0;
    bool cut = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (mostLines > 0 && count == mostLines) {
            cut = true;
            break;
        }
        line.setLineWidth(width);
        line.setPosition(QPointF(0, count * metrics.lineSpacing()));
        ++count;
    }
    layout.endLayout();
    if (painter) {
        painter->setFont(font);
        const int drawn = cut ? count - 1 : count;
        for (int i = 0; i < drawn; ++i)
            layout.lineAt(i).draw(painter, QPointF(left, top));
        if (cut) {
            QString rest = shown.mid(layout.lineAt(count - 1).textStart());
            rest.replace(QChar::LineSeparator, u' ');
            painter->drawText(QRect(left, top + drawn * metrics.lineSpacing(), width, metrics.lineSpacing()),
                              Qt::AlignLeft | Qt::AlignTop, metrics.elidedText(rest, Qt::ElideRight, width));
        }
    }
    return count * metrics.lineSpacing();
}

// The room a one-line text takes, rounded up so that drawing it in that room never cuts it.
int bomCardTextWidth(const QFont& font, const QString& text)
{
    return qCeil(QFontMetricsF(font).horizontalAdvance(text)) + 1;
}

void bomCardText(QPainter* painter, const QFont& font, const QColor& color, const QRect& rect, int alignment,
                 const QString& text)
{
    if (!painter)
        return;
    painter->setFont(font);
    painter->setPen(color);
    painter->drawText(rect, alignment | Qt::AlignVCenter,
                      QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width()));
}

// A description present but empty shows nothing, like one that is absent.
std::optional<QString> bomCardDescription(const QBBOM& bom)
{
    std::optional<QString> description = bom.bomDescription();
    if (description && description->isEmpty())
        return std::nullopt;
    return description;
}

void bomCardDivider(QPainter* painter, int left, int y, int width)
{
    if (painter)
        painter->fillRect(QRect(left, y, width, 1), AppTheme::border().current());
}

}

BOMCardView::Content BOMCardView::Content::of(const QBBOM& bom, const QList<QBBOMItem*>& lines,
                                              const Decimal& estimatedCost)
{
    const LocaleFormatter& format = LocaleFormatter::shared();
    Content content;
    content.name = bom.name();
    content.description = bomCardDescription(bom);
    const QBInventoryItem* output = bom.outputItem();
    content.hasOutput = output != nullptr;
    content.outputName = output ? output->name() : tr("Not set");
    content.outputQuantity = u'x' + format.integer(bom.outputQuantity());
    for (const QBBOMItem* line : lines) {
        const QBInventoryItem* item = line->item();
        const Decimal cost = item ? line->quantity() * item->costPerPiece() : Decimal();
        content.lines.append({item ? item->name() : tr("Unknown"), u'x' + format.decimal(line->quantity()),
                              format.currency(cost, u"USD")});
    }
    content.estimatedCost = format.currency(estimatedCost, u"USD");
    return content;
}

BOMCardView::BOMCardView(std::function<void(QBBOM*)> onEdit, std::function<void(QBBOM*)> onDelete,
                         QWidget* parent)
    : QWidget(parent), m_onEdit(std::move(onEdit)), m_onDelete(std::move(onDelete)),
      m_edit(new IconActionButton(QStringLiteral("pencil"), std::nullopt, std::nullopt, this)),
      m_delete(new IconActionButton(QStringLiteral("trash"), std::nullopt, AppTheme::danger(), this))
{
    setObjectName(QStringLiteral("bomCard"));
    for (IconActionButton* button : {m_edit, m_delete})
        button->setFixedSize(kBOMCardButtonSize, kBOMCardButtonSize);
    connect(m_edit, &IconActionButton::clicked, this, [this] {
        if (m_bom)
            m_onEdit(m_bom);
    });
    connect(m_delete, &IconActionButton::clicked, this, [this] {
        if (m_bom)
            m_onDelete(m_bom);
    });
}

void BOMCardView::setBOM(QBBOM* bom, Content content)
{
    m_bom = bom;
    m_content = std::move(content);
    setAccessibleName(m_content.name);
    update();
}

int BOMCardView::heightFor(const QBBOM& bom, int lineCount, int width)
{
    Content shape;
    shape.name = bom.name();
    shape.description = bomCardDescription(bom);
    shape.lines.resize(lineCount);
    return walk(shape, width, nullptr);
}

void BOMCardView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeButtons();
}

void BOMCardView::placeButtons()
{
    const int right = width() - CardStyle::kInset;
    m_delete->move(right - kBOMCardButtonSize, CardStyle::kInset);
    m_edit->move(right - 2 * kBOMCardButtonSize - kButtonSpacing, CardStyle::kInset);
}

void BOMCardView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), CardStyle::kCornerRadius,
                           CardStyle::kCornerRadius);
    painter.fillPath(outline, AppTheme::surface().resolved(*this));
    painter.setPen(QPen(AppTheme::border().resolved(*this), 1));
    painter.drawPath(outline);
    walk(m_content, width(), &painter);
}

int BOMCardView::walk(const Content& content, int width, QPainter* painter)
{
    const BOMCardFonts& fonts = bomCardFonts();
    const int left = CardStyle::kInset;
    const int inner = std::max(0, width - 2 * CardStyle::kInset);
    const QColor primary = AppTheme::textPrimary().current();
    const QColor secondary = AppTheme::textSecondary().current();
    const QColor tertiary = AppTheme::textTertiary().current();
    int y = CardStyle::kInset;

    // Header: name and description beside the two buttons.
    const int textWidth = std::max(0, inner - 2 * kBOMCardButtonSize - kButtonSpacing - kBOMCardHeaderSpacing);
    if (painter)
        painter->setPen(primary);
    int textHeight = bomCardTextBlock(content.name, fonts.header, left, y, textWidth, 0, painter);
    if (content.description) {
        if (painter)
            painter->setPen(tertiary);
        textHeight += kBOMCardDescriptionGap
            + bomCardTextBlock(*content.description, fonts.caption, left, y + textHeight + kBOMCardDescriptionGap,
                               textWidth, kBOMCardDescriptionLines, painter);
    }
    y += std::max(textHeight, kBOMCardButtonSize) + kSectionSpacing;
    bomCardDivider(painter, left, y, inner);
    y += 1 + kSectionSpacing;

    // Output: what one run makes.
    const int captionHeight = QFontMetrics(fonts.caption).height();
    const int outputHeight = std::max(captionHeight, QFontMetrics(fonts.mono).height());
    const QString outputLabel = tr("Output");
    const int labelWidth = bomCardTextWidth(fonts.caption, outputLabel);
    if (painter) {
        painter->drawPixmap(QRect(left, y + (outputHeight - captionHeight) / 2, captionHeight, captionHeight),
                            SymbolImage::pixmap(QStringLiteral("arrow.right.circle.fill"), AppTheme::accent(),
                                                captionHeight, painter->device()->devicePixelRatioF()));
    }
    const int labelLeft = left + captionHeight + 4;
    bomCardText(painter, fonts.caption, AppTheme::accent(), QRect(labelLeft, y, labelWidth, outputHeight),
                Qt::AlignLeft, outputLabel);
    const int quantityWidth = bomCardTextWidth(fonts.mono, content.outputQuantity);
    bomCardText(painter, fonts.mono, secondary, QRect(left + inner - quantityWidth, y, quantityWidth, outputHeight),
                Qt::AlignRight, content.outputQuantity);
    const int nameLeft = labelLeft + labelWidth + kBOMCardHeaderSpacing;
    const int nameRight = left + inner - quantityWidth - kBOMCardHeaderSpacing;
    bomCardText(painter, fonts.caption, content.hasOutput ? primary : tertiary,
                QRect(nameLeft, y, std::max(0, nameRight - nameLeft), outputHeight), Qt::AlignRight,
                content.outputName);
    y += outputHeight + kSectionSpacing;
    bomCardDivider(painter, left, y, inner);
    y += 1 + kSectionSpacing;

    // Components, when there are any.
    if (!content.lines.isEmpty()) {
        const int sectionHeight = QFontMetrics(fonts.section).height();
        bomCardText(painter, fonts.section, tertiary, QRect(left, y, inner, sectionHeight), Qt::AlignLeft,
                    tr("COMPONENTS"));
        y += sectionHeight;
        for (const Content::Line& line : content.lines) {
            y += kBOMCardRowSpacing;
            const int costWidth = bomCardTextWidth(fonts.mono, line.cost);
            const int quantityRight = left + inner - costWidth - kBOMCardHeaderSpacing;
            const int lineQuantityWidth = bomCardTextWidth(fonts.mono, line.quantity);
            bomCardText(painter, fonts.mono, secondary, QRect(left + inner - costWidth, y, costWidth, outputHeight),
                        Qt::AlignRight, line.cost);
            bomCardText(painter, fonts.mono, tertiary,
                        QRect(quantityRight - lineQuantityWidth, y, lineQuantityWidth, outputHeight), Qt::AlignRight,
                        line.quantity);
            bomCardText(painter, fonts.caption, secondary,
                        QRect(left, y, std::max(0, quantityRight - lineQuantityWidth - kBOMCardHeaderSpacing - left),
                              outputHeight),
                        Qt::AlignLeft, line.name);
            y += outputHeight;
        }
        y += kSectionSpacing;
        bomCardDivider(painter, left, y, inner);
        y += 1 + kSectionSpacing;
    }

    // The estimated cost of one run.
    const int costHeight =
        std::max(QFontMetrics(fonts.costLabel).height(), QFontMetrics(fonts.costValue).height());
    const QString amount = content.estimatedCost;
    const int amountWidth = bomCardTextWidth(fonts.costValue, amount);
    bomCardText(painter, fonts.costLabel, secondary, QRect(left, y, std::max(0, inner - amountWidth), costHeight),
                Qt::AlignLeft, tr("Estimated Cost"));
    bomCardText(painter, fonts.costValue, AppTheme::accent(),
                QRect(left + inner - amountWidth, y, amountWidth, costHeight), Qt::AlignRight, amount);
    return y + costHeight + CardStyle::kInset;
}
