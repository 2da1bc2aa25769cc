#pragma once

#include "Platform/Result.h"

#include <QByteArray>
#include <QList>

// PDF documents joined into one through qpdf: every page of the first, then
// every page of the next, in order, each page with its fonts and pictures.
// The joined document keeps the first part's information (producer, title).
// A part that is not a sound PDF fails the join, not repaired or left out:
// a document missing pages must not pass for whole.
namespace PdfJoiner {

Result<QByteArray> join(const QList<QByteArray>& parts);

}
