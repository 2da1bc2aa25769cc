#pragma once

#include "Platform/Store/FieldDescriptor.h"

// What a field holds when nothing has been written to it yet.
Value zeroValue(FieldKind kind);
// The declared initial value, evaluated now (clock, random UUID).
Value initialValue(const FieldDescriptor& field);
bool valueFits(const FieldDescriptor& field, const Value& value);
// The value as a message shows it.
QString displayText(const Value& value);
