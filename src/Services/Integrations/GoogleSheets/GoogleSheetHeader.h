#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Cells are read and written by position, so a worksheet whose first row
// is not the layout it is read or written with (a column inserted at A by
// hand, a title typed over) would take one column's figures for another's.
// Its header is checked first.
namespace GoogleSheetHeader {

// The letters a worksheet shows over column `index` (from 0): "A", "Z", "AA".
QString columnLetters(qsizetype index);

// Whether a first-row title the layout does not name at `column` still
// belongs there (a production field's column that has since been renamed).
using Accepts = std::function<bool(qsizetype column, const QString& title)>;

// Why the first row of `grid` does not head `layout`: the first column,
// left to right, whose title (spaces around it and letter case aside) is
// not the layout's and not one `alsoAccepted` takes, named by its letter
// with what it holds and what belongs there. None when every column of
// the layout matches, or when the worksheet holds nothing at all (a new
// worksheet: the header is yet to be written). Columns past the layout
// are the user's and are not looked at.
std::optional<QString> mismatch(const QList<QStringList>& grid, const QStringList& layout, const QString& worksheet,
                                const Accepts& alsoAccepted = {});

}
