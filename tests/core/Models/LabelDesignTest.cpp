/*
 * Checks that label elements survive the trip to JSON bytes and back, that a design keeps its
 * elements as such bytes, that an image is found again by its id text, and that deleting a label
 * size only clears the references to it. The element tests feed hand-built JSON to
 * LabelElement::readList and compare what writeList gives back. The image and size tests work on a
 * TempStore and save before they read id texts or inverse lists. The design test needs no store,
 * since its QBLabelDesign lives on the stack.
 */
#include "TempStore.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrinterAssignment.h"
#include "Platform/JsonField.h"
#include "Platform/UuidText.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// The fields are pasted in after a fixed id and closed with a brace, so they must be valid JSON
// members with no leading or trailing comma. Elements built here therefore share one id.
QByteArray elementJson(const char* fields)
{
    return QByteArray(R"({"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F",)") + fields + '}';
}

QByteArray textElement()
{
    return elementJson(R"("type":"text","x":0.1,"y":0,"width":0.5,"height":0.25)");
}

QList<LabelElement> read(const QByteArray& bytes)
{
    return LabelElement::readList(bytes);
}

}

TEST(LabelElement, RequiredOnlyElementWritesExactlyItsSixKeysInOrder)
{
    // The id is parsed from lower case but expected in upper case, so writing normalises its
    // letters. Whole numbers come out as 0.0 and 1.0, and unset optionals leave no key behind.
    const QUuid id = *UuidText::parse(u"e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    const auto bytes = LabelElement::writeList({LabelElement{.id = id, .type = LabelElementType::Line, .x = 0,
                                                             .y = 0.5, .width = 1, .height = 0.125}});
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, QByteArray(R"([{"id":"E621E1F8-C36C-495A-93FC-0C247A3E6E5F","type":"line",)"
                                 R"("x":0.0,"y":0.5,"width":1.0,"height":0.125}])"));
}

TEST(LabelElement, EveryFieldIsWrittenInItsOrderAndReadsBack)
{
    const LabelElement element{.type = LabelElementType::Barcode, .x = 0.05, .y = 0.1, .width = 0.9, .height = 0.4,
                               .content = QStringLiteral("{{item_sku}}"), .fontSize = 9,
                               .fontWeight = QStringLiteral("bold"), .alignment = QStringLiteral("center"),
                               .rotation = 90,
                               .imageId = QStringLiteral("QBLabelImage/3"), .barcodeFormat = BarcodeFormat::UpcA};
    const auto bytes = LabelElement::writeList({element});
    ASSERT_TRUE(bytes);
    const auto json = JsonField::Json::parse(bytes->toStdString());
    std::vector<std::string> keys;
    // Keys are collected in the order Json iterates them, so the comparison works only while that
    // type keeps the order of the text instead of sorting by name.
    for (const auto& [key, value] : json.at(0).items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "type", "x", "y", "width", "height", "content", "fontSize",
                                              "fontWeight", "alignment", "rotation", "imageId", "barcodeFormat"}));
    EXPECT_EQ(json.at(0).at("barcodeFormat"), "upc_a");
    EXPECT_EQ(read(*bytes), QList<LabelElement>{element});
}

TEST(LabelElement, OneUnreadableElementEmptiesTheWholeList)
{
    const QByteArray good = textElement();
    const std::pair<const char*, QByteArray> cases[] = {
        {"missing width", elementJson(R"("type":"text","x":0,"y":0,"height":1)")},
        {"unknown type", elementJson(R"("type":"circle","x":0,"y":0,"width":1,"height":1)")},
        {"display label as format",
         elementJson(R"("type":"barcode","x":0,"y":0,"width":1,"height":1,"barcodeFormat":"UPC-A")")},
        {"number as text", elementJson(R"("type":"text","x":"0","y":0,"width":1,"height":1)")},
        {"optional of the wrong type",
         elementJson(R"("type":"text","x":0,"y":0,"width":1,"height":1,"fontSize":"9")")},
        {"id that is no UUID", QByteArray(R"({"id":"7","type":"line","x":0,"y":0,"width":1,"height":1})")},
        {"element that is no object", QByteArray("3")},
    };
    for (const auto& [name, bad] : cases) {
        SCOPED_TRACE(name);
        // The bad element stands between two good ones: a reader that skipped it would return two
        // elements, and one that stopped at it would return one. Either would fail here.
        EXPECT_TRUE(read('[' + good + ',' + bad + ',' + good + ']').isEmpty());
    }
    EXPECT_TRUE(read("{}").isEmpty());
    EXPECT_TRUE(read("not json").isEmpty());
    // Both copies carry the same id, so readList keeps duplicates, and the empty results above
    // come from the bad element and not from the repeated id.
    EXPECT_EQ(read('[' + good + ',' + good + ']').size(), 2);
}

