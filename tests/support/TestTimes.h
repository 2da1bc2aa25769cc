#pragma once

#include <QDateTime>

// The instant record tests fix the clock at (14 November 2023, 22:13:20 UTC).
inline const QDateTime kTestStart = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
