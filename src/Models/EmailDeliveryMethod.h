#pragma once

#include "Platform/RawEnum.h"

// Mailto hands a prepared message to the user's mail program; resend sends it
// from the application itself.
enum class EmailDeliveryMethod { Mailto, Resend };

inline constexpr auto kEmailDeliveryMethods = makeRawEnum<EmailDeliveryMethod>({
    {EmailDeliveryMethod::Mailto, u"mailto"},
    {EmailDeliveryMethod::Resend, u"resend"},
});
