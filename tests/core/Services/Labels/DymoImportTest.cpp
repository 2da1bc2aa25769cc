#include "DymoLabelFiles.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Services/Labels/DymoImportService.h"
#include "Services/Labels/DymoXMLDelegate.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <tuple>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using DymoLabelFiles::Frame;
using DymoLabelFiles::object;

namespace {

DymoParseResult parsed(const QByteArray& file)
{
    Result<DymoParseResult> result = DymoImportService::parseData(file);
    EXPECT_TRUE(result) << (result ? "" : result.error().message.toStdString());
    return result ? std::move(result).value() : DymoParseResult{};
}

// The single element a file with one object yields.
LabelElement only(const QString& objects)
{
    const DymoParseResult result = parsed(DymoLabelFiles::label(objects));
    EXPECT_EQ(result.elements.size(), 1);
    return result.elements.value(0);
}

QString failure(const QByteArray& file)
{
    const Result<DymoParseResult> result = DymoImportService::parseData(file);
    return result ? QString() : result.error().message;
}

QString textWith(const QString& inside, const std::optional<Frame>& frame = Frame{u"0.35"_s, u"0.1"_s, u"1.75"_s, u"0.5"_s})
{
    return object(u"TextObject"_s, inside, frame);
}

}

TEST(DymoImport, FramesBecomeFractionsOfThePrintableSizeAfterRotation)
{
    const LabelElement plain = only(textWith(DymoLabelFiles::formattedText({u"A"_s})));
    EXPECT_DOUBLE_EQ(plain.x, 0.1);
    EXPECT_NEAR(plain.y, 0.0889, 1e-4);
    EXPECT_DOUBLE_EQ(plain.width, 0.5);
    EXPECT_NEAR(plain.height, 0.444, 1e-3);

    const struct {
        const char16_t* rotation;
        double x, y, width, height;
    } rotations[] = {
        {u"Rotation180", 0.4, (1.125 - 0.1 - 0.5) / 1.125, 0.5, 0.5 / 1.125},
        {u"Rotation90", 0.1, 0.1 / 1.125, 0.5 / 3.5, 1},
        {u"Rotation270", (3.5 - 0.35 - 0.5) / 3.5, 0.1 / 1.125, 0.5 / 3.5, 1},
        {u"Rotation45", 0.1, 0.1 / 1.125, 0.5, 0.5 / 1.125},
    };
    for (const auto& row : rotations) {
        const LabelElement turned =
            only(textWith(u"<Rotation>"_s + QString::fromUtf16(row.rotation) + u"</Rotation>"_s));
        SCOPED_TRACE(QString::fromUtf16(row.rotation).toStdString());
        EXPECT_NEAR(turned.x, row.x, 1e-12);
        EXPECT_NEAR(turned.y, row.y, 1e-12);
        EXPECT_NEAR(turned.width, row.width, 1e-12);
        EXPECT_NEAR(turned.height, row.height, 1e-12);
    }

    // Positions are kept within the label, sizes between 0.02 and the whole label.
    const LabelElement beyond = only(textWith({}, Frame{u"9"_s, u"0"_s, u"7"_s, u"0"_s}));
    EXPECT_EQ(beyond.x, 1);
    EXPECT_EQ(beyond.width, 1);
    EXPECT_EQ(beyond.height, 0.02);
    const LabelElement negative =
        only(textWith(u"<Rotation>Rotation180</Rotation>"_s, Frame{u"3"_s, u"1"_s, u"1"_s, u"0.5"_s}));
    EXPECT_EQ(negative.x, 0);
    EXPECT_EQ(negative.y, 0);

    const LabelElement unframed = only(textWith({}, std::nullopt));
    EXPECT_DOUBLE_EQ(unframed.width, 0.5 / 3.5);
    EXPECT_DOUBLE_EQ(unframed.height, 0.2 / 1.125);
    const LabelElement pointOnly = only(object(
        u"ShapeObject"_s, u"<ObjectLayout><DYMOPoint><X>0.7</X><Y>0.225</Y></DYMOPoint></ObjectLayout>"_s, {}));
    EXPECT_DOUBLE_EQ(pointOnly.x, 0.2);
    EXPECT_DOUBLE_EQ(pointOnly.y, 0.2);
    EXPECT_EQ(pointOnly.width, 0.02);
    const LabelElement emptyLayout = only(object(u"ShapeObject"_s, u"<ObjectLayout></ObjectLayout>"_s, {}));
    EXPECT_DOUBLE_EQ(emptyLayout.width, 0.5 / 3.5) << "a layout without values is no frame";
    // Numbers are read the same in every language; what is no finite number counts as 0.
    const LabelElement odd = only(textWith({}, Frame{u"1e400"_s, u"nan"_s, u"1,75"_s, u"inf"_s}));
    EXPECT_EQ(odd.x, 0);
    EXPECT_EQ(odd.y, 0);
    EXPECT_EQ(odd.width, 0.02);
    EXPECT_EQ(odd.height, 0.02);
}

