#pragma once

#include "Views/Shared/ToastStyle.h"

#include <QString>

// One toast: its text, the symbol name of its icon and its style. Two
// toasts with the same three values are the same toast.
struct ToastMessage {
    QString message;
    QString icon;
    ToastStyle style = ToastStyle::Info;

    bool operator==(const ToastMessage&) const = default;
};
