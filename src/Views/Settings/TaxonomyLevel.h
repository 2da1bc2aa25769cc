#pragma once

#include <QString>

class PersistentModel;
class QBCategory;

// The three levels of the catalog's classification on the taxonomy screen.
enum class TaxonomyLevel { Categories, Subcategories, ItemTypes };

// What the screen holds for one level while the user works on it.
struct TaxonomyLevelState {
    QString newName;
    // The add row's picker; none stands for "Select Category" / "No Category".
    QBCategory* chosenCategory = nullptr;
    // The row in rename mode, and the text being typed there.
    PersistentModel* editing = nullptr;
    QString editName;
    // The record whose deletion awaits confirmation.
    PersistentModel* toDelete = nullptr;
};
