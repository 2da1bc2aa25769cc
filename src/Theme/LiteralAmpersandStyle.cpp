/*
 * Draws an "&" that marks no key as itself and makes room for it. escaped() doubles such
 * characters just before painting, called from drawItemText() and, for menu entries, from
 * drawControl(). sizeFromContents() and subControlRect() add the width that is lacking when a text
 * was measured with the "&" dropped. The style also elides long column titles, turns the sort
 * arrow and outlines check boxes and radio buttons.
 */
#include "Theme/LiteralAmpersandStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace {

// Without either flag the painter shows "&" as it stands, and a doubled one would appear twice.
constexpr int kMnemonicFlags = Qt::TextShowMnemonic | Qt::TextHideMnemonic;

// What the widgets measured without the dropped "&" characters: the width
// they lack now that those are drawn.
int ampersandShortfall(const QFontMetrics& metrics, const QString& text)
{
    if (!text.contains(u'&'))
        return 0;
    // A menu entry's text carries its shortcut after a tab; only the title before it is compared.
    const QString line = text.section(u'\t', 0, 0);
    // For "A & B" the escaped "A && B" measures with one "&" shown and the plain text with none,
    // so the result is about the width of that character. For "&Open" both measure the same and
    // the result is 0.
    return qMax(0, metrics.size(Qt::TextShowMnemonic, LiteralAmpersandStyle::escaped(line)).width()
                       - metrics.size(Qt::TextShowMnemonic, line).width());
}

// Only ASCII letters and digits count, so the "&" in "&é" is drawn. At the end of a text the next
// character is a null QChar, which is neither, so a final "&" is drawn too.
bool ampersandMarksAKey(QChar next)
{
    return next.unicode() < 128 && next.isLetterOrNumber();
}

// The text of the options that carry a title the widget measured as a mnemonic text.
QString optionTitle(const QStyleOption* option)
{
    if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
        return button->text;
    if (const auto* toolButton = qstyleoption_cast<const QStyleOptionToolButton*>(option))
        return toolButton->text;
    if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option))
        return tab->text;
    if (const auto* menuItem = qstyleoption_cast<const QStyleOptionMenuItem*>(option))
        return menuItem->text;
    if (const auto* groupBox = qstyleoption_cast<const QStyleOptionGroupBox*>(option))
        return groupBox->text;
    // Any other option gives an empty text and therefore no extra width.
    return {};
}

}

LiteralAmpersandStyle::LiteralAmpersandStyle(QStyle* base)
    : QProxyStyle(base ? base : QStyleFactory::create(QStringLiteral("Fusion")))
{
}

// Escaping twice is harmless: "A & B" becomes "A && B", which then stays as it is.
QString LiteralAmpersandStyle::escaped(const QString& text)
{
    if (!text.contains(u'&'))
        return text;
    QString shown;
    shown.reserve(text.size() + 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar next = i + 1 < text.size() ? text[i + 1] : QChar();
        if (text[i] != u'&') {
            shown += text[i];
        } else if (next == u'&') {
            // Already a drawn "&".
            shown += QStringLiteral("&&");
            // Skips the second of the pair. Judged again on its own, it would turn "&&B" into
            // "&&&B".
            ++i;
        } else if (ampersandMarksAKey(next)) {
            shown += u'&';
        } else {
            shown += QStringLiteral("&&");
        }
    }
    return shown;
}

void LiteralAmpersandStyle::drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                                         bool enabled, const QString& text, QPalette::ColorRole textRole) const
{
    QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, (flags & kMnemonicFlags) ? escaped(text) : text,
                              textRole);
}

void LiteralAmpersandStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                        const QWidget* widget) const
{
    // Menu entries are drawn straight as mnemonic texts, not through drawItemText.
    if (element == CE_MenuItem) {
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (item && item->text.contains(u'&')) {
            // The option belongs to the caller and is const, so the changed text goes into a copy.
            QStyleOptionMenuItem literal(*item);
            literal.text = escaped(item->text);
            QProxyStyle::drawControl(element, &literal, painter, widget);
            return;
        }
    }
    // A column title wider than its column ends in "…": drawn centred and
    // clipped, it would lose both its ends.
    if (element == CE_HeaderLabel) {
        const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
        if (header && !header->text.isEmpty()) {
            const int iconRoom = header->icon.isNull()
                ? 0
                : proxy()->pixelMetric(PM_SmallIconSize, option, widget) + proxy()->pixelMetric(PM_HeaderMargin, option, widget);
            // In a column 100 pixels wide, a 16-pixel icon and a 4-pixel margin leave 80 for the
            // title.
            const int room = header->rect.width() - iconRoom;
            if (header->fontMetrics.horizontalAdvance(header->text) > room) {
                QStyleOptionHeader fitted(*header);
                // The room is negative when the column is narrower than its icon and margin, hence
                // the lower bound of 0.
                fitted.text = header->fontMetrics.elidedText(header->text, Qt::ElideRight, std::max(room, 0));
                QProxyStyle::drawControl(element, &fitted, painter, widget);
                return;
            }
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void LiteralAmpersandStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                          const QWidget* widget) const
{
    const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
    if (element == PE_IndicatorHeaderArrow && header && header->sortIndicator != QStyleOptionHeader::None) {
        QStyleOptionHeader turned(*header);
        // Only the drawn arrow is turned; the column's sort order stays as it is.
        turned.sortIndicator = header->sortIndicator == QStyleOptionHeader::SortUp ? QStyleOptionHeader::SortDown
                                                                                    : QStyleOptionHeader::SortUp;
        QProxyStyle::drawPrimitive(element, &turned, painter, widget);
        return;
    }
    // The base style paints the indicator first, so that the outline below lies on top of it.
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Fusion outlines these a shade darker than the window, which on the dark
    // theme's black page is black: the theme's border colour keeps them seen.
    if (element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton) {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, element == PE_IndicatorRadioButton);
        painter->setPen(option->palette.color(QPalette::Mid));
        painter->setBrush(Qt::NoBrush);
        // A one-pixel pen draws one pixel beyond the rectangle's width and height, so a 16 by 16
        // indicator needs a 15 by 15 rectangle for its outline to stay inside.
        const QRect outline = option->rect.adjusted(0, 0, -1, -1);
        if (element == PE_IndicatorCheckBox)
            painter->drawRect(outline);
        else
            painter->drawEllipse(outline);
        painter->restore();
    }
}

QSize LiteralAmpersandStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                              const QSize& contentsSize, const QWidget* widget) const
{
    QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    // Group boxes are missing here because their title is widened in subControlRect().
    switch (type) {
    case CT_PushButton:
    case CT_ToolButton:
    case CT_CheckBox:
    case CT_RadioButton:
    case CT_TabBarTab:
    case CT_MenuItem:
    case CT_MenuBarItem:
        if (option)
            size.rwidth() += ampersandShortfall(option->fontMetrics, optionTitle(option));
        break;
    default:
        break;
    }
    return size;
}

QRect LiteralAmpersandStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                            SubControl subControl, const QWidget* widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    // Only the right edge moves, so the title keeps its starting point and gains the room at its
    // end.
    if (control == CC_GroupBox && subControl == SC_GroupBoxLabel && option)
        rect.setWidth(rect.width() + ampersandShortfall(option->fontMetrics, optionTitle(option)));
    return rect;
}