TEST(LabelElement, NullAndUnknownKeysReadAsAbsentAndAreDroppedOnWrite)
{
    const auto elements = read('[' + elementJson(R"("type":"text","x":1,"y":0,"width":0.5,"height":0.25,)"
                                                 R"("content":null,"shadow":true)") + ']');
    ASSERT_EQ(elements.size(), 1);
    EXPECT_FALSE(elements.at(0).content);
    // The JSON holds the integer 1, so a number without a fraction is accepted for a double field.
    EXPECT_EQ(elements.at(0).x, 1.0);
    const QByteArray written = *LabelElement::writeList(elements);
    EXPECT_FALSE(written.contains("shadow"));
    EXPECT_FALSE(written.contains("content"));
}

TEST(LabelElement, UnknownWeightAndAlignmentReadAsRegularAndLeading)
{
    LabelElement element;
    EXPECT_FALSE(element.isBold());
    EXPECT_EQ(element.horizontalAlignment(), Qt::AlignLeading);
    // Values outside the known set act like unset ones: "semibold" is not bold, and "right" does
    // not stand in for "trailing".
    element.fontWeight = QStringLiteral("semibold");
    element.alignment = QStringLiteral("right");
    EXPECT_FALSE(element.isBold());
    EXPECT_EQ(element.horizontalAlignment(), Qt::AlignLeading);
    element.fontWeight = QStringLiteral("bold");
    element.alignment = QStringLiteral("trailing");
    EXPECT_TRUE(element.isBold());
    EXPECT_EQ(element.horizontalAlignment(), Qt::AlignTrailing);
}

TEST(LabelElement, BoxIsAFractionOfTheLabelFromTheTopLeft)
{
    const LabelElement element{.x = 0.5, .y = 0.25, .width = 0.5, .height = 0.5};
    // x and width scale with the label's width, y and height with its height: 0.5 * 252 = 126,
    // 0.25 * 81 = 20.25 and 0.5 * 81 = 40.5.
    EXPECT_EQ(element.rectIn(QSizeF(252, 81)), QRectF(126, 20.25, 126, 40.5));
}

TEST(LabelDesign, ElementsAreKeptInTheDesignsBytes)
{
    QBLabelDesign design(QStringLiteral("Asset tag"));
    EXPECT_FALSE(design.elementsData());
    EXPECT_TRUE(design.elements().isEmpty());
    EXPECT_FALSE(design.isProductionLabel());
    EXPECT_FALSE(design.categoryTag());

    // Setting an empty list stores "[]", which stays distinct from the absent bytes of a design
    // whose elements were never set.
    design.setElements({});
    EXPECT_EQ(design.elementsData(), QByteArray("[]"));

    // Bytes that cannot be read give no elements but stay stored unchanged, so merely reading a
    // design does not destroy data.
    const QByteArray unreadable = "[{\"id\":1}]";
    design.setElementsData(unreadable);
    EXPECT_TRUE(design.elements().isEmpty());
    EXPECT_EQ(design.elementsData(), unreadable);

    const QList<LabelElement> good{LabelElement{.x = 0.25}};
    design.setElements(good);
    design.setElements({LabelElement{.x = std::numeric_limits<double>::infinity()}});
    EXPECT_EQ(design.elements(), good) << "a list JSON cannot hold never replaces the last good one";
}

