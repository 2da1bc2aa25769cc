#pragma once

#include <QColor>

// The kinds of toast; each draws in the theme colour of the same meaning.
enum class ToastStyle { Success, Error, Info, Warning };

namespace ToastStyles {

QColor color(ToastStyle style);

}
