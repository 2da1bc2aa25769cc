#pragma once

class QLayout;

// Lists that redraw by building their rows again.
namespace LayoutRows {

// Takes every row out of the layout. The widgets are hidden now and deleted
// later, since a row's own field or button may be what asked for the redraw.
void clear(QLayout* layout);

}
