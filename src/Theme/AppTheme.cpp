/*
 * Supplies the application's colours and fonts from fixed tables. Each public colour or font name
 * maps to an enumerator, which is the index of its row in a table. Colours are either the same
 * everywhere or pairs held in a DynamicColor. Font rows name a text style, which is turned into
 * points and then scaled to the application's own font size.
 */
#include "Theme/AppTheme.h"

#include "Platform/Color.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <array>

namespace {

// The order is that of the rows in fixedColors(); a new name needs its row at the same place.
enum class Fixed { Accent, Danger, Success, Warning, Info };
// Indexes dynamicColors(), so both must be reordered together.
enum class Dynamic {
    Background,
    Surface,
    SurfaceElevated,
    Border,
    SidebarBackground,
    ToolbarBackground,
    TextPrimary,
    TextSecondary,
    TextTertiary,
};
// Indexes kFonts and the fonts built from it.
enum class Font { MonoBody, MonoCaption, Heading, Subheading, Label, Caption, Caption2, MonoCaptionAdaptive };

QColor hex(QStringView text)
{
    return Color::fromHex(text);
}

// Built on first use rather than at program start, so it does not depend on the order in which
// other static objects are set up.
const std::array<QColor, 5>& fixedColors()
{
    static const std::array<QColor, 5> table{
        hex(u"F59E0B"), // accent
        hex(u"EF4444"), // danger
        hex(u"22C55E"), // success
        hex(u"FB923C"), // warning
        hex(u"3B82F6"), // info
    };
    return table;
}

const std::array<DynamicColor, 9>& dynamicColors()
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // The first colours of the pairs belong together, black text on pale grounds, and so do the
    // second, white text on black or nearly black. Swapping one pair alone would put its colour
    // among the wrong set.
    static const std::array<DynamicColor, 9> table{
        DynamicColor(hex(u"F5F5F5"), black),                                 // background
        DynamicColor(white, hex(u"111111")),                                 // surface
        DynamicColor(hex(u"EBEBEB"), hex(u"161616")),                        // surfaceElevated
        DynamicColor(hex(u"D4D4D4"), hex(u"2A2A2A")),                        // border
        DynamicColor(hex(u"EFEFEF"), black),                                 // sidebarBackground
        DynamicColor(hex(u"F8F8F8"), black),                                 // toolbarBackground
        DynamicColor(AppTheme::withOpacity(black, 0.88), AppTheme::withOpacity(white, 0.93)),    // textPrimary
        DynamicColor(AppTheme::withOpacity(black, 0.55), AppTheme::withOpacity(white, 0.6)),     // textSecondary
        DynamicColor(AppTheme::withOpacity(black, 0.35), AppTheme::withOpacity(white, 0.35)),    // textTertiary
    };
    return table;
}

// What sets one named font apart; the size follows from the style through pointsOf().
struct FontSpec {
    AppTheme::TextStyle style;
    QFont::Weight weight;
    bool monospaced;
};

// Holds plain values only, so it can be a constant; the QFont objects are made from it later, in
// builtFont().
constexpr std::array<FontSpec, 8> kFonts{{
    {AppTheme::TextStyle::Body, QFont::Normal, true},         // monoBody
    {AppTheme::TextStyle::Caption, QFont::Normal, true},      // monoCaption
    {AppTheme::TextStyle::Title2, QFont::Bold, false},        // heading
    {AppTheme::TextStyle::Headline, QFont::DemiBold, false},  // subheading
    {AppTheme::TextStyle::Subheadline, QFont::Medium, false}, // label
    {AppTheme::TextStyle::Caption, QFont::Normal, false},     // captionAdaptive
    {AppTheme::TextStyle::Caption2, QFont::Normal, false},    // caption2Adaptive
    {AppTheme::TextStyle::Caption, QFont::Normal, true},      // monoCaptionAdaptive
}};

// Sizes of the named styles in points, against a 13-point body text.
qreal pointsOf(AppTheme::TextStyle style)
{
    switch (style) {
    case AppTheme::TextStyle::Title2:
        return 17;
    case AppTheme::TextStyle::Headline:
    case AppTheme::TextStyle::Body:
        return 13;
    case AppTheme::TextStyle::Callout:
        return 12;
    case AppTheme::TextStyle::Subheadline:
        return 11;
    // Both captions have the same size, so with equal weight and family they give the same font.
    case AppTheme::TextStyle::Caption:
    case AppTheme::TextStyle::Caption2:
        return 10;
    }
    // Any other value gets the body size.
    return 13;
}

