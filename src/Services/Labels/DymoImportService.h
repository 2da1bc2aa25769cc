#pragma once

#include "Platform/Result.h"
#include "Services/Labels/DymoParseResult.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

class ModelContext;
class PersistentModel;
class QBLabelDesign;
class QBLabelTemplate;

// Turns label files made with Dymo label software into this system's label
// sizes and designs. Reading a file touches no store: the records are made
// only once the user has seen what the file holds.
//
// Record operations insert what they make and leave the save to the caller,
// so a screen saves it the one way a screen saves (a failed save takes the
// inserted records back out of the context).
namespace DymoImportService {

// Files past this are refused before they are read.
constexpr qint64 kMaximumFileSize = 16 * 1024 * 1024;

// The file read whole and handed to parseData(). A file that cannot be read
// fails with the system's reason; one over kMaximumFileSize fails with
// FileTooLarge without being read.
Result<DymoParseResult> parseFile(const QString& path);
// The bytes of a file as one XML document. Error codes are DymoImportError's.
// External entities are never fetched, and a document that declares entities
// of its own is refused: a few bytes of them can stand for gigabytes of text.
// So is one nesting elements more than 256 deep, and a label of the older
// DYMO Label Software.
Result<DymoParseResult> parseData(const QByteArray& data);

// The Dymo model number a label name stands for: "Storage" and "Disk" are
// 30258, else the first run of 4 to 7 digits (the first seven of a longer one).
std::optional<QString> modelNumber(QStringView labelName);

// A label size for the model number, and whether this call inserted it.
struct TemplateMatch {
    QBLabelTemplate* labelSize = nullptr;
    bool inserted = false;
};
// The first label size not deleted whose name holds the model number (and,
// for a model of the preset catalogue, whose size is the preset's), else a
// new one from the catalogue ("Dymo 30252 Address"), else none. Fails when
// the stored label sizes cannot be read.
Result<TemplateMatch> findOrCreateTemplate(const QString& modelNumber, ModelContext& context);
// A new label size "Custom 2.25" × 1.25"" of the given inches; null when a
// size is no finite number.
QBLabelTemplate* createCustomTemplate(double width, double height, ModelContext& context);

// The label size a read file goes on.
struct LabelSizeChoice {
    QBLabelTemplate* labelSize = nullptr;
    // Whether this call inserted it; the caller saves.
    bool inserted = false;
    // Why the design keeps the file's own size rather than its model's.
    std::optional<QString> note;
};
// For a model of the preset catalogue whose size holds the file's printable
// area, either way round (a side may come out up to 2% over; the printer's
// margins make it smaller), the model's size as findOrCreateTemplate() gives
// it. For one whose printable area is larger, the file's own size, with a note: a live
// size of the model with that size, else a new one named after the label
// ("Jewelry30299 2.04" × 0.76""). For another model number, findOrCreateTemplate();
// without one, or when that finds none, a new custom size of the printable
// area. Fails when the stored label sizes cannot be read.
Result<LabelSizeChoice> chooseLabelSize(const DymoParseResult& result, ModelContext& context);

struct ImportedDesign {
    QBLabelDesign* design = nullptr;
    // The pictures and the design, in the order they were inserted.
    QList<PersistentModel*> inserted;
};
// The design named `name` on the label size, each picture stored as a label
// image ("<name> - Image 3" for the element at position 2) that its element
// names. A 1 × 0.5 inch size makes it a dual label.
ImportedDesign createDesign(const DymoParseResult& result, const QString& name, QBLabelTemplate& labelSize,
                            ModelContext& context);

}
