#include "PrintedLabels.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Services/Labels/LabelRenderService.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The dark pixels of the picture within `area`.
int inkWithin(const QImage& page, const QRect& area)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom() && y < page.height(); ++y) {
        for (int x = area.left(); x <= area.right() && x < page.width(); ++x)
            ink += qGray(page.pixel(x, y)) < 128;
    }
    return ink;
}

}

// Every label is one page of its paper, and what reaches its bottom edge
// prints there, cut at the edge, instead of moving to a page of its own.
TEST(LabelPagePrinting, EachLabelIsOnePageWithItsBottomEdgeIntact)
{
    QBLabelTemplate priceTag(u"Price Tag"_s, *Decimal::fromString(u"2"), *Decimal::fromString(u"0.875"), false);
    QBLabelDesign design(u"Bottom heavy"_s);
    design.setLabelTemplate(&priceTag);
    design.setElements({
        LabelElement{.type = LabelElementType::Text, .x = 0.04, .y = 0.8, .width = 0.6, .height = 0.2,
                     .content = u"{{serial_number}}"_s, .fontSize = 20},
        LabelElement{.type = LabelElementType::QrCode, .x = 0.7, .y = 0.45, .width = 0.3, .height = 0.55,
                     .content = u"{{serial_number}}"_s},
    });
    QList<LabelRenderService::BatchEntry> labels;
    for (int i = 1; i <= 3; ++i)
        labels.append({&design, {{u"{{serial_number}}"_s, u"SN-%1"_s.arg(i)}}});

    QTemporaryDir folder;
    const std::optional<QString> pdf =
        PrintedLabels::pdf(LabelRenderService::renderBatchHTML(labels, {}), priceTag.sizeInPoints(), folder.path());
    ASSERT_TRUE(pdf);
    EXPECT_EQ(PrintedLabels::pageCount(*pdf), 3);
    EXPECT_EQ(PrintedLabels::symbolsPerPage(*pdf, 203, folder.path()),
              (QList<QStringList>{{u"SN-1"_s}, {u"SN-2"_s}, {u"SN-3"_s}}));

    // The text's top part shows in the bottom fifth of the first page.
    QProcess::execute(u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-png"_s, *pdf,
                                      folder.filePath(u"first"_s)});
    const QStringList pictures = QDir(folder.path()).entryList({u"first*.png"_s});
    ASSERT_EQ(pictures.size(), 1);
    const QImage first(folder.filePath(pictures.first()));
    EXPECT_GT(inkWithin(first, QRect(6, 51, 86, 12)), 20);
}

// A long sheet printed in parts at once still comes out a label a page, in
// the sheet's order, every code reading back on its own page.
TEST(LabelPagePrinting, ASheetPrintedInPartsReadsBackPageByPageInOrder)
{
    QBLabelTemplate unit(u"Unit"_s, *Decimal::fromString(u"2.25"), *Decimal::fromString(u"1.25"), false);
    QBLabelDesign design(u"Serial"_s);
    design.setLabelTemplate(&unit);
    design.setElements({LabelElement{.type = LabelElementType::Barcode, .x = 0.04, .y = 0.2, .width = 0.9,
                                     .height = 0.6, .content = u"{{serial_number}}"_s}});
    QList<LabelRenderService::BatchEntry> labels;
    QList<QStringList> serials;
    for (int i = 1; i <= 150; ++i) {
        labels.append({&design, {{u"{{serial_number}}"_s, u"SN-%1"_s.arg(i)}}});
        serials.append({u"SN-%1"_s.arg(i)});
    }
    const QStringList parts = LabelRenderService::renderBatchHTMLParts(labels, {}, 3);
    ASSERT_EQ(parts.size(), 3);

    QTemporaryDir folder;
    const std::optional<QString> pdf = PrintedLabels::pdf(parts, unit.sizeInPoints(), folder.path());
    ASSERT_TRUE(pdf);
    EXPECT_EQ(PrintedLabels::pageCount(*pdf), 150);
    EXPECT_EQ(PrintedLabels::symbolsPerPage(*pdf, 203, folder.path()), serials);
}
