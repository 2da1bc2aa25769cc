/*
 * Pins the built-in label sizes and the fixed texts behind placeholders, element types and barcode
 * formats. The size test walks the default templates next to an expected table, while the other
 * tests compare raw tokens, display names and their order. Raw tokens and display names are
 * separate texts, so each is checked on its own.
 */
#include "Models/BarcodeFormat.h"
#include "Models/LabelElementType.h"
#include "Models/LabelPlaceholder.h"
#include "Models/QBLabelTemplate.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(LabelTemplate, DefaultSizesInPointsAndInches)
{
    struct Size {
        const char* name;
        double width;
        double height;
        const char* dimensions;
    };
    // Rows follow the order of defaultTemplates(). Points are inches times 72, for example 3.5 *
    // 72 = 252 and 2.3125 * 72 = 166.5. The last size is 6 inches wide and 4 high, although its
    // name says 4x6.
    const Size expected[] = {
        {"Dymo 30252 Address", 252, 81, "3.5\" x 1.125\""},
        {"Dymo 30336 Small", 153, 72, "2.125\" x 1\""},
        {"Dymo 30332 Square", 72, 72, "1\" x 1\""},
        {"Dymo 30346 Library", 247.5, 36, "3.4375\" x 0.5\""},
        {"Dymo 30334 Medium", 162, 90, "2.25\" x 1.25\""},
        {"Dymo 30258 Disk", 153, 153, "2.125\" x 2.125\""},
        {"Dymo 30256 Shipping", 288, 166.5, "4\" x 2.3125\""},
        {"Dymo 30333 Small Dual", 72, 36, "1\" x 0.5\""},
        {"4x6 Shipping", 432, 288, "6\" x 4\""},
    };
    const auto sizes = QBLabelTemplate::defaultTemplates();
    // Must stop the test on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(sizes.size(), std::size(expected));
    for (size_t i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(sizes[i]->name(), QString::fromUtf8(expected[i].name));
        EXPECT_EQ(sizes[i]->widthPoints(), expected[i].width);
        EXPECT_EQ(sizes[i]->heightPoints(), expected[i].height);
        EXPECT_EQ(sizes[i]->dimensionLabel(), QString::fromUtf8(expected[i].dimensions));
        EXPECT_TRUE(sizes[i]->isBuiltIn());
        EXPECT_FALSE(sizes[i]->isFavorite());
        // The templates come without a context, so they belong to no store yet.
        EXPECT_EQ(sizes[i]->modelContext(), nullptr);
    }
    // The first list is still alive here, so differing addresses prove that each call builds new
    // objects instead of handing out shared ones.
    EXPECT_NE(QBLabelTemplate::defaultTemplates().front().get(), sizes.front().get());
}

TEST(LabelPlaceholder, TokensMatchExactlyAndKeepTheirOrder)
{
    EXPECT_EQ(kLabelPlaceholders.fromRaw(u"{{item_sku}}"), LabelPlaceholder::ItemSku);
    // The token and the enumerator differ: the category is written {{category}}, and
    // {{category_name}} below is rejected.
    EXPECT_EQ(kLabelPlaceholders.fromRaw(u"{{category}}"), LabelPlaceholder::CategoryName);
    // The braces are part of the token, and neither other case nor a trailing blank is accepted.
    for (const char16_t* text :
         {u"item_sku", u"{{ITEM_SKU}}", u"{{item_sku}} ", u"{{category_name}}", u"{{wo_notes}}"})
        EXPECT_FALSE(kLabelPlaceholders.fromRaw(text)) << QString::fromUtf16(text).toStdString();

    const QList<LabelPlaceholder> all = kLabelPlaceholders.allCases();
    ASSERT_EQ(all.size(), 21);
    EXPECT_EQ(all.first(), LabelPlaceholder::WoTitle);
    EXPECT_EQ(all.last(), LabelPlaceholder::Revision);
    EXPECT_EQ(kLabelPlaceholders.raw(LabelPlaceholder::DateToday), u"{{date_today}}");
    EXPECT_EQ(LabelPlaceholders::displayName(LabelPlaceholder::DateToday), u"Today's Date");
    EXPECT_EQ(LabelPlaceholders::displayName(LabelPlaceholder::ReorderPoint), u"Reorder Pt");
}

TEST(LabelPlaceholder, TypesFormatsAndProductionPlaceholdersHaveTheirNamesInOrder)
{
    QStringList types;
    for (const LabelElementType type : kLabelElementTypes.allCases())
        types.append(LabelElementTypes::displayName(type));
    EXPECT_EQ(types, (QStringList{u"Text"_s, u"Barcode"_s, u"QR Code"_s, u"Image"_s, u"Line"_s, u"Rectangle"_s}));
    QStringList formats;
    for (const BarcodeFormat format : kBarcodeFormats.allCases())
        formats.append(BarcodeFormats::displayName(format));
    EXPECT_EQ(formats, (QStringList{u"Code 128"_s, u"UPC-A"_s, u"EAN-13"_s}));
    QStringList production;
    // This list has an order of its own: Revision is the last of all placeholders but stands
    // fourth here, ahead of the business and item fields.
    for (const LabelPlaceholder placeholder : LabelPlaceholders::productionPlaceholders())
        production.append(LabelPlaceholders::displayName(placeholder));
    EXPECT_EQ(production, (QStringList{u"Product Name"_s, u"Serial Number"_s, u"Mfg Date"_s, u"Revision"_s,
                                       u"Business Name"_s, u"Item Name"_s, u"Item SKU"_s}));
}
