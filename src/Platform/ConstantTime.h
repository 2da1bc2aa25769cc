#pragma once

#include <QByteArrayView>

// Whether two texts are equal, taking as long whichever of their bytes
// differ, so an attacker who times the answer learns nothing of a secret
// (a signature, an OAuth state). Only the lengths are compared plainly.
bool equalInConstantTime(QByteArrayView a, QByteArrayView b);