TEST(DymoImport, ObjectsArePlacedFromThePrintableRectanglesCorner)
{
    // DYMO Connect puts an address label's printable rectangle 0.23 and 0.06
    // inches in from the paper's corner, and its objects on the paper.
    const auto onPaper = [](const QString& objects) {
        return DymoLabelFiles::label(objects, u"Address30252"_s, u"3.21"_s, u"0.9966666"_s, u"0.23"_s, u"0.06"_s);
    };
    const DymoParseResult result = parsed(onPaper(
        object(u"ImageObject"_s, u"<Data>bm90IGEgcGljdHVyZQ==</Data>"_s,
               Frame{u"0.23"_s, u"0.06"_s, u"3.21"_s, u"0.9966666"_s})
        + textWith({}, Frame{u"1.835"_s, u"0.31"_s, u"0.5"_s, u"0.25"_s})
        + textWith(u"<Rotation>Rotation180</Rotation>"_s, Frame{u"0.33"_s, u"0.16"_s, u"1"_s, u"0.5"_s})));
    ASSERT_EQ(result.elements.size(), 3);
    const LabelElement& picture = result.elements[0];
    EXPECT_EQ(picture.type, LabelElementType::Image);
    EXPECT_EQ(std::tuple(picture.x, picture.y, picture.width, picture.height), std::tuple(0.0, 0.0, 1.0, 1.0));
    EXPECT_NEAR(result.elements[1].x, 0.5, 1e-12);
    EXPECT_NEAR(result.elements[1].y, 0.25 / 0.9966666, 1e-12);
    // Turned half round within the rectangle: 0.1 in from its corner ends 0.1 in from the opposite one.
    EXPECT_NEAR(result.elements[2].x, (3.21 - 0.1 - 1) / 3.21, 1e-12);
    EXPECT_NEAR(result.elements[2].y, (0.9966666 - 0.1 - 0.5) / 0.9966666, 1e-12);
}

