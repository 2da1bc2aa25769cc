/*
 * Pins the content of the built-in label library: its categories, its target sizes, and the
 * elements each layout function produces for a printer label model. The concept table is checked
 * first, entry by entry, and allDesigns is then checked as the flat list of every concept paired
 * with each of its models. Totals over all elements catch a changed value that no single check
 * names. Because every call makes new ids, two results are compared only after the helpers here
 * have blanked them.
 */
#include "Models/LabelLibraryDesigns.h"
#include "Models/QBLabelTemplate.h"
#include "Models/TargetSize.h"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <map>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Layout = std::optional<QList<LabelElement>>;

// Takes the list by value, so the caller's ids stay as they were. With all ids set to the same
// null value, operator== compares only the remaining fields.
QList<LabelElement> withoutElementIds(QList<LabelElement> elements)
{
    for (LabelElement& element : elements)
        element.id = QUuid();
    return elements;
}

// Blanks both levels, the design's own id and those of its elements, since either one alone would
// make two readings differ.
QList<LibraryDesignDef> withoutDesignIds(QList<LibraryDesignDef> designs)
{
    for (LibraryDesignDef& design : designs) {
        design.id = QUuid();
        design.elements = withoutElementIds(design.elements);
    }
    return designs;
}

// Joins the element lists in design order. The result has no link back to a design, so use it only
// for checks that hold for the whole library.
QList<LabelElement> allLibraryElements(const QList<LibraryDesignDef>& designs)
{
    QList<LabelElement> elements;
    for (const LibraryDesignDef& design : designs)
        elements += design.elements;
    return elements;
}

}

TEST(LabelLibraryCategory, TitlesTagsAndExactRawValues)
{
    const QList<LabelLibraryCategory> all = kLabelLibraryCategories.allCases();
    QStringList titles;
    QStringList tags;
    for (LabelLibraryCategory category : all) {
        // The raw value doubles as the title, while the tag is a separate lower-case text. Both
        // lists follow the order of allCases, so reordering the categories fails here too.
        titles << kLabelLibraryCategories.raw(category);
        tags << LabelLibraryCategories::categoryTag(category);
    }
    EXPECT_EQ(titles, QStringList({u"Inventory"_s, u"Warehouse"_s, u"Repair"_s, u"Shipping"_s, u"Specialty"_s}));
    EXPECT_EQ(tags, QStringList({u"inventory"_s, u"warehouse"_s, u"repair"_s, u"shipping"_s, u"specialty"_s}));

    EXPECT_EQ(kLabelLibraryCategories.fromRaw(u"Inventory"), LabelLibraryCategory::Inventory);
    // Matching folds no case and trims nothing, so a category's tag, such as "inventory", is not
    // accepted as its raw value.
    for (const char16_t* text : {u"inventory", u"INVENTORY", u"Inventory ", u""})
        EXPECT_FALSE(kLabelLibraryCategories.fromRaw(text)) << QString::fromUtf16(text).toStdString();
}

TEST(LabelLibraryTargetSize, ElevenExactSizesWithTheirDimensionText)
{
    EXPECT_EQ(targetSizes().size(), 11);
    // A model without an entry gives no size, and neither does a known one with a trailing blank.
    EXPECT_FALSE(targetSize(u"30330"_s));
    EXPECT_FALSE(targetSize(u"30334 "_s));

    struct Case {
        const char16_t* model;
        const char16_t* name;
        const char16_t* width;
        const char16_t* height;
        const char16_t* dimLabel;
    };
    // The inches are deliberately spelled in different ways, such as 2.250 and 0.50. They must
    // equal the library's sizes by value, which a comparison of texts or of rounded doubles would
    // not show.
    const Case cases[] = {
        {u"30333", u"Small Dual 1\u00D70.5", u"1", u"0.5", u"1\" \u00D7 0.5\""},
        {u"30334", u"Medium 2.25\u00D71.25", u"2.250", u"1.25", u"2.25\" \u00D7 1.25\""},
        {u"30346", u"Library 3.4375\u00D70.5", u"3.4375", u"0.50", u"3.4375\" \u00D7 0.5\""},
        {u"1744907", u"4XL 4\u00D76", u"4", u"6", u"4\" \u00D7 6\""},
    };
    for (const Case& c : cases) {
        const QString model = QString::fromUtf16(c.model);
        SCOPED_TRACE(model.toStdString());
        const std::optional<TargetSize> size = targetSize(model);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->model, model);
        EXPECT_EQ(size->name, QString::fromUtf16(c.name));
        EXPECT_EQ(size->dimLabel(), QString::fromUtf16(c.dimLabel));
        // A template of the same size, however its inches were written, compares exactly.
        const QBLabelTemplate sameSize(model, *Decimal::fromString(c.width), *Decimal::fromString(c.height),
                                       false);
        EXPECT_EQ(size->widthInches, sameSize.widthInches());
        EXPECT_EQ(size->heightInches, sameSize.heightInches());
    }
    // This label stands upright, 4 inches wide and 6 high, so swapping its two sides would be
    // noticed here.
    EXPECT_GT(targetSize(u"1744907"_s)->heightInches, targetSize(u"1744907"_s)->widthInches);
}

