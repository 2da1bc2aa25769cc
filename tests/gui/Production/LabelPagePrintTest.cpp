/*
 * Prints label designs to real PDF files and reads them back, checking page counts, the codes on
 * each page and the position of text. Each test builds a template for the paper size and a design
 * whose elements are placed in fractions of that size, then fills the placeholders for each label
 * and renders the batch to HTML. The PrintedLabels helpers turn the HTML into a PDF and recover
 * symbols and words from it page by page. Positions on the page are compared in points, 72 to the
 * inch.
 */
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
    // QRect's bottom() and right() are the last row and column inside it, hence <=. The page
    // bounds are checked as well, so an area that sticks out past the far edges counts only what
    // exists.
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
    // In points the paper is 144 by 63, with no fraction to blur the page count.
    QBLabelTemplate priceTag(u"Price Tag"_s, *Decimal::fromString(u"2"), *Decimal::fromString(u"0.875"), false);
    QBLabelDesign design(u"Bottom heavy"_s);
    design.setLabelTemplate(&priceTag);
    // Both elements end exactly on the bottom edge (0.8 + 0.2 and 0.45 + 0.55), where the smallest
    // overflow would start another page.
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
    // One code on each page, in batch order, rules out both a code pushed to the next page and
    // pages changing places.
    EXPECT_EQ(PrintedLabels::symbolsPerPage(*pdf, 203, folder.path()),
              (QList<QStringList>{{u"SN-1"_s}, {u"SN-2"_s}, {u"SN-3"_s}}));

    // The text's top part shows in the bottom fifth of the first page.
    QProcess::execute(u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, u"-png"_s, *pdf,
                                      folder.filePath(u"first"_s)});
    // pdftoppm adds the page number to the name it is given, so the picture is looked up by
    // pattern. Exactly one is expected, as the first page is also the last one asked for.
    const QStringList pictures = QDir(folder.path()).entryList({u"first*.png"_s});
    ASSERT_EQ(pictures.size(), 1);
    const QImage first(folder.filePath(pictures.first()));
    // At 72 dpi a pixel is a point, so the text box can be computed from the design: x is 0.04 *
    // 144 = 5.76, y is 0.8 * 63 = 50.4, and the size is 86.4 by 12.6. Rounded, the rows are 51 to
    // 62, the last of the page. More than 20 dark pixels means letters are there, not a stray
    // edge.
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
    // The expected serials are built in the same loop as the labels, so entry i of one belongs to
    // page i of the other.
    for (int i = 1; i <= 150; ++i) {
        labels.append({&design, {{u"{{serial_number}}"_s, u"SN-%1"_s.arg(i)}}});
        serials.append({u"SN-%1"_s.arg(i)});
    }
    // The batch is split into three HTML documents, which the helper prints into a single file.
    // Comparing all 150 pages in order would reveal parts joined in the wrong order or a label
    // lost at a seam.
    const QStringList parts = LabelRenderService::renderBatchHTMLParts(labels, {}, 3);
    ASSERT_EQ(parts.size(), 3);

    QTemporaryDir folder;
    const std::optional<QString> pdf = PrintedLabels::pdf(parts, unit.sizeInPoints(), folder.path());
    ASSERT_TRUE(pdf);
    EXPECT_EQ(PrintedLabels::pageCount(*pdf), 150);
    EXPECT_EQ(PrintedLabels::symbolsPerPage(*pdf, 203, folder.path()), serials);
}

// Whatever its fraction of a point, a label is one page of its paper, and
// its codes read back there, up to its right and bottom edges.
TEST(LabelPagePrinting, ALabelOfAnyFractionOfAPointIsOnePage)
{
    // The first three sizes do not come to whole points: 1.3 by 0.9 inches is 93.6 by 64.8, 2.04
    // by 0.76 is 146.88 by 54.72, and 4 by 2.3125 is 288 by 166.5. Rounding the page below the
    // label's size would spill it onto a second page. The last size is whole and covers the dual
    // label.
    const struct {
        const char16_t* width;
        const char16_t* height;
        bool dual;
    } papers[] = {{u"1.3", u"0.9", false}, {u"2.04", u"0.76", false}, {u"4", u"2.3125", false}, {u"1", u"0.5", true}};
    for (const auto& paper : papers) {
        SCOPED_TRACE(QString::fromUtf16(paper.width).toStdString() + " x " + QString::fromUtf16(paper.height).toStdString());
        QBLabelTemplate size(u"Paper"_s, *Decimal::fromString(paper.width), *Decimal::fromString(paper.height), false);
        QBLabelDesign design(u"Serial"_s);
        design.setLabelTemplate(&size);
        design.setIsDualLabel(paper.dual);
        // The QR code touches the right and bottom edges (0.55 + 0.45 and 0.05 + 0.95), so a page
        // cut short would cut into it.
        design.setElements({
            LabelElement{.type = LabelElementType::Text, .x = 0.02, .y = 0.7, .width = 0.5, .height = 0.3,
                         .content = u"{{serial_number}}"_s, .fontSize = 7},
            LabelElement{.type = LabelElementType::QrCode, .x = 0.55, .y = 0.05, .width = 0.45, .height = 0.95,
                         .content = u"{{serial_number}}"_s},
        });
        QList<LabelRenderService::BatchEntry> labels;
        QList<QStringList> serials;
        for (int i = 1; i <= 5; ++i) {
            labels.append({&design, {{u"{{serial_number}}"_s, u"SN-%1"_s.arg(i)}}});
            // A dual label carries its code twice on the one page, so two equal readings are
            // expected there.
            serials.append(paper.dual ? QStringList{u"SN-%1"_s.arg(i), u"SN-%1"_s.arg(i)} : QStringList{u"SN-%1"_s.arg(i)});
        }
        QTemporaryDir folder;
        // The paper size is asked of the design and not of the template, because the dual setting
        // belongs to the design.
        const std::optional<QString> pdf = PrintedLabels::pdf(LabelRenderService::renderBatchHTML(labels, {}),
                                                              *LabelRenderService::pageSize(design), folder.path());
        ASSERT_TRUE(pdf);
        EXPECT_EQ(PrintedLabels::pageCount(*pdf), 5);
        EXPECT_EQ(PrintedLabels::symbolsPerPage(*pdf, 300, folder.path()), serials);
    }
}