TEST(DymoImport, EachObjectKindBecomesItsElement)
{
    using DymoLabelFiles::formattedText;
    const struct {
        const char* name;
        QString object;
        LabelElementType type;
        std::optional<QString> content;
    } kinds[] = {
        {"spans joined", textWith(formattedText({u"Hello"_s, u" World "_s})), LabelElementType::Text, u"Hello World"_s},
        {"no spans", textWith(formattedText({})), LabelElementType::Text, u"Text"_s},
        {"CDATA is no text", textWith(formattedText({u"<![CDATA[Hidden]]>Shown"_s})), LabelElementType::Text,
         u"Shown"_s},
        {"counter", object(u"CounterObject"_s, u"<Prefix>SN-</Prefix><Start>1</Start>"_s), LabelElementType::Text,
         u"SN-{{serial_number}}"_s},
        {"counter, blank prefix", object(u"CounterObject"_s, u"<Prefix> </Prefix>"_s), LabelElementType::Text,
         u"{{serial_number}}"_s},
        {"date", object(u"DateTimeObject"_s, u"<DateTimeFormat>Long</DateTimeFormat>"_s), LabelElementType::Text,
         u"{{date_today}}"_s},
        {"barcode", object(u"BarcodeObject"_s, u"<Text>12345</Text><Type>Code128Auto</Type>"_s),
         LabelElementType::Barcode, u"12345"_s},
        {"barcode without data", object(u"BarcodeObject"_s, formattedText({u"caption"_s})), LabelElementType::Barcode,
         u"{{barcode}}"_s},
        {"barcode of DYMO Connect", object(u"BarcodeObject"_s, DymoLabelFiles::barcode(u" SKU-1042 "_s)),
         LabelElementType::Barcode, u"SKU-1042"_s},
        {"barcode's first listed data", object(u"BarcodeObject"_s, DymoLabelFiles::barcode({}, {u"SKU-7"_s, u"SKU-8"_s})),
         LabelElementType::Barcode, u"SKU-7"_s},
        {"barcode's text before its data", object(u"BarcodeObject"_s, u"<Text>T-1</Text>"_s + DymoLabelFiles::barcode(u"D-1"_s)),
         LabelElementType::Barcode, u"T-1"_s},
        {"barcode of empty data", object(u"BarcodeObject"_s, DymoLabelFiles::barcode({}, {QString(), u"SKU-9"_s})),
         LabelElementType::Barcode, u"{{barcode}}"_s},
        {"shape", object(u"ShapeObject"_s, u"<ShapeType>Rectangle</ShapeType>"_s), LabelElementType::Rectangle,
         std::nullopt},
        {"image", object(u"ImageObject"_s, u"<Data>bm90IGEgcGljdHVyZQ==</Data>"_s), LabelElementType::Image,
         std::nullopt},
        {"QR code of text", object(u"QRCodeObject"_s, DymoLabelFiles::qrCode(u"QRCodeText"_s, u"SN-42 Größe\n"_s)),
         LabelElementType::QrCode, u"SN-42 Größe"_s},
        {"QR code from its text holder", object(u"QRCodeObject"_s, DymoLabelFiles::qrCode(u"QRCodeText"_s, {}, u"SN-7"_s)),
         LabelElementType::QrCode, u"SN-7"_s},
        {"QR code without data", object(u"QRCodeObject"_s, DymoLabelFiles::qrCode(u"QRCodeText"_s, {})),
         LabelElementType::QrCode, u"{{barcode}}"_s},
        {"QR code's first listed data",
         object(u"QRCodeObject"_s, DymoLabelFiles::qrCode(u"QRCodeText"_s, {}, u"holder"_s, {u"SN-3"_s, u"SN-4"_s})),
         LabelElementType::QrCode, u"SN-3"_s},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        const LabelElement element = only(kind.object);
        EXPECT_EQ(element.type, kind.type);
        EXPECT_EQ(element.content, kind.content);
        EXPECT_FALSE(element.imageId);
        EXPECT_FALSE(element.rotation);
        EXPECT_FALSE(element.barcodeFormat);
        const bool styled = kind.type == LabelElementType::Text || kind.type == LabelElementType::Barcode;
        EXPECT_EQ(element.fontSize, styled ? std::optional<double>(12) : std::nullopt);
        EXPECT_EQ(element.fontWeight, styled ? std::optional<QString>(u"regular"_s) : std::nullopt);
    }

    const struct {
        QString properties;
        double fontSize;
        const char16_t* weight;
        const char16_t* alignment;
    } styles[] = {
        {u"<FontSize>abc</FontSize><IsBold>TRUE</IsBold><HorizontalAlignment>Justify</HorizontalAlignment>"_s, 12,
         u"bold", u"leading"},
        {u"<FontSize>nan</FontSize><IsBold>yes</IsBold><HorizontalAlignment>Center</HorizontalAlignment>"_s, 12,
         u"regular", u"center"},
        {u"<FontSize>8.5</FontSize><HorizontalAlignment>Right</HorizontalAlignment>"_s, 8.5, u"regular",
         u"trailing"},
        {u"<HorizontalAlignment>center</HorizontalAlignment>"_s, 12, u"regular", u"leading"},
    };
    for (const auto& style : styles) {
        SCOPED_TRACE(style.properties.toStdString());
        const LabelElement element = only(textWith(style.properties));
        EXPECT_EQ(element.fontSize, style.fontSize);
        EXPECT_EQ(element.fontWeight, QString::fromUtf16(style.weight));
        EXPECT_EQ(element.alignment, QString::fromUtf16(style.alignment));
    }

    // An object of another kind yields nothing, and what it holds stays with it.
    const DymoParseResult mixed = parsed(DymoLabelFiles::label(
        object(u"AddressObject"_s,
               u"<Rotation>Rotation180</Rotation><FontSize>30</FontSize>"_s + formattedText({u"Street"_s}))
        + textWith(formattedText({u"Kept"_s}))));
    ASSERT_EQ(mixed.elements.size(), 1);
    EXPECT_EQ(mixed.elements[0].content, u"Kept"_s);
    EXPECT_EQ(mixed.elements[0].fontSize, 12);
    EXPECT_DOUBLE_EQ(mixed.elements[0].x, 0.1);
    EXPECT_EQ(mixed.skippedObjects, (QList<std::pair<QString, int>>{{u"AddressObject"_s, 1}}));
}

