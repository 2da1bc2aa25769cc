/*
 * Looks up the theme colour for a toast style.
 */
#include "Views/Shared/ToastStyle.h"

#include "Theme/AppTheme.h"

namespace ToastStyles {

QColor color(ToastStyle style)
{
    switch (style) {
    case ToastStyle::Success:
        return AppTheme::success();
    case ToastStyle::Error:
        return AppTheme::danger();
    case ToastStyle::Info:
        return AppTheme::info();
    case ToastStyle::Warning:
        return AppTheme::warning();
    }
    // Only a value outside the enum gets here; without a default, compilers can warn of an
    // unhandled style.
    return AppTheme::info();
}

}