// SKU-like values of 10 to 12 characters in a Code 128 box 1.4 inches wide
// (62% of a 2.25 inch label): each prints as a code that reads at 300 dpi,
// or, where even the finer modules do not fit, as its whole value, inside
// its box.
TEST(LabelPagePrinting, SkuLikeValuesInAnInchAndAHalfBoxScanAt300DpiOrPrintWhole)
{
    QBLabelTemplate unit(u"Unit"_s, *Decimal::fromString(u"2.25"), *Decimal::fromString(u"1.25"), false);
    QBLabelDesign design(u"SKU"_s);
    design.setLabelTemplate(&unit);
    const LabelElement code{.type = LabelElementType::Barcode, .x = 0.04, .y = 0.1, .width = 0.62, .height = 0.45,
                            .content = u"{{item_sku}}"_s, .fontSize = 20};
    design.setElements({code, LabelElement{.type = LabelElementType::Text, .x = 0.04, .y = 0.6, .width = 0.92,
                                           .height = 0.3, .content = u"{{item_name}}"_s, .fontSize = 9}});
    // Letters, digits and the marks SKUs are made of, in the patterns shops use.
    const QStringList patterns{u"AAA-AAA-9999"_s, u"AAAA99X99AAA"_s, u"AA9999999999"_s, u"aaa-aaaaaa"_s,
                               u"A9A9A9A9A9A"_s,  u"AAA:9+AAAAA"_s,  u"9999-999-99"_s,  u"AAAAAAAAAA"_s,
                               u"aa.999/9999"_s,  u"999999999999"_s, u"AA_aaaa_99"_s,   u"A-99999-AA"_s};
    // A fixed seed makes the same values on each run, so a failure can be repeated.
    quint32 seed = 143;
    const auto next = [&](int range) {
        // The unsigned arithmetic wraps at 32 bits, which is well defined and part of the
        // generator. The lowest bits of such a sequence repeat after a few steps, so the shift
        // drops eight of them before the remainder is taken.
        seed = seed * 1664525u + 1013904223u;
        return int((seed >> 8) % quint32(range));
    };
    QStringList values;
    for (int round = 0; round < 10; ++round) {
        for (const QString& pattern : patterns) {
            QString value;
            // In a pattern A stands for a random capital, a for a small letter and 9 for a digit,
            // while other characters are kept. So AA_aaaa_99 keeps both underscores and its length
            // of 10.
            for (const QChar c : pattern) {
                value += c == u'A' ? QChar(u'A' + next(26)) : c == u'a' ? QChar(u'a' + next(26))
                    : c == u'9'    ? QChar(u'0' + next(10))
                                   : c;
            }
            values.append(value);
        }
    }
    QList<LabelRenderService::BatchEntry> labels;
    for (const QString& value : values)
        labels.append({&design, {{u"{{item_sku}}"_s, value}, {u"{{item_name}}"_s, u"Widget"_s}}});

    QTemporaryDir folder;
    const std::optional<QString> pdf =
        PrintedLabels::pdf(LabelRenderService::renderBatchHTML(labels, {}), unit.sizeInPoints(), folder.path());
    ASSERT_TRUE(pdf);
    // Has to stop the test on a mismatch, since the loop below uses the position of a value as its
    // page number.
    ASSERT_EQ(PrintedLabels::pageCount(*pdf), values.size());
    const QList<QStringList> read = PrintedLabels::symbolsPerPage(*pdf, 300, folder.path());
    const QList<QList<PrintedLabels::Word>> words = PrintedLabels::wordsPerPage(*pdf);
    // The label is 2.25 * 72 = 162 by 1.25 * 72 = 90 points, which puts the box at 6.48, 9 with a
    // size of 100.44 by 40.5.
    const QRectF box(code.x * 162, code.y * 90, code.width * 162, code.height * 90);
    int asCodes = 0;
    for (qsizetype at = 0; at < values.size(); ++at) {
        const QString& value = values[at];
        SCOPED_TRACE(value.toStdString());
        // The renderer is asked what it chose for this value, and the page is then held to that
        // choice: a code must read back, a text must be complete.
        const auto print = LabelRenderService::symbolPrint(code, unit.sizeInPoints(), labels[at].fields);
        if (print != LabelRenderService::SymbolPrint::Text) {
            ++asCodes;
            EXPECT_EQ(read[at], QStringList{value});
            continue;
        }
        QString shown;
        for (const PrintedLabels::Word& word : words[at]) {
            // Words are assigned by their centre. The item name starts at 0.6 * 90 = 54, below the
            // box's end at 49.5, so it is not mixed in.
            if (box.contains(word.box.center())) {
                // One point of slack on each side allows for word boxes that are a little larger
                // than their letters.
                EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(word.box)) << word.text.toStdString();
                // Pieces are joined without a space, so a value broken over several lines still
                // compares equal to the original.
                shown += word.text;
            }
        }
        EXPECT_EQ(shown, value);
    }
    // Most are codes: only a long run of mixed marks needs more modules than the box holds.
    EXPECT_GT(asCodes, values.size() * 9 / 10);
}