TEST(DymoImport, ObjectsLeftOutAreCountedByKind)
{
    const DymoParseResult result = parsed(DymoLabelFiles::label(
        object(u"AddressObject"_s, DymoLabelFiles::formattedText({u"Street"_s})) + textWith({})
        + object(u"QRCodeObject"_s, DymoLabelFiles::qrCode(u"QRCodeWebPage"_s, u"https://shop.example"_s))
        + object(u"AddressObject"_s, {}) + object(u"LineObject"_s, u"<LineType>Vertical</LineType>"_s)
        + object(u"QRCodeObject"_s, DymoLabelFiles::qrCode(u"QRCodeText"_s, u"kept"_s))));
    ASSERT_EQ(result.elements.size(), 2);
    EXPECT_EQ(result.elements[1].type, LabelElementType::QrCode);
    EXPECT_EQ(result.skippedObjects, (QList<std::pair<QString, int>>{
                                         {u"AddressObject"_s, 2}, {u"QRCodeObject"_s, 1}, {u"LineObject"_s, 1}}));
    EXPECT_EQ(result.skippedSummary(), u"2 AddressObject, 1 QRCodeObject, 1 LineObject"_s);
    EXPECT_EQ(parsed(DymoLabelFiles::label(textWith({}))).skippedSummary(), QString());
}

