#pragma once

#include "Models/LabelElement.h"

#include <QList>
#include <QString>

#include <memory>

class QBLabelDesign;
class QBLabelTemplate;

// One of the five production labels every shop starts with: what start-up
// seeds into a new store and what the production labels screen creates
// again on request. Each design is put on a label size by model number.
struct StandardProductionLabel {
    QString name;
    QString modelNumber;
    QString categoryTag;
    bool isDualLabel = false;
    QList<LabelElement> elements;

    // The five in their fixed order, their elements with new ids on every call.
    static QList<StandardProductionLabel> all();

    // The first of `sizes`, in the order given, whose name holds the model
    // number (case-sensitive); null when none does.
    QBLabelTemplate* sizeAmong(const QList<QBLabelTemplate*>& sizes) const;
    // Its built-in identity, the same on every machine (BuiltInRecords).
    QString builtInId() const;
    // A new production design of this entry on `size` (which may be null),
    // with its built-in identity, not inserted anywhere.
    std::unique_ptr<QBLabelDesign> makeDesign(QBLabelTemplate* size) const;
};
