#include "PrintedLabels.h"

#include "Models/LabelLibraryDesigns.h"
#include "Models/LabelPlaceholder.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/TargetSize.h"
#include "Services/Labels/LabelRenderService.h"
#include "Views/Settings/Labels/LabelPreviewThumbnail.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <iostream>
#include <map>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Fields = LabelRenderService::Fields;

// Every token with the library preview's sample value.
Fields sampleFields()
{
    Fields fields;
    for (const LabelPlaceholder placeholder : kLabelPlaceholders.allCases()) {
        const QString token = kLabelPlaceholders.raw(placeholder);
        fields.insert(token, LabelPreviewThumbnail::resolveSample(token));
    }
    return fields;
}

bool isSymbol(const LabelElement& element)
{
    return element.type == LabelElementType::Barcode || element.type == LabelElementType::QrCode;
}

// The values of the design's barcodes and QR codes that print as symbols
// rather than as text, twice over on a dual label's two halves.
QStringList drawnSymbols(const LibraryDesignDef& definition, QBLabelTemplate& size, const Fields& fields)
{
    QStringList values;
    for (const LabelElement& element : definition.elements) {
        if (!isSymbol(element))
            continue;
        QBLabelDesign alone(definition.displayName());
        alone.setLabelTemplate(&size);
        alone.setElements({element});
        const QString html = LabelRenderService::renderBatchHTML({{&alone, fields}}, {});
        if (html.contains(u"<svg "))
            values.append(LabelRenderService::substitute(*element.content, fields));
    }
    if (definition.isDual)
        values += values;
    values.sort();
    return values;
}

struct PrintedSize {
    std::unique_ptr<QBLabelTemplate> size;
    std::vector<std::unique_ptr<QBLabelDesign>> designs;
    QList<LabelRenderService::BatchEntry> entries;
    QStringList names;
    QList<QStringList> expected;
};

}

// Each size's designs print on one sheet of that paper, a page a design;
// every barcode and QR code drawn on them reads back at the 203 dpi of most
// thermal label printers and at 300 dpi.
TEST(LabelLibraryPrinting, EveryDrawnSymbolOfEveryDesignScansAt203And300Dpi)
{
    const Fields fields = sampleFields();
    std::map<QString, PrintedSize> bySize;
    int symbols = 0;
    int drawn = 0;
    QStringList drawnDesigns;
    QStringList withSymbolsAsText;
    for (const LibraryDesignDef& definition : LabelLibraryDesigns::allDesigns()) {
        PrintedSize& sheet = bySize[definition.templateModel];
        if (!sheet.size) {
            const TargetSize target = *targetSize(definition.templateModel);
            sheet.size = std::make_unique<QBLabelTemplate>(target.name, target.widthInches, target.heightInches, false);
        }
        auto design = std::make_unique<QBLabelDesign>(definition.displayName());
        design->setLabelTemplate(sheet.size.get());
        design->setIsDualLabel(definition.isDual);
        design->setElements(definition.elements);
        sheet.entries.append({design.get(), fields});
        sheet.designs.push_back(std::move(design));
        sheet.names.append(definition.displayName());
        const QStringList values = drawnSymbols(definition, *sheet.size, fields);
        sheet.expected.append(values);
        const int ofDesign = int(std::count_if(definition.elements.cbegin(), definition.elements.cend(), isSymbol));
        const int drawnOfDesign = int(values.size()) / (definition.isDual ? 2 : 1);
        symbols += ofDesign;
        drawn += drawnOfDesign;
        if (drawnOfDesign < ofDesign)
            withSymbolsAsText.append(definition.displayName());
        if (!values.isEmpty())
            drawnDesigns.append(definition.displayName());
    }
    EXPECT_EQ(symbols, 53);
    // The symbols near a label's bottom edge are printed too.
    EXPECT_TRUE(drawnDesigns.contains(u"Price Tag (30373)"_s));
    EXPECT_TRUE(drawnDesigns.contains(u"Shelf Label (30252)"_s));

    int read = 0;
    for (const auto& [model, sheet] : bySize) {
        SCOPED_TRACE(model.toStdString());
        QTemporaryDir folder;
        const QSizeF page(sheet.size->widthPoints(),
                          sheet.designs.front()->isDualLabel() ? sheet.size->widthPoints() : sheet.size->heightPoints());
        const std::optional<QString> pdf =
            PrintedLabels::pdf(LabelRenderService::renderBatchHTML(sheet.entries, {}), page, folder.path());
        ASSERT_TRUE(pdf);
        ASSERT_EQ(PrintedLabels::pageCount(*pdf), sheet.entries.size());
        for (const int dpi : {203, 300}) {
            const QList<QStringList> scanned = PrintedLabels::symbolsPerPage(*pdf, dpi, folder.path());
            ASSERT_EQ(scanned.size(), sheet.expected.size());
            for (qsizetype at = 0; at < scanned.size(); ++at) {
                EXPECT_EQ(scanned[at], sheet.expected[at]) << sheet.names[at].toStdString() << " at " << dpi << " dpi";
                if (scanned[at] == sheet.expected[at])
                    read += int(scanned[at].size());
            }
        }
    }
    std::cout << "[          ] " << drawn << " of " << symbols << " library symbols drawn (as text on "
              << withSymbolsAsText.join(u", ").toStdString() << "); " << read << " reads at 203 and 300 dpi\n";
}