TEST(LabelLibraryDesigns, EveryConceptLaysOutItsModelsWithTheirElementCounts)
{
    using enum LabelLibraryCategory;
    // One row per concept: the layout function is a plain function pointer, and counts lists the
    // models in their expected order with the number of elements each must produce.
    struct Case {
        const char16_t* name;
        LabelLibraryCategory category;
        LabelLibraryDesigns::LayoutFunction function;
        std::vector<std::pair<const char16_t*, int>> counts;
    };
    using L = LabelLibraryDesigns;
    // Rows must stand in the same order as LabelLibraryDesigns::concepts(), because the loop below
    // pairs them by index. A new concept or model needs a row or pair here, and it also changes
    // the totals of 65 designs and 573 elements checked further down.
    const std::vector<Case> cases = {
        {u"Price Tag", Inventory, &L::priceTag,
         {{u"30332", 4}, {u"30334", 10}, {u"30336", 9}, {u"30252", 14}, {u"30346", 4}, {u"30258", 17},
          {u"30373", 7}}},
        {u"Inventory Tag", Inventory, &L::inventoryTag,
         {{u"30334", 17}, {u"30336", 12}, {u"30252", 20}, {u"30258", 23}, {u"30256", 24}}},
        {u"Shelf Label", Inventory, &L::shelfLabel, {{u"30334", 7}, {u"30336", 6}, {u"30252", 11}, {u"30346", 5}}},
        {u"Small Price Sticker", Inventory, &L::smallPriceSticker, {{u"30332", 4}, {u"30333", 2}}},
        {u"QR Asset Tag", Inventory, &L::qrAssetTag, {{u"30332", 3}, {u"30258", 13}}},
        {u"Bin Tag", Warehouse, &L::binTag,
         {{u"30334", 12}, {u"30336", 7}, {u"30252", 13}, {u"30258", 17}, {u"30256", 16}}},
        {u"Shelf Edge Price", Warehouse, &L::shelfEdgePrice, {{u"30346", 5}, {u"30299", 5}}},
        {u"Large Bin Label", Warehouse, &L::largeBinLabel, {{u"30258", 13}, {u"30256", 16}, {u"1744907", 17}}},
        {u"Storage Location", Warehouse, &L::storageLocation, {{u"30334", 6}, {u"30336", 6}, {u"30258", 9}}},
        {u"Repair Tag", Repair, &L::repairTag, {{u"30334", 12}, {u"30336", 10}, {u"30252", 12}}},
        {u"Repair Intake", Repair, &L::repairIntake, {{u"30258", 10}, {u"30256", 11}, {u"1744907", 14}}},
        {u"Customer Pickup", Repair, &L::customerPickup, {{u"30334", 6}, {u"30252", 5}, {u"30256", 9}}},
        {u"Shipping Label", Shipping, &L::shippingLabel, {{u"30256", 8}, {u"1744907", 10}}},
        {u"Packing Slip", Shipping, &L::packingSlip, {{u"30252", 6}, {u"30256", 10}, {u"1744907", 13}}},
        {u"Box Label", Shipping, &L::boxLabel, {{u"30258", 9}, {u"30256", 10}}},
        {u"Return Label", Shipping, &L::returnLabel, {{u"30252", 5}, {u"30256", 8}, {u"1744907", 8}}},
        {u"Cable Tag", Specialty, &L::cableTag, {{u"30299", 4}}},
        {u"Component Label", Specialty, &L::componentLabel,
         {{u"30333", 2}, {u"30336", 5}, {u"30346", 3}, {u"30299", 4}}},
        {u"Date Sticker", Specialty, &L::dateSticker, {{u"30332", 2}, {u"30333", 1}}},
        {u"Serial Tag", Specialty, &L::serialTag,
         {{u"30332", 3}, {u"30333", 1}, {u"30334", 5}, {u"30336", 4}, {u"30252", 6}, {u"30299", 3}}},
    };
    const QList<LabelLibraryDesigns::Concept>& concepts = LabelLibraryDesigns::concepts();
    // Stops the test on a mismatch, since the loop would otherwise index past the end of the
    // shorter list.
    ASSERT_EQ(concepts.size(), qsizetype(cases.size()));
    QSet<QString> usedModels;
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const LabelLibraryDesigns::Concept& entry = concepts[qsizetype(i)];
        SCOPED_TRACE(entry.name.toStdString());
        EXPECT_EQ(entry.name, QString::fromUtf16(c.name));
        EXPECT_EQ(entry.category, c.category);
        // Compares function pointers, so a concept wired to another concept's layout fails even if
        // both happen to give the same number of elements.
        EXPECT_EQ(entry.layoutFunc, c.function);
        QStringList models;
        for (const auto& [model, count] : c.counts) {
            models << QString::fromUtf16(model);
            const Layout elements = c.function(model);
            SCOPED_TRACE(models.last().toStdString());
            // The layout is an optional, so it must be checked before its size is read. An
            // unsupported model gives no list at all, not an empty one.
            ASSERT_TRUE(elements);
            EXPECT_EQ(elements->size(), count);
            EXPECT_TRUE(targetSize(models.last()));
            usedModels.insert(models.last());
        }
        // QStringList equality also compares the order, and that order decides how allDesigns
        // lists a concept's models.
        EXPECT_EQ(entry.models, models);
    }
    // Every model used was found among the eleven target sizes, so eleven distinct ones here mean
    // that no size is left without a design.
    EXPECT_EQ(usedModels.size(), 11);
}

