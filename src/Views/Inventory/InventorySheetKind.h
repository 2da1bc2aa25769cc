#pragma once

// The sheets the inventory screen shows, one at a time, while its
// activeSheet holds their case.
enum class SheetKind { QuickAdd, ColumnMapping, ImportApproval, BulkEdit, BulkAddItems };
