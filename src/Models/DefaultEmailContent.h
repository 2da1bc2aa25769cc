#pragma once

#include "Models/EmailFunction.h"

#include <QStringView>

// The built-in texts of each e-mail function: what a fresh store holds and
// what resetting a template in the editor brings back.
struct DefaultEmailContent {
    QStringView displayName;
    QStringView functionDescription;
    bool isAutoTrigger;
    QStringView subjectTemplate;
    // Lines joined by a single line feed, none after the last.
    QStringView bodyTemplate;

    static const DefaultEmailContent& of(EmailFunction function);
};