TEST(LabelImage, ElementsFindTheirImageByIdText)
{
    TempStore store;
    auto* first = store.context().create<QBLabelImage>(QStringLiteral("Logo"), QByteArray());
    // The length is passed because the data starts with a zero byte, where a plain C string would
    // end. Both images share a name, so only the id text can tell them apart.
    auto* second = store.context().create<QBLabelImage>(QStringLiteral("Logo"), QByteArray("\0\1\2", 3));
    ASSERT_TRUE(store.context().save().ok());
    const QString firstId = first->idText();
    const QString secondId = second->idText();
    const QString storeId = UuidText::format(store.container().storeIdentifier());
    EXPECT_EQ(firstId, storeId + u"/QBLabelImage/" + QString::number(first->persistentModelID().id));
    EXPECT_NE(firstId, secondId);

    // From here on the test uses only the saved texts and a newly fetched context, not the first
    // and second pointers obtained before the reopening.
    store.reopen();
    auto& context = store.context();
    QBLabelImage* found = QBLabelImage::fromIdText(context, secondId);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->imageData(), QByteArray("\0\1\2", 3));
    ASSERT_NE(QBLabelImage::fromIdText(context, firstId), nullptr);
    EXPECT_EQ(QBLabelImage::fromIdText(context, firstId)->imageData(), QByteArray());
    // The lookup takes plain digits after the exact type name: an unused number, another type's
    // name, a sign, a blank or a missing part gives null.
    for (const char* text : {"/QBLabelImage/999", "/QBLabelDesign/1", "/QBLabelImage/+1", "/QBLabelImage/ 1",
                             "/QBLabelImage/", "", "/1"})
        EXPECT_EQ(QBLabelImage::fromIdText(context, QString(storeId + QString::fromUtf8(text))), nullptr) << text;
    // The same number in another store's design is not this store's image.
    const QString elsewhere = UuidText::format(UuidText::random()) + secondId.mid(storeId.size());
    EXPECT_EQ(QBLabelImage::fromIdText(context, elsewhere), nullptr);
    // Skipping one character more also drops the slash, leaving a text such as "QBLabelImage/2"
    // with no store id, which must not match.
    EXPECT_EQ(QBLabelImage::fromIdText(context, secondId.mid(storeId.size() + 1)), nullptr);

    // The removed image is no longer found even though the removal has not been saved.
    context.remove(QBLabelImage::fromIdText(context, secondId));
    EXPECT_EQ(QBLabelImage::fromIdText(context, secondId), nullptr);
}

TEST(LabelTemplate, RemovingASizeLeavesItsDesignsAndAssignmentsWithoutOne)
{
    TempStore store;
    auto& context = store.context();
    auto* size = context.create<QBLabelTemplate>(QStringLiteral("Small"), Decimal(2), Decimal(1), false);
    auto* design = context.create<QBLabelDesign>(QStringLiteral("Unit"));
    design->setLabelTemplate(size);
    auto* assignment = context.create<QBPrinterAssignment>(QStringLiteral("server:abc:Dymo:450"), size);
    auto* unassigned = context.create<QBPrinterAssignment>(QStringLiteral("Local"), nullptr);
    ASSERT_TRUE(context.save().ok());
    // Only the design's and the assignment's own side of the relation was set. The size's two
    // lists are the inverse side and must follow from it.
    EXPECT_EQ(size->labelDesigns(), QList<QBLabelDesign*>{design});
    EXPECT_EQ(size->printerAssignments(), QList<QBPrinterAssignment*>{assignment});
    EXPECT_EQ(unassigned->labelTemplate(), nullptr);

    context.remove(size);
    ASSERT_TRUE(context.save().ok());
    // The size pointer is not used after its removal. The design and the assignment live on with a
    // null reference, and the assignment keeps its printer name.
    EXPECT_EQ(design->labelTemplate(), nullptr);
    EXPECT_EQ(assignment->labelTemplate(), nullptr);
    EXPECT_EQ(assignment->printerName(), u"server:abc:Dymo:450");
    EXPECT_EQ(context.fetchCount<QBLabelDesign>().value(), 1);
}
