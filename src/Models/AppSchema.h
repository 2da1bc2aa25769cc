#pragma once

#include "Platform/Store/Schema.h"

// Every persistent record type of the application, in table order, with the
// schema version the store is written at.
const Schema& appSchema();