TEST(LabelLibraryDesigns, ModelsAreMatchedExactlyAndOthersGiveNoList)
{
    using L = LabelLibraryDesigns;
    // Most pairs name a real size that the concept does not offer, such as 30256 for the price
    // tag. The others add a blank or a digit to a supported model: "17449070" would slip through
    // if only the beginning were compared.
    const std::pair<LabelLibraryDesigns::LayoutFunction, const char16_t*> cases[] = {
        {&L::priceTag, u"30256"},      {&L::priceTag, u"30333"},         {&L::priceTag, u" 30332"},
        {&L::cableTag, u"30252"},      {&L::binTag, u"30334 "},          {&L::binTag, u"1744907"},
        {&L::storageLocation, u"30256"}, {&L::repairIntake, u"30334"},   {&L::customerPickup, u"30336"},
        {&L::shippingLabel, u"30252"}, {&L::boxLabel, u"1744907"},       {&L::dateSticker, u"30334"},
        {&L::largeBinLabel, u"17449070"},
    };
    // Layout() is the empty optional, so a function that returned a list with no elements would
    // fail.
    for (const auto& [function, model] : cases)
        EXPECT_EQ(function(model), Layout()) << QString::fromUtf16(model).toStdString();
    for (const LabelLibraryDesigns::Concept& entry : LabelLibraryDesigns::concepts())
        EXPECT_EQ(entry.layoutFunc(u""), Layout()) << entry.name.toStdString();

    // "30373" is the price tag's own size.
    for (const LabelLibraryDesigns::Concept& entry : LabelLibraryDesigns::concepts())
        EXPECT_EQ(entry.models.contains(u"30373"_s), entry.name == u"Price Tag") << entry.name.toStdString();
}

