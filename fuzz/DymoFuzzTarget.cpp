#include "Services/Labels/DymoImportService.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void breakDymoRule(const char* rule)
{
    std::fprintf(stderr, "%s\n", rule);
    std::abort();
}

bool within(double value, double low, double high)
{
    return std::isfinite(value) && value >= low && value <= high;
}

// What the import stores must be storable: every number finite (the
// design's JSON holds no other), every frame on the label, every picture at
// an image element.
void checkDymoResult(const DymoParseResult& result)
{
    if (!within(result.printableWidth, 0.1, 100) || !within(result.printableHeight, 0.1, 100))
        breakDymoRule("a result whose label size is not usable");
    for (const LabelElement& element : result.elements) {
        if (!within(element.x, 0, 1) || !within(element.y, 0, 1) || !within(element.width, 0.02, 1)
            || !within(element.height, 0.02, 1))
            breakDymoRule("an element off the label");
        if (element.fontSize && !std::isfinite(*element.fontSize))
            breakDymoRule("a font size that is no number");
    }
    for (const DymoParseResult::ImageEntry& entry : result.imageDataEntries) {
        if (entry.index < 0 || entry.index >= result.elements.size()
            || result.elements.at(entry.index).type != LabelElementType::Image)
            breakDymoRule("a picture without its image element");
    }
    if (const std::optional<QString>& model = result.modelNumber) {
        if (model->size() < 4 || model->size() > 7)
            breakDymoRule("a model number of the wrong length");
    }
    for (const auto& [kind, count] : result.skippedObjects) {
        if (kind.isEmpty() || count < 1)
            breakDymoRule("a skipped object without kind or count");
    }
    (void)result.elementSummary();
    (void)result.skippedSummary();
}

}

// Outside bytes as a .dymo file a user picked: read as XML into the label's
// elements, or refused with one of the reader's own reasons.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const Result<DymoParseResult> result = DymoImportService::parseData(bytes);
    if (result) {
        checkDymoResult(result.value());
        return 0;
    }
    const int code = result.error().code;
    if (code != int(DymoImportError::InvalidXML) && code != int(DymoImportError::NoPrintableArea)
        && code != int(DymoImportError::OlderFormat) && code != int(DymoImportError::UnusableSize))
        breakDymoRule("a failure that is not the reader's");
    return 0;
}
