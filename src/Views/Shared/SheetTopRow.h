#pragma once

class QHBoxLayout;
class QLabel;
class QPushButton;
class QString;
class QWidget;

// The top row of a sheet: Cancel at the leading end, the bold title in the
// middle and the confirming button at the trailing end.
namespace SheetTopRow {

QHBoxLayout* make(QPushButton* cancel, QLabel* title, QPushButton* confirm);
// The bold title label of the row.
QLabel* title(const QString& text, QWidget* sheet);

}
