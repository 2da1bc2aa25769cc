#pragma once

#include <QString>
#include <QtGlobal>

// Numbers from the operating system's secure random source.
namespace SecureRandom {

// Uniform in 0 to count - 1, without the slight bias of a plain modulo or of
// QRandomGenerator::bounded(). `count` must be at least 1.
quint32 below(quint32 count);
// A uniform number of at most `width` digits (1 to 9), zero-padded to that
// width: "004217" for width 6.
QString digits(int width);

}
