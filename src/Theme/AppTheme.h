#pragma once

#include "Theme/DynamicColor.h"

#include <QColor>
#include <QFont>

// The shared palette and fonts every screen draws with. Fixed colours are the
// same in both appearances; the others are DynamicColors resolved where drawn.
class AppTheme {
public:
    AppTheme() = delete;

    // The platform's named text styles; each sets a size relative to body text.
    enum class TextStyle { Title2, Headline, Body, Callout, Subheadline, Caption, Caption2 };

    static QColor accent();
    static QColor danger();
    static QColor success();
    static QColor warning();
    static QColor info();
    static QColor accentSubtle();
    // The colour at an opacity between 0 and 1, for tints and washes.
    static QColor withOpacity(QColor color, qreal opacity);

    static DynamicColor background();
    static DynamicColor surface();
    static DynamicColor surfaceElevated();
    static DynamicColor border();
    static DynamicColor sidebarBackground();
    static DynamicColor toolbarBackground();
    static DynamicColor textPrimary();
    static DynamicColor textSecondary();
    static DynamicColor textTertiary();

    static QFont monoBody();
    static QFont monoCaption();
    static QFont heading();
    static QFont subheading();
    static QFont label();
    static QFont captionAdaptive();
    static QFont caption2Adaptive();
    static QFont monoCaptionAdaptive();

    // The system font in a named text style.
    static QFont font(TextStyle style, QFont::Weight weight = QFont::Normal, bool monospaced = false);
    // The system font at a size given in points of a 13-point body text, so
    // sizes keep their proportions under the desktop's own font size.
    static QFont fontOfSize(qreal points, QFont::Weight weight = QFont::Normal, bool monospaced = false);
};
