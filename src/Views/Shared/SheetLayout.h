#pragma once

class QHBoxLayout;
class QWidget;

// How the bars of a sheet are laid out.
namespace SheetLayout {

// A row of widgets 8 apart inside margins of `horizontal` left and right
// and `vertical` top and bottom, set on `owner`.
QHBoxLayout* paddedRow(QWidget* owner, int horizontal, int vertical);

}
