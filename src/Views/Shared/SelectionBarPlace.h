#pragma once

class QWidget;

// A bar that comes and goes with a selection and stands above a list keeps
// its height while hidden, so its coming never moves the rows under the
// pointer: the next click of a run of ticks lands on the row aimed at.
// (A bar below its list needs nothing: the list shrinks at its foot.) A
// screen whose list can give way to a view without selection lets the space
// go while that view shows.
namespace SelectionBarPlace {

void keep(QWidget* bar, bool keep = true);

}
