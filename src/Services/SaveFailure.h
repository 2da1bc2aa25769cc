#pragma once

#include <QString>

// The words a failed save is reported with, whether a screen saved or a
// service saved on its behalf, so the user reads one message for both.
namespace SaveFailure {

QString message(const QString& reason);

}
