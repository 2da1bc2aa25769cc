#pragma once

#include "Models/EmailMergeField.h"

class QFont;
class QHBoxLayout;
class QWidget;

// One merge field as the e-mail screens list it: its "{{key}}" token in the
// accent colour, monospaced, then its name at the trailing end in `nameFont`.
namespace MergeFieldRow {

QHBoxLayout* make(EmailMergeField field, const QFont& nameFont, QWidget* parent);

}
