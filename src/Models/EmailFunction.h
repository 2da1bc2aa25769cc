#pragma once

#include "Platform/RawEnum.h"

// The four kinds of e-mail about a work order; each has one stored template,
// found by its raw value in QBEmailTemplate::functionKey.
enum class EmailFunction { WorkOrderEmail, WorkOrderCreated, StatusUpdate, CompletionNotification };

inline constexpr auto kEmailFunctions = makeRawEnum<EmailFunction>({
    {EmailFunction::WorkOrderEmail, u"workOrderEmail"},
    {EmailFunction::WorkOrderCreated, u"workOrderCreated"},
    {EmailFunction::StatusUpdate, u"statusUpdate"},
    {EmailFunction::CompletionNotification, u"completionNotification"},
});