QColor fixed(Fixed which)
{
    return fixedColors()[std::size_t(which)];
}

DynamicColor dynamic(Dynamic which)
{
    return dynamicColors()[std::size_t(which)];
}

QFont builtFont(Font which)
{
    // All eight fonts are built at the first call and kept. They take their size from the
    // application font of that moment, so that font has to be set before any of them is asked for;
    // a later change does not reach them.
    static const std::array<QFont, 8> fonts = [] {
        std::array<QFont, 8> built;
        for (std::size_t i = 0; i < kFonts.size(); ++i)
            built[i] = AppTheme::font(kFonts[i].style, kFonts[i].weight, kFonts[i].monospaced);
        return built;
    }();
    return fonts[std::size_t(which)];
}

} // namespace

QColor AppTheme::accent() { return fixed(Fixed::Accent); }
QColor AppTheme::danger() { return fixed(Fixed::Danger); }
QColor AppTheme::success() { return fixed(Fixed::Success); }
QColor AppTheme::warning() { return fixed(Fixed::Warning); }
QColor AppTheme::info() { return fixed(Fixed::Info); }
// The accent at 15 percent opacity, so whatever lies beneath shows through and tints the result.
QColor AppTheme::accentSubtle() { return AppTheme::withOpacity(accent(), 0.15); }

DynamicColor AppTheme::background() { return dynamic(Dynamic::Background); }
DynamicColor AppTheme::surface() { return dynamic(Dynamic::Surface); }
DynamicColor AppTheme::surfaceElevated() { return dynamic(Dynamic::SurfaceElevated); }
DynamicColor AppTheme::border() { return dynamic(Dynamic::Border); }
DynamicColor AppTheme::sidebarBackground() { return dynamic(Dynamic::SidebarBackground); }
DynamicColor AppTheme::toolbarBackground() { return dynamic(Dynamic::ToolbarBackground); }
DynamicColor AppTheme::textPrimary() { return dynamic(Dynamic::TextPrimary); }
DynamicColor AppTheme::textSecondary() { return dynamic(Dynamic::TextSecondary); }
DynamicColor AppTheme::textTertiary() { return dynamic(Dynamic::TextTertiary); }

QFont AppTheme::monoBody() { return builtFont(Font::MonoBody); }
QFont AppTheme::monoCaption() { return builtFont(Font::MonoCaption); }
QFont AppTheme::heading() { return builtFont(Font::Heading); }
QFont AppTheme::subheading() { return builtFont(Font::Subheading); }
QFont AppTheme::label() { return builtFont(Font::Label); }
QFont AppTheme::captionAdaptive() { return builtFont(Font::Caption); }
QFont AppTheme::caption2Adaptive() { return builtFont(Font::Caption2); }
QFont AppTheme::monoCaptionAdaptive() { return builtFont(Font::MonoCaptionAdaptive); }

// Unlike the named fonts, this is worked out anew at each call and follows the current application
// font.
QFont AppTheme::font(TextStyle style, QFont::Weight weight, bool monospaced)
{
    return fontOfSize(pointsOf(style), weight, monospaced);
}

QFont AppTheme::fontOfSize(qreal points, QFont::Weight weight, bool monospaced)
{
    QFont font = monospaced ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QGuiApplication::font();
    // Taken from the application font for monospaced text too, so both kinds scale alike.
    const qreal bodyPoints = QGuiApplication::font().pointSizeF();
    // Sizes are meant against a 13-point body. With an application font of 10 points, a 17-point
    // heading becomes 10 * 17 / 13, about 13.1 points. A font sized in pixels reports -1 here, and
    // the font then keeps the size it came with.
    if (bodyPoints > 0)
        font.setPointSizeF(bodyPoints * points / 13.0);
    font.setWeight(weight);
    // Steers Qt to another fixed-width font if the family itself cannot be found.
    if (monospaced)
        font.setStyleHint(QFont::Monospace);
    return font;
}

// Works on its own copy, so the caller's colour stays as it was. The opacity, from 0 to 1,
// replaces any alpha the colour had and is not multiplied with it.
QColor AppTheme::withOpacity(QColor color, qreal opacity)
{
    color.setAlphaF(float(opacity));
    return color;
}