TEST(LabelLibraryDesigns, AllDesignsRunByConceptThenModel)
{
    const QList<LibraryDesignDef> designs = LabelLibraryDesigns::allDesigns();
    // One design per concept and model: 20 + 13 + 9 + 10 + 13 over the five categories gives 65.
    ASSERT_EQ(designs.size(), 65);
    EXPECT_EQ(designs.first().displayName(), u"Price Tag (30332)");
    EXPECT_EQ(designs.last().displayName(), u"Serial Tag (30299)");

    std::map<LabelLibraryCategory, int> perCategory;
    QStringList dual;
    for (const LibraryDesignDef& design : designs) {
        ++perCategory[design.category];
        // The dual flag belongs to the 30333 label, so exactly the four concepts that offer this
        // model appear, in concept order.
        if (design.isDual)
            dual << design.displayName();
    }
    using enum LabelLibraryCategory;
    EXPECT_EQ(perCategory, (std::map<LabelLibraryCategory, int>{
                               {Inventory, 20}, {Warehouse, 13}, {Repair, 9}, {Shipping, 10}, {Specialty, 13}}));
    EXPECT_EQ(dual, QStringList({u"Small Price Sticker (30333)"_s, u"Component Label (30333)"_s,
                                 u"Date Sticker (30333)"_s, u"Serial Tag (30333)"_s}));

    const auto binTag = std::find_if(designs.begin(), designs.end(), [](const LibraryDesignDef& design) {
        return design.conceptName == u"Bin Tag" && design.templateModel == u"30256";
    });
    // The iterator is dereferenced below, so a missing design must end the test here.
    ASSERT_NE(binTag, designs.end());
    EXPECT_EQ(binTag->displayName(), u"Bin Tag (30256)");
    EXPECT_EQ(binTag->category, Warehouse);
    // Calling the layout function again makes new element ids, which is why both sides are blanked
    // before they are compared.
    EXPECT_EQ(withoutElementIds(binTag->elements), withoutElementIds(*LabelLibraryDesigns::binTag(u"30256")));
}

TEST(LabelLibraryDesigns, EveryElementOfTheLibraryAddsUp)
{
    const QList<LabelElement> elements = allLibraryElements(LabelLibraryDesigns::allDesigns());
    ASSERT_EQ(elements.size(), 573);

    std::map<LabelElementType, int> perType;
    // Keyed by std::string so that a failure prints readable texts.
    std::map<std::string, int> perWeight;
    std::map<std::string, int> perAlignment;
    // Keyed by type as well as content, because the same placeholder occurs in both barcodes and
    // QR codes.
    std::map<std::pair<LabelElementType, std::string>, int> codeContents;
    double fontSizes = 0;
    double boxes = 0;
    for (const LabelElement& element : elements) {
        SCOPED_TRACE(element.content.value_or(u"-"_s).toStdString());
        ++perType[element.type];
        // An element without a weight or alignment would be counted under a key that the expected
        // maps do not have, so it fails there instead of being overlooked.
        ++perWeight[element.fontWeight.value_or(QString()).toStdString()];
        ++perAlignment[element.alignment.value_or(QString()).toStdString()];
        ASSERT_TRUE(element.fontSize);
        fontSizes += *element.fontSize;
        // Adds all positions and sizes into one number, so a single changed coordinate shows up in
        // the total. Two changes that cancel each other out would not.
        boxes += element.x + element.y + element.width + element.height;
        EXPECT_GE(element.x, 0);
        EXPECT_GE(element.y, 0);
        EXPECT_GT(element.width, 0);
        EXPECT_GT(element.height, 0);
        // Strictly less than 1: a box may start at the left or top edge but must end before the
        // right and bottom ones. For example, x 0.05 with width 0.9 ends at 0.95.
        EXPECT_LT(element.x + element.width, 1);
        EXPECT_LT(element.y + element.height, 1);
        EXPECT_FALSE(element.rotation);
        EXPECT_FALSE(element.imageId);
        EXPECT_FALSE(element.barcodeFormat);
        switch (element.type) {
        case LabelElementType::Line:
        case LabelElementType::Rectangle:
            EXPECT_FALSE(element.content);
            // Lines and rectangles show no text but still carry these font values, so they count
            // towards the font, weight and alignment totals below.
            EXPECT_EQ(element.fontSize, 12);
            EXPECT_EQ(element.fontWeight, u"regular");
            EXPECT_EQ(element.alignment, u"leading");
            break;
        case LabelElementType::Barcode:
        case LabelElementType::QrCode:
            ++codeContents[{element.type, element.content.value_or(QString()).toStdString()}];
            break;
        default:
            EXPECT_TRUE(element.content);
        }
    }
    using enum LabelElementType;
    // Each map must account for all 573 elements: 434 + 85 + 37 + 16 + 1 here, 155 + 418 for the
    // weights and 110 + 96 + 367 for the alignments.
    EXPECT_EQ(perType, (std::map<LabelElementType, int>{
                           {Text, 434}, {Line, 85}, {Barcode, 37}, {QrCode, 16}, {Rectangle, 1}}));
    EXPECT_EQ(perWeight, (std::map<std::string, int>{{"bold", 155}, {"regular", 418}}));
    EXPECT_EQ(perAlignment, (std::map<std::string, int>{{"center", 110}, {"trailing", 96}, {"leading", 367}}));
    // The three barcode counts add up to the 37 barcodes above, and the two QR counts to the 16 QR
    // codes.
    EXPECT_EQ(codeContents, (std::map<std::pair<LabelElementType, std::string>, int>{
                                {{Barcode, "{{barcode}}"}, 32},
                                {{Barcode, "{{wo_id}}"}, 3},
                                {{Barcode, "{{serial_number}}"}, 2},
                                {{QrCode, "{{barcode}}"}, 15},
                                {{QrCode, "{{wo_id}}"}, 1},
                            }));
    EXPECT_EQ(fontSizes, 5666);
    // Fractions such as 0.05 have no exact binary form, so their sum is compared with a small
    // tolerance, while the sum of the font sizes is compared exactly.
    EXPECT_NEAR(boxes, 755.355, 1e-9);
}

