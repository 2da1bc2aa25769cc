#pragma once

#include <QString>

#include <optional>

// The temporary folder is shared by every user of the machine, and printed
// documents and PDFs carry customer data under predictable names. They go
// into one folder of this user's own under it instead ("quenbridge-<uid>",
// mode 0700), which is checked to be a real folder owned by us before use.
namespace PrivateTempFolder {

// The folder's path, created when missing; none when it cannot be made or
// when something not ours (another user's folder, a link) holds the name.
std::optional<QString> path();

}
