#pragma once

#include <QString>

#include <string_view>

// What the user knows a record of a backup file by, for a message about a
// fault inside it: its name (a title, a serial or order number, a
// customer's names ...) and its SKU, as “Walnut plank” (SKU WAL-1).
namespace BackupRecordLabel {

// Read from the record's JSON text as it lies in the file, `text` running
// from its opening brace to the end of the file. A record is faulty when
// this is asked, so the text may break anywhere: the members before the
// break still count. Empty when none of them names the record.
QString of(std::string_view text);

// A text from the file made fit for one line of a message: control
// characters become blanks and direction marks go, so the text can neither
// break the line nor turn the message around it.
QString oneLine(const QString& text);

}