TEST(LabelLibraryDesigns, NamedElementsStandWhereTheyBelong)
{
    const QList<LabelElement> packingSlip = *LabelLibraryDesigns::packingSlip(u"1744907");
    ASSERT_EQ(packingSlip.size(), 13);
    EXPECT_EQ(packingSlip[3].content, u"Ship To: {{customer_name}}");
    // The two rules enclose the "Ship To" text at index 3, so the order of the elements matters
    // here and not just their presence.
    for (int rule : {2, 4}) {
        EXPECT_EQ(packingSlip[rule].type, LabelElementType::Line) << rule;
        EXPECT_EQ(packingSlip[rule].height, 0.003) << rule;
    }

    const QList<LabelElement> intake = *LabelLibraryDesigns::repairIntake(u"1744907");
    ASSERT_EQ(intake.size(), 14);
    const LabelElement& box = intake[11];
    EXPECT_EQ(box.type, LabelElementType::Rectangle);
    // The box runs from 0.05 to 0.95 across and from 0.48 to 0.68 down. Its "Notes:" caption is
    // the element just before it.
    EXPECT_EQ(QRectF(box.x, box.y, box.width, box.height), QRectF(0.05, 0.48, 0.9, 0.2));
    EXPECT_EQ(intake[10].content, u"Notes:");

    const QList<LabelElement> serialTag = *LabelLibraryDesigns::serialTag(u"30252");
    EXPECT_TRUE(std::any_of(serialTag.begin(), serialTag.end(), [](const LabelElement& element) {
        return element.type == LabelElementType::Barcode && element.content == u"{{serial_number}}";
    }));

    // The repair footers keep their plain bar between two blanks.
    qsizetype footers = 0;
    for (const LibraryDesignDef& design : LabelLibraryDesigns::allDesigns()) {
        for (const LabelElement& element : design.elements) {
            if (element.content && element.content->contains(u'|')) {
                EXPECT_EQ(element.content, u"{{business_name}} | {{date_today}}");
                EXPECT_EQ(design.category, LabelLibraryCategory::Repair);
                ++footers;
            }
        }
    }
    // Without this count the checks in the loop would also pass if no element contained a bar at
    // all.
    EXPECT_EQ(footers, 5);
}

TEST(LabelLibraryDesigns, EveryReadingMakesNewIdsAndNothingElseChanges)
{
    const QList<LibraryDesignDef> first = LabelLibraryDesigns::allDesigns();
    const QList<LibraryDesignDef> second = LabelLibraryDesigns::allDesigns();
    // The lists are compared whole, so content, layout and order must repeat exactly from one call
    // to the next.
    EXPECT_EQ(withoutDesignIds(first), withoutDesignIds(second));

    QSet<QUuid> ids;
    for (const QList<LibraryDesignDef>* designs : {&first, &second}) {
        for (const LibraryDesignDef& design : *designs) {
            ids.insert(design.id);
            for (const LabelElement& element : design.elements)
                ids.insert(element.id);
        }
    }
    EXPECT_FALSE(ids.contains(QUuid()));
    // A set drops duplicates, so reaching 2 * (65 + 573) = 1276 entries proves that no id is
    // shared between designs, elements or the two readings.
    EXPECT_EQ(ids.size(), 2 * (65 + 573));

    const Layout once = LabelLibraryDesigns::componentLabel(u"30336");
    const Layout again = LabelLibraryDesigns::componentLabel(u"30336");
    ASSERT_TRUE(once && again);
    EXPECT_NE(once->first().id, again->first().id);
    EXPECT_EQ(withoutElementIds(*once), withoutElementIds(*again));
}