TEST(DymoImport, TextIsCutAtAFewThousandCharactersButPicturesAreKeptWhole)
{
    const QString longText(100'000, u'x');
    EXPECT_EQ(only(textWith(DymoLabelFiles::formattedText({longText}))).content->size(),
              DymoXMLDelegate::kMostElementText);
    const QByteArray picture = QByteArray(60'000, 'p').toBase64();
    const DymoParseResult result =
        parsed(DymoLabelFiles::label(object(u"ImageObject"_s, u"<Data>"_s + QString::fromLatin1(picture) + u"</Data>"_s)));
    ASSERT_EQ(result.imageDataEntries.size(), 1);
    EXPECT_EQ(result.imageDataEntries[0].data, QByteArray(60'000, 'p'));
}

TEST(DymoImport, PicturesAreDecodedStrictlyAndKeepTheirElementPosition)
{
    const QByteArray picture("\x89PNG pretend picture bytes", 26);
    QString base64 = QString::fromLatin1(picture.toBase64());
    base64.insert(8, u"\n   \t"_s);
    base64.insert(20, u"\r\n"_s);
    const DymoParseResult result = parsed(DymoLabelFiles::label(
        object(u"ImageObject"_s, u"<Data>"_s + base64 + u"</Data>"_s) + textWith({})
        + object(u"ImageObject"_s, u"<Data>*not base64*</Data>"_s)
        + object(u"ImageObject"_s, u"<Data>"_s + QString::fromLatin1(picture.toBase64()).chopped(2) + u"</Data>"_s)
        + object(u"ImageObject"_s, u"<Data>"_s + base64 + u"</Data>"_s)));
    ASSERT_EQ(result.elements.size(), 5);
    ASSERT_EQ(result.imageDataEntries.size(), 2) << "a bad character or missing padding gives no picture";
    EXPECT_EQ(result.imageDataEntries[0].index, 0);
    EXPECT_EQ(result.imageDataEntries[0].data, picture);
    EXPECT_EQ(result.imageDataEntries[1].index, 4);
    EXPECT_EQ(result.elements[2].type, LabelElementType::Image);
}

TEST(DymoImport, ModelNumbersAndSummary)
{
    const struct {
        const char16_t* labelName;
        std::optional<QString> model;
    } names[] = {
        {u"Address30252", u"30252"_s}, {u"Storage", u"30258"_s},        {u"Disk", u"30258"_s},
        {u"Storage 30330", u"30330"_s}, {u"storage", std::nullopt},     {u"12345678", u"1234567"_s},
        {u"123", std::nullopt},          {u"DK-2205 99 1744907", u"2205"_s}, {u"", std::nullopt},
    };
    for (const auto& row : names)
        EXPECT_EQ(DymoImportService::modelNumber(QString::fromUtf16(row.labelName)), row.model);

    DymoParseResult result;
    EXPECT_EQ(result.elementSummary(), u"0 elements: "_s);
    for (const LabelElementType type : {LabelElementType::Text, LabelElementType::Rectangle, LabelElementType::Text,
                                        LabelElementType::Image})
        result.elements.append(LabelElement{.type = type});
    EXPECT_EQ(result.elementSummary(), u"4 elements: 1 image, 1 rectangle, 2 text"_s);
    result.elements.append(LabelElement{.type = LabelElementType::QrCode});
    result.elements.append(LabelElement{.type = LabelElementType::Barcode});
    EXPECT_EQ(result.elementSummary(), u"6 elements: 1 barcode, 1 image, 1 qr code, 1 rectangle, 2 text"_s);

    const DymoParseResult read = parsed(DymoLabelFiles::label(textWith({}), u"  Storage "_s));
    EXPECT_EQ(read.labelName, u"Storage"_s);
    EXPECT_EQ(read.modelNumber, u"30258"_s);
    EXPECT_EQ(read.printableWidth, 3.5);
    EXPECT_EQ(read.printableHeight, 1.125);
}

TEST(DymoImport, BrokenAndHostileFilesFailWithAReason)
{
    const QString invalid = u"Could not parse .dymo file"_s;
    const QString noArea = u"No printable area found in .dymo file"_s;
    QByteArray laughs = "<!DOCTYPE DesktopLabel [<!ENTITY l0 \"laugh\">";
    for (int level = 1; level < 10; ++level) {
        laughs += "<!ENTITY l" + QByteArray::number(level) + " \""
            + QByteArray("&l" + QByteArray::number(level - 1) + ";").repeated(10) + "\">";
    }
    laughs += "]>";
    // Each entity stays under the expansion limit; named a million times it
    // would still be gigabytes of text.
    const QByteArray wide =
        "<!DOCTYPE DesktopLabel [<!ENTITY w \"" + QByteArray(4000, 'w') + "\">]>";

    const struct {
        const char* name;
        QByteArray file;
        QString reason;
    } files[] = {
        {"not XML", "PK\x03\x04 a zip archive", invalid},
        {"empty", "", invalid},
        {"cut short", DymoLabelFiles::label(textWith({})).chopped(40), invalid},
        {"nested entities", DymoLabelFiles::labelWithRect({}, u"&l9;"_s, {}, QString::fromLatin1(laughs)), invalid},
        {"a wide entity named often", DymoLabelFiles::labelWithRect({}, u"&w;"_s.repeated(1000), {}, QString::fromLatin1(wide)),
         invalid},
        {"undeclared entity", DymoLabelFiles::label({}, u"&nowhere;"_s), invalid},
        {"no rectangle", DymoLabelFiles::labelWithRect(textWith({}), u"X"_s, {}), noArea},
        {"rectangles only among the objects",
         DymoLabelFiles::labelWithRect(
             u"<DYMORect><DYMOPoint><X>0</X><Y>0</Y></DYMOPoint><Size><Width>2</Width><Height>1</Height></Size></DYMORect>"_s,
             u"X"_s, {}),
         noArea},
        {"width nan", DymoLabelFiles::label({}, u"X"_s, u"nan"_s), noArea},
        {"height zero", DymoLabelFiles::label({}, u"X"_s, u"2"_s, u"0"_s), noArea},
        {"width negative", DymoLabelFiles::label({}, u"X"_s, u"-2"_s), noArea},
        {"1e308 inches wide", DymoLabelFiles::label({}, u"X"_s, u"1e308"_s),
         u"The label size in the file (1e+308 × 1.125 in) is not usable."_s},
        {"narrower than a tenth of an inch", DymoLabelFiles::label({}, u"X"_s, u"0.05"_s, u"1"_s),
         u"The label size in the file (0.05 × 1 in) is not usable."_s},
        {"taller than 100 inches", DymoLabelFiles::label({}, u"X"_s, u"2"_s, u"100.5"_s),
         u"The label size in the file (2 × 100.5 in) is not usable."_s},
        {"older format",
         "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<DieCutLabel Version=\"8.0\" Units=\"twips\">"
         "<PaperOrientation>Landscape</PaperOrientation><Id>Address</Id><PaperName>30252 Address</PaperName>"
         "</DieCutLabel>",
         u"This .dymo file uses the older DYMO Label Software format, which cannot be imported."_s},
        // The label's own four levels around the objects, and 253 more.
        {"nested 257 deep", DymoLabelFiles::label(u"<N>"_s.repeated(253) + u"</N>"_s.repeated(253)), invalid},
        {"more objects than a label holds",
         DymoLabelFiles::label(u"<TextObject/>"_s.repeated(DymoXMLDelegate::kMostObjects / 2)
                               + u"<LineObject/>"_s.repeated(DymoXMLDelegate::kMostObjects / 2 + 1)),
         invalid},
    };
    for (const auto& file : files)
        EXPECT_EQ(failure(file.file), file.reason) << file.name;
    EXPECT_TRUE(DymoImportService::parseData(DymoLabelFiles::label(u"<N>"_s.repeated(252) + u"</N>"_s.repeated(252))));
    EXPECT_EQ(failure(DymoLabelFiles::label({}, u"X"_s, u"0.1"_s, u"100"_s)), QString()) << "the limits themselves serve";
}

TEST(DymoImport, FilesAreReadWholeUpToTheLimitAndNeverFetchOtherFiles)
{
    QTemporaryDir folder;
    const QString secretPath = folder.filePath(u"secret.txt"_s);
    QFile secret(secretPath);
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("top secret");
    secret.close();
    const QString prologue = u"<!DOCTYPE DesktopLabel [<!ENTITY leak SYSTEM \""_s
        + QUrl::fromLocalFile(secretPath).toString() + u"\">]>"_s;
    const QByteArray leaking = DymoLabelFiles::labelWithRect(
        textWith(DymoLabelFiles::formattedText({u"A&leak;B"_s})), u"Address30252&leak;"_s,
        u"<Size><Width>3.5</Width><Height>1.125</Height></Size>"_s, prologue);

    const QString path = folder.filePath(u"Box Label.dymo"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(leaking);
    file.close();
    const Result<DymoParseResult> read = DymoImportService::parseFile(path);
    ASSERT_TRUE(read) << read.error().message.toStdString();
    EXPECT_EQ(read.value().labelName, u"Address30252"_s);
    EXPECT_EQ(read.value().elements.value(0).content, u"AB"_s);

    // Past 16 MiB the file is refused for its size alone: its zeros are never parsed.
    ASSERT_TRUE(file.resize(17 * 1024 * 1024));
    const Result<DymoParseResult> large = DymoImportService::parseFile(path);
    ASSERT_FALSE(large);
    EXPECT_EQ(large.error().message, u"The file is larger than 16 MB."_s);
    ASSERT_TRUE(file.resize(DymoImportService::kMaximumFileSize));
    EXPECT_EQ(DymoImportService::parseFile(path).error().message, u"Could not parse .dymo file"_s);

    const Result<DymoParseResult> missing = DymoImportService::parseFile(folder.filePath(u"gone.dymo"_s));
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error().message, u"No such file or directory"_s);
}

class DymoImportRecordsTest : public ::testing::Test {
protected:
    QBLabelTemplate* size(const QString& name, const char16_t* width, const char16_t* height)
    {
        auto* made = store.context().create<QBLabelTemplate>(name, *Decimal::fromString(width),
                                                             *Decimal::fromString(height), false);
        EXPECT_TRUE(store.context().save());
        return made;
    }

    TempStore store;
};

TEST_F(DymoImportRecordsTest, TemplatesComeFromLiveSizesThenTheCatalogue)
{
    QBLabelTemplate* address = size(u"Dymo 30252 Address"_s, u"3.5", u"1.125");
    const auto found = DymoImportService::findOrCreateTemplate(u"30252"_s, store.context());
    ASSERT_TRUE(found);
    EXPECT_EQ(found.value().labelSize, address);
    EXPECT_FALSE(found.value().inserted);

    // A deleted size is gone at the next sync: the design gets a live one.
    address->markDeleted();
    ASSERT_TRUE(store.context().save());
    const auto made = DymoImportService::findOrCreateTemplate(u"30252"_s, store.context());
    ASSERT_TRUE(made);
    ASSERT_TRUE(made.value().inserted);
    QBLabelTemplate* live = made.value().labelSize;
    EXPECT_NE(live, address);
    EXPECT_EQ(live->name(), u"Dymo 30252 Address"_s);
    EXPECT_EQ(live->widthInches(), *Decimal::fromString(u"3.5"));
    EXPECT_EQ(live->heightInches(), *Decimal::fromString(u"1.125"));
    EXPECT_FALSE(live->isBuiltIn());
    EXPECT_EQ(live->syncStatusRaw(), u"created"_s);

    const auto unknown = DymoImportService::findOrCreateTemplate(u"99999"_s, store.context());
    ASSERT_TRUE(unknown);
    EXPECT_FALSE(unknown.value().labelSize);

    QBLabelTemplate* custom = DymoImportService::createCustomTemplate(2.25, 1.25, store.context());
    QBLabelTemplate* again = DymoImportService::createCustomTemplate(2.25, 1.25, store.context());
    ASSERT_TRUE(custom && again);
    EXPECT_NE(custom, again) << "every call makes its own";
    EXPECT_EQ(custom->name(), u"Custom 2.25\" \u00d7 1.25\""_s);
    EXPECT_EQ(custom->widthInches(), *Decimal::fromString(u"2.25"));
    EXPECT_EQ(DymoImportService::createCustomTemplate(1.0 / 3, 2, store.context())->widthInches(),
              *Decimal::fromString(u"0.3333333333333333"));
    ASSERT_TRUE(store.context().save());
    EXPECT_EQ(StoreFiles::readStrings(store.path(),
                                      u"SELECT name FROM QBLabelTemplate WHERE syncStatusRaw != 'deleted' ORDER BY name"_s, 0),
              (QStringList{u"Custom 0.33\" \u00d7 2.00\""_s, u"Custom 2.25\" \u00d7 1.25\""_s,
                           u"Custom 2.25\" \u00d7 1.25\""_s, u"Dymo 30252 Address"_s}));
}

// A file goes on its model's size when its printable area lies within it
// (DYMO Connect's is the paper less the printer's margins), on a size of its
// own, with a note, when the area is larger, and on a custom size without a
// model the catalogue knows.
TEST_F(DymoImportRecordsTest, AFileLargerThanItsModelsSizeKeepsItsOwnSize)
{
    const auto choose = [&](const char* labelName, const char* width, const char* height) {
        const DymoParseResult result = parsed(DymoLabelFiles::label(textWith({}), QString::fromLatin1(labelName),
                                                                    QString::fromLatin1(width), QString::fromLatin1(height)));
        Result<DymoImportService::LabelSizeChoice> choice = DymoImportService::chooseLabelSize(result, store.context());
        EXPECT_TRUE(choice);
        EXPECT_TRUE(store.context().save());
        return choice ? choice.value() : DymoImportService::LabelSizeChoice{};
    };
    const auto inches = [](const QBLabelTemplate* labelSize) {
        return labelSize ? std::pair(labelSize->widthInches().toString(), labelSize->heightInches().toString())
                         : std::pair(QString(), QString());
    };

    const auto jewelry = choose("Jewelry30299", "2.04", "0.76");
    ASSERT_TRUE(jewelry.labelSize);
    EXPECT_TRUE(jewelry.inserted);
    EXPECT_EQ(jewelry.labelSize->name(), u"Jewelry30299 2.04\" \u00d7 0.76\""_s);
    EXPECT_EQ(inches(jewelry.labelSize), std::pair(u"2.04"_s, u"0.76"_s));
    EXPECT_EQ(jewelry.note, u"The file's printable area (2.04\" × 0.76\") is larger than a 30299 label "
                            u"(2.1875\" × 0.5\"), so the design keeps the file's own size."_s);
    // Another file of that stock takes the same size; a file of the model's
    // own size never lands on it.
    const auto again = choose("30299 Ring", "2.04", "0.76");
    EXPECT_EQ(again.labelSize, jewelry.labelSize);
    EXPECT_FALSE(again.inserted);
    EXPECT_TRUE(again.note);
    const auto catalogue = choose("Jewelry30299", "2.1875", "0.5");
    EXPECT_EQ(catalogue.labelSize->name(), u"Dymo 30299 Jewelry Label"_s);
    EXPECT_TRUE(catalogue.inserted);
    EXPECT_FALSE(catalogue.note);

    const struct {
        const char* name;
        const char* width;
        const char* height;
        const char16_t* sizeName;
        bool note;
    } files[] = {
        // The paper less the printer's margins, or a rounding over it.
        {"Address30252", "3.21", "0.9966666", u"Dymo 30252 Address", false},
        {"Address30252", "3.55", "1.14", u"Dymo 30252 Address", false},
        // A 4 x 6 inch label laid out landscape.
        {"XL1744907", "5.8", "3.8", u"Dymo 1744907 4XL Shipping (4x6)", false},
        {"Address30252", "3.6", "1.1", u"Address30252 3.60\" \u00d7 1.10\"", true},
        {"", "2.25", "1.25", u"Custom 2.25\" \u00d7 1.25\"", false},
        {"Tag 99999", "2.25", "1.25", u"Custom 2.25\" \u00d7 1.25\"", false},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(std::string(file.name) + " " + file.width + " x " + file.height);
        const auto choice = choose(file.name, file.width, file.height);
        ASSERT_TRUE(choice.labelSize);
        EXPECT_EQ(choice.labelSize->name(), QString::fromUtf16(file.sizeName));
        EXPECT_EQ(choice.note.has_value(), file.note);
    }
}

TEST_F(DymoImportRecordsTest, TheDesignKeepsItsPicturesAsLabelImages)
{
    DymoParseResult result;
    result.elements = {LabelElement{.type = LabelElementType::Image}, LabelElement{.content = u"Box"_s},
                       LabelElement{.type = LabelElementType::Image}};
    result.imageDataEntries = {{0, "first"}, {2, "third"}, {3, "beyond the elements"}};
    QBLabelTemplate* square = size(u"Square"_s, u"1", u"1");
    const DymoImportService::ImportedDesign imported =
        DymoImportService::createDesign(result, u"Box"_s, *square, store.context());
    ASSERT_TRUE(imported.design);
    ASSERT_EQ(imported.inserted.size(), 3);
    ASSERT_TRUE(store.context().save());
    store.reopen();

    const QList<QBLabelDesign*> designs = store.context().fetch<QBLabelDesign>().value();
    ASSERT_EQ(designs.size(), 1);
    const QBLabelDesign& box = *designs[0];
    EXPECT_EQ(box.name(), u"Box"_s);
    EXPECT_EQ(box.labelTemplate()->name(), u"Square"_s);
    EXPECT_FALSE(box.isDualLabel() || box.isProductionLabel() || box.isFavorite());
    const QList<LabelElement> elements = box.elements();
    ASSERT_EQ(elements.size(), 3);
    QBLabelImage* first = QBLabelImage::fromIdText(store.context(), elements[0].imageId.value_or(QString()));
    QBLabelImage* third = QBLabelImage::fromIdText(store.context(), elements[2].imageId.value_or(QString()));
    ASSERT_TRUE(first && third);
    EXPECT_EQ(first->name(), u"Box - Image 1"_s);
    EXPECT_EQ(first->imageData(), "first");
    EXPECT_EQ(third->name(), u"Box - Image 3"_s);
    EXPECT_EQ(third->imageData(), "third");
    EXPECT_FALSE(elements[1].imageId);
    EXPECT_EQ(store.context().fetch<QBLabelImage>().value().size(), 2);
}

TEST_F(DymoImportRecordsTest, OnlyAOneByHalfInchSizeMakesADualLabel)
{
    const struct {
        const char16_t* width;
        const char16_t* height;
        bool dual;
    } sizes[] = {{u"1", u"0.5", true}, {u"1.0", u"0.50", true}, {u"1", u"0.51", false}, {u"0.5", u"1", false}};
    for (const auto& row : sizes) {
        QBLabelTemplate* labelSize = size(u"Size"_s, row.width, row.height);
        const auto imported = DymoImportService::createDesign({}, u"D"_s, *labelSize, store.context());
        EXPECT_EQ(imported.design->isDualLabel(), row.dual) << QString::fromUtf16(row.height).toStdString();
    }
}
