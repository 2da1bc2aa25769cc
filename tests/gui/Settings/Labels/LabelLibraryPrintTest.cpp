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

// What a page of one design is expected to show of its codes.
struct ExpectedPage {
    // The codes read at 203 dpi, and those read at 300 (finer ones too).
    QStringList at203;
    QStringList at300;
    // Codes printed as text: what must be read whole, and where.
    QList<std::pair<QString, QRectF>> texts;
};

ExpectedPage expectedPage(const LibraryDesignDef& definition, const QBLabelTemplate& size, const Fields& fields)
{
    ExpectedPage page;
    const QSizeF label = size.sizeInPoints();
    // A dual label's second copy is drawn under the first.
    for (int copy = 0; copy < (definition.isDual ? 2 : 1); ++copy) {
        for (const LabelElement& element : definition.elements) {
            if (!isSymbol(element))
                continue;
            const QString value = LabelRenderService::substitute(*element.content, fields);
            switch (LabelRenderService::symbolPrint(element, label, fields)) {
            case LabelRenderService::SymbolPrint::Symbol:
                page.at203.append(value);
                page.at300.append(value);
                break;
            case LabelRenderService::SymbolPrint::FineSymbol:
                page.at300.append(value);
                break;
            case LabelRenderService::SymbolPrint::Text:
                page.texts.append({element.type == LabelElementType::QrCode ? u"QR: " + value : value,
                                   QRectF(element.x * label.width(), element.y * label.height() + copy * label.height(),
                                          element.width * label.width(), element.height * label.height())});
                break;
            }
        }
    }
    page.at203.sort();
    page.at300.sort();
    return page;
}

// Whether every value of `part` is in `whole`, as often.
bool isWithin(const QStringList& part, QStringList whole)
{
    for (const QString& value : part) {
        if (!whole.removeOne(value))
            return false;
    }
    return true;
}

// The words whose middle lies in the box, joined in reading order, when all
// of them lie inside it; what pokes out is cut on the label.
QString wholeTextIn(const QList<PrintedLabels::Word>& words, const QRectF& box)
{
    QString text;
    const QRectF inside = box.adjusted(-1, -1, 1, 1);
    for (const PrintedLabels::Word& word : words) {
        if (!box.contains(word.box.center()))
            continue;
        if (!inside.contains(word.box))
            return QString();
        text += word.text;
    }
    return text;
}

struct PrintedSize {
    std::unique_ptr<QBLabelTemplate> size;
    std::vector<std::unique_ptr<QBLabelDesign>> designs;
    QList<LabelRenderService::BatchEntry> entries;
    QStringList names;
    QList<ExpectedPage> expected;
};

}

// Each size's designs print on one sheet of that paper, a page a design.
// Every barcode and QR code prints as a symbol that reads back at 300 dpi,
// and, unless its modules had to be finer than a 203-dpi printer's dots, at
// the 203 dpi of most thermal label printers too; or, when even those do
// not fit its box, as its whole value, inside the box.
TEST(LabelLibraryPrinting, EveryCodeOfEveryDesignScansOrPrintsItsWholeValue)
{
    const Fields fields = sampleFields();
    std::map<QString, PrintedSize> bySize;
    int symbols = 0;
    int fine = 0;
    int asText = 0;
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
        const ExpectedPage page = expectedPage(definition, *sheet.size, fields);
        const int copies = definition.isDual ? 2 : 1;
        symbols += int(std::count_if(definition.elements.cbegin(), definition.elements.cend(), isSymbol));
        fine += int(page.at300.size() - page.at203.size()) / copies;
        asText += int(page.texts.size()) / copies;
        sheet.expected.append(page);
    }
    EXPECT_EQ(symbols, 53);

    int read = 0;
    for (const auto& [model, sheet] : bySize) {
        SCOPED_TRACE(model.toStdString());
        QTemporaryDir folder;
        const std::optional<QString> pdf = PrintedLabels::pdf(LabelRenderService::renderBatchHTML(sheet.entries, {}),
                                                              *LabelRenderService::pageSize(*sheet.designs.front()),
                                                              folder.path());
        ASSERT_TRUE(pdf);
        ASSERT_EQ(PrintedLabels::pageCount(*pdf), sheet.entries.size());
        const QList<QStringList> at203 = PrintedLabels::symbolsPerPage(*pdf, 203, folder.path());
        const QList<QStringList> at300 = PrintedLabels::symbolsPerPage(*pdf, 300, folder.path());
        const QList<QList<PrintedLabels::Word>> words = PrintedLabels::wordsPerPage(*pdf);
        ASSERT_EQ(at203.size(), sheet.expected.size());
        ASSERT_EQ(at300.size(), sheet.expected.size());
        ASSERT_EQ(words.size(), sheet.expected.size());
        for (qsizetype at = 0; at < sheet.expected.size(); ++at) {
            SCOPED_TRACE(sheet.names[at].toStdString());
            const ExpectedPage& page = sheet.expected[at];
            // A code of finer modules may read at 203 dpi too.
            EXPECT_TRUE(isWithin(page.at203, at203[at]) && isWithin(at203[at], page.at300))
                << at203[at].join(u", ").toStdString();
            EXPECT_EQ(at300[at], page.at300);
            read += int(at300[at] == page.at300 ? page.at300.size() : 0);
            for (const auto& [text, box] : page.texts)
                EXPECT_EQ(wholeTextIn(words[at], box), QString(text).remove(u' '));
        }
    }
    std::cout << "[          ] " << symbols << " library codes: " << fine << " of finer modules, " << asText
              << " printed as text; " << read << " read at 300 dpi\n";
}