// A code too long for its box even at the finer modules prints its whole
// value instead, smaller and on as many lines as it takes, inside the box.
TEST(LabelPagePrinting, ACodeTooLongForItsBoxPrintsItsWholeValueInsideIt)
{
    QBLabelTemplate unit(u"Unit"_s, *Decimal::fromString(u"2.25"), *Decimal::fromString(u"1.25"), false);
    QBLabelDesign design(u"Long"_s);
    design.setLabelTemplate(&unit);
    const LabelElement barcode{.type = LabelElementType::Barcode, .x = 0.04, .y = 0.1, .width = 0.62, .height = 0.3,
                               .content = u"{{item_sku}}"_s, .fontSize = 20};
    // The box is only 24.3 points square, a third of an inch, for a list of 200 characters.
    const LabelElement qr{.type = LabelElementType::QrCode, .x = 0.75, .y = 0.6, .width = 0.15, .height = 0.27,
                          .content = u"{{barcode}}"_s};
    design.setElements({barcode, qr});
    QString list;
    // Each turn adds eight characters, from sn-0001/ on, so the loop ends at exactly 200 after 25
    // serials.
    for (int serial = 1; list.size() < 200; ++serial)
        list += u"sn-%1/"_s.arg(serial, 4, 10, QChar(u'0'));
    const LabelRenderService::Fields fields{{u"{{item_sku}}"_s, u"KIT-ALU-BRACKET-30X30-BLACK-ANODISED-M6"_s},
                                            {u"{{barcode}}"_s, list}};
    // Makes sure that both elements really fall back to text; otherwise the checks on the printed
    // words would test something else.
    for (const LabelElement& element : {barcode, qr})
        ASSERT_EQ(LabelRenderService::symbolPrint(element, unit.sizeInPoints(), fields), LabelRenderService::SymbolPrint::Text);

    QTemporaryDir folder;
    const std::optional<QString> pdf =
        PrintedLabels::pdf(LabelRenderService::renderBatchHTML({{&design, fields}}, {}), unit.sizeInPoints(), folder.path());
    ASSERT_TRUE(pdf);
    ASSERT_EQ(PrintedLabels::pageCount(*pdf), 1);
    const QList<PrintedLabels::Word> words = PrintedLabels::wordsPerPage(*pdf).value(0);
    // Collects the words centred in the element's box, in the order the helper lists them, and
    // checks on the way that each one stays inside to within a point.
    const auto shownIn = [&](const LabelElement& element) {
        const QRectF box(element.x * 162, element.y * 90, element.width * 162, element.height * 90);
        QString shown;
        for (const PrintedLabels::Word& word : words) {
            if (!box.contains(word.box.center()))
                continue;
            EXPECT_TRUE(box.adjusted(-1, -1, 1, 1).contains(word.box))
                << word.text.toStdString() << " " << word.box.left() << "," << word.box.top() << " "
                << word.box.right() << "," << word.box.bottom() << " in " << box.left() << "," << box.top() << " "
                << box.right() << "," << box.bottom();
            shown += word.text;
        }
        return shown;
    };
    EXPECT_EQ(shownIn(barcode), fields.value(u"{{item_sku}}"_s));
    // Text that replaces a QR code is introduced by "QR:", while a barcode's replacement above is
    // the bare value.
    EXPECT_EQ(shownIn(qr), u"QR:"_s + list);
}
