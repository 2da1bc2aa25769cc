#pragma once

#include <QString>

// The backup ids of one writer run are made anew on every run and kept
// nowhere but in the file.
namespace BackupIds {

// A fresh backup id: a random UUID's upper-case text. The UUIDs are drawn
// from the system's random source a batch at a time.
QString fresh();

}
