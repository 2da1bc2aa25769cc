#pragma once

#include <QProxyStyle>

// The application's style: Fusion (the style that honours the theme's
// palette), except that an "&" used as a word shows as itself. Qt reads "&"
// in the text of buttons, group boxes, tabs and menu entries as the mark of a
// keyboard mnemonic: it drops the character and underlines the next one, so
// "Quantity & Pricing" would read "Quantity _Pricing". This application
// marks no mnemonics, and its texts (in every language) use "&" as a word.
// Qt's own dialogs do mark them ("&Open", "File &name:"), always right before
// a letter or digit; such a mark keeps working, any other "&" is drawn.
// Check boxes and radio buttons keep an outline in the theme's border colour
// on the dark page too.
class LiteralAmpersandStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Without a base style, Fusion.
    explicit LiteralAmpersandStyle(QStyle* base = nullptr);

    // `text` with every "&" that marks no key doubled, so that a
    // mnemonic-reading painter shows it.
    static QString escaped(const QString& text);

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole = QPalette::NoRole) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    // A column sorted ascending shows an arrow pointing up, as on the
    // desktops that sort by clicking a title do; Qt hands ascending order to the
    // style as "SortDown".
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contentsSize,
                           const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl subControl,
                         const QWidget* widget = nullptr) const override;
};
