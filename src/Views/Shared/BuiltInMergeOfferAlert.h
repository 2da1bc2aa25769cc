#pragma once

class BuiltInMergeOffer;
class QMessageBox;
class QWidget;

// The offer to merge duplicate built-ins as an alert over `parent`: "Keep
// Them", and "Merge" as the default button. It does not block; the button
// pressed (Escape presses "Keep Them") answers `offer`, which the alert
// takes over. Closed any other way, it answers nothing.
namespace BuiltInMergeOfferAlert {

QMessageBox* open(QWidget* parent, BuiltInMergeOffer* offer);

}
