#include "DymoLabelFiles.h"
#include "PrintedLabels.h"
#include "TempStore.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Services/Labels/DymoImportService.h"
#include "Services/Labels/LabelRenderService.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using DymoLabelFiles::Frame;
using DymoLabelFiles::object;

namespace {

// The file read, put on the label size the import chooses and stored as a
// design, the way the import screen does it.
QBLabelDesign* imported(const QByteArray& file, TempStore& store, std::optional<QString>* note = nullptr)
{
    const Result<DymoParseResult> parsed = DymoImportService::parseData(file);
    EXPECT_TRUE(parsed);
    if (!parsed)
        return nullptr;
    const Result<DymoImportService::LabelSizeChoice> choice =
        DymoImportService::chooseLabelSize(parsed.value(), store.context());
    EXPECT_TRUE(choice && choice.value().labelSize);
    if (!choice || !choice.value().labelSize)
        return nullptr;
    if (note)
        *note = choice.value().note;
    QBLabelDesign* design =
        DymoImportService::createDesign(parsed.value(), u"Imported"_s, *choice.value().labelSize, store.context()).design;
    EXPECT_TRUE(store.context().save());
    return design;
}

// The design's labels printed to PDF on its paper: the codes each page reads
// back at 203 and at 300 dpi.
std::pair<QList<QStringList>, QList<QStringList>> scannedPages(const QBLabelDesign& design, int labels)
{
    const QList<LabelRenderService::BatchEntry> entries(labels, {&design, {}});
    QTemporaryDir folder;
    const std::optional<QString> pdf = PrintedLabels::pdf(LabelRenderService::renderBatchHTML(entries, {}),
                                                          *LabelRenderService::pageSize(design), folder.path());
    EXPECT_TRUE(pdf);
    if (!pdf)
        return {};
    EXPECT_EQ(PrintedLabels::pageCount(*pdf), labels);
    return {PrintedLabels::symbolsPerPage(*pdf, 203, folder.path()),
            PrintedLabels::symbolsPerPage(*pdf, 300, folder.path())};
}

}

// DYMO Connect keeps a barcode's value in its data strings: the values
// import, and the labels printed from them read back at 203 and 300 dpi.
TEST(DymoImportPrinting, BarcodesOfDataStringsImportAndScanAt203And300Dpi)
{
    TempStore store;
    const struct {
        QByteArray file;
        QString value;
    } files[] = {
        // An address label's printable area, the paper less the printer's margins.
        {DymoLabelFiles::label(object(u"TextObject"_s, DymoLabelFiles::formattedText({u"Bin"_s}),
                                      Frame{u"0.3"_s, u"0.1"_s, u"1"_s, u"0.25"_s})
                                   + object(u"BarcodeObject"_s, DymoLabelFiles::barcode(u"BIN-A-0042"_s),
                                            Frame{u"0.3"_s, u"0.4"_s, u"2.6"_s, u"0.55"_s}),
                               u"Address30252"_s, u"3.21"_s, u"0.9966666"_s, u"0.23"_s, u"0.06"_s),
         u"BIN-A-0042"_s},
        {DymoLabelFiles::label(object(u"BarcodeObject"_s, DymoLabelFiles::barcode({}, {u"WID-PRO-7"_s, u"x"_s}),
                                      Frame{u"0.1"_s, u"0.2"_s, u"1.9"_s, u"0.6"_s}),
                               u"Small30336"_s, u"2.125"_s, u"1"_s),
         u"WID-PRO-7"_s},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.value.toStdString());
        const QBLabelDesign* design = imported(file.file, store);
        ASSERT_TRUE(design);
        EXPECT_EQ(design->elements().last().content, file.value);
        const auto [at203, at300] = scannedPages(*design, 2);
        const QList<QStringList> expected(2, QStringList{file.value});
        EXPECT_EQ(at203, expected);
        EXPECT_EQ(at300, expected);
    }
}

// A jewelry file whose printable area is larger than the 30299 stock of
// the catalogue goes on a size of its own, saying so, and its QR codes read.
TEST(DymoImportPrinting, AJewelryFileLargerThanItsStockPrintsOnItsOwnSizeAndItsQrCodesScan)
{
    TempStore store;
    QString objects;
    QStringList values;
    for (int i = 0; i < 4; ++i) {
        values.append(u"RING-%1"_s.arg(i + 1, 4, 10, QChar(u'0')));
        objects += object(u"QRCodeObject"_s, DymoLabelFiles::qrCode(u"QRCodeText"_s, values.last()),
                          Frame{QString::number(0.05 + i * 0.5), u"0.2"_s, u"0.36"_s, u"0.36"_s});
    }
    std::optional<QString> note;
    const QBLabelDesign* design =
        imported(DymoLabelFiles::label(objects, u"Jewelry30299"_s, u"2.04"_s, u"0.76"_s), store, &note);
    ASSERT_TRUE(design);
    EXPECT_EQ(design->labelTemplate()->widthInches(), *Decimal::fromString(u"2.04"));
    EXPECT_EQ(design->labelTemplate()->heightInches(), *Decimal::fromString(u"0.76"));
    EXPECT_TRUE(note);

    const auto [at203, at300] = scannedPages(*design, 1);
    EXPECT_EQ(at203, QList<QStringList>{values});
    EXPECT_EQ(at300, QList<QStringList>{values});
}
