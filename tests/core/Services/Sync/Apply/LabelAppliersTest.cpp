/*
 * Pulls label designs, pictures and printer assignments through a real APISyncService and its
 * store, then checks the rows that result. Tests that need an earlier state seed it with known(),
 * hand a reply to apply(), and look rows up by server id. The design tests turn on the picture
 * reference: inside elements_data it travels as "serverId:" plus the picture's server id, and
 * becomes the local idText() once that picture is here. The other concern is Base64 that does not
 * decode, which ends differently for a new row and for one that already holds bytes.
 */
#include "Models/LabelElement.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBPrinterAssignment.h"

#include "CategoryLog.h"
#include "ServerChangeFixture.h"

using namespace Qt::StringLiterals;

namespace {

// The id goes in unchanged, so a test passes the wire form "serverId:I1" and leaves its
// translation to the applier.
LabelElement pictureNamed(const QString& imageId)
{
    LabelElement element;
    element.type = LabelElementType::Image;
    element.imageId = imageId;
    return element;
}

// Carries no imageId, so pictureIds() passes over it. Mixed with pictures, it shows that
// translating ids leaves other elements in place.
LabelElement captionElement()
{
    LabelElement element;
    element.content = u"Serial"_s;
    return element;
}

// A design's element list as the server holds it: Base64 of its JSON.
QString elementsOnWire(const QList<LabelElement>& elements)
{
    // A list that cannot be written becomes the empty text, so the failure shows in a test's
    // assertions and not here.
    return QString::fromLatin1(LabelElement::writeList(elements).value_or(QByteArray()).toBase64());
}

QStringList pictureIds(const QBLabelDesign& design)
{
    QStringList ids;
    for (const LabelElement& element : design.elements()) {
        if (element.imageId)
            ids.append(*element.imageId);
    }
    return ids;
}

}

class LabelAppliers : public ServerChangeTest {
protected:
    QBLabelDesign* design(const char* serverId)
    {
        // The downcast holds because the lookup is limited to the same entity. The result is null
        // when no row has the id.
        return static_cast<QBLabelDesign*>(
            sync.fetchByServerId(QBLabelDesign::entity(), QString::fromLatin1(serverId), context()));
    }
    QBLabelImage* image(const char* serverId)
    {
        return static_cast<QBLabelImage*>(
            sync.fetchByServerId(QBLabelImage::entity(), QString::fromLatin1(serverId), context()));
    }
};

TEST_F(LabelAppliers, APulledDesignShowsThePicturesOfItsReplyAndSendsThemBackByServerId)
{
    // The design stands before the picture it names, so the reference has to resolve within one
    // reply whatever the listing order.
    apply({change("label_designs", "create", "D1",
                  {{u"name"_s, u"Shelf"_s},
                   {u"elements_data"_s, elementsOnWire({pictureNamed(u"serverId:I1"_s), captionElement()})}}),
           change("label_images", "create", "I1", {{u"name"_s, u"Logo"_s}, {u"image_data"_s, u"cG5n"_s}})});
    ASSERT_TRUE(context().save().ok());

    QBLabelDesign* shelf = design("D1");
    ASSERT_NE(shelf, nullptr);
    EXPECT_EQ(pictureIds(*shelf), QStringList{image("I1")->idText()});
    EXPECT_EQ(QBLabelImage::fromIdText(context(), pictureIds(*shelf).value(0)), image("I1"));
    EXPECT_EQ(shelf->elements().value(1).content, u"Serial"_s);
    // Swapping in the local picture id is not an edit of the design, so nothing is left to send
    // back.
    EXPECT_EQ(shelf->syncStatusRaw(), u"synced"_s);

    shelf->setName(u"Shelf label"_s);
    shelf->markModified();
    QList<CloudSyncChange> sent;
    for (const CloudSyncChange& change : sync.collectLocalChanges(context()).valueOr({})) {
        if (change.entity == u"label_designs"_s)
            sent.append(change);
    }
    ASSERT_EQ(sent.size(), 1);
    // Collected element data is raw JSON bytes, not the Base64 text of a pulled change, so
    // readList takes it directly. std::get throws if the variant holds another type.
    const QList<LabelElement> onWire =
        LabelElement::readList(std::get<QByteArray>(sent[0].data.value(u"elements_data"_s)));
    ASSERT_EQ(onWire.size(), 2);
    EXPECT_EQ(onWire[0].imageId, u"serverId:I1"_s);
}

TEST_F(LabelAppliers, APictureArrivingInALaterPullFixesTheDesignsWaitingForIt)
{
    // Both pictures are unknown at first and only I2 follows, so each list passes through a
    // half-resolved state.
    const QString elements = elementsOnWire({pictureNamed(u"serverId:I2"_s), pictureNamed(u"serverId:I9"_s)});
    apply({change("label_designs", "create", "D1", {{u"elements_data"_s, elements}}),
           change("label_designs", "create", "D2", {{u"elements_data"_s, elements}})});
    ASSERT_TRUE(context().save().ok());
    QBLabelDesign* pulled = design("D1");
    QBLabelDesign* edited = design("D2");
    EXPECT_EQ(pictureIds(*pulled), (QStringList{u"serverId:I2"_s, u"serverId:I9"_s})) << "no such picture yet";
    // D2 now has an unsent edit, which the later fix must neither hide nor restamp.
    edited->setName(u"Mine"_s);
    edited->markModified();
    ASSERT_TRUE(context().save().ok());
    const QDateTime pulledAt = *pulled->lastSyncedAt();
    const QDateTime editedAt = edited->lastModifiedLocally();
    // Without this step a timestamp renewed by the fix would equal the old one and go unnoticed.
    clock.advance(60000);

    apply({change("label_images", "create", "I2", {{u"image_data"_s, u"cG5n"_s}})});
    ASSERT_TRUE(context().save().ok());

    const QString local = image("I2")->idText();
    EXPECT_EQ(pictureIds(*pulled), (QStringList{local, u"serverId:I9"_s})) << "the other still waits";
    EXPECT_EQ(pictureIds(*edited), (QStringList{local, u"serverId:I9"_s}));
    EXPECT_EQ(pulled->syncStatusRaw(), u"synced"_s);
    EXPECT_EQ(pulled->lastSyncedAt(), pulledAt);
    EXPECT_EQ(edited->syncStatusRaw(), u"modified"_s);
    EXPECT_EQ(edited->lastModifiedLocally(), editedAt);
}

TEST_F(LabelAppliers, AnElementsListThatDoesNotParseKeepsItsBytes)
{
    // Valid Base64 around JSON that breaks off after its first element. The text even names I1,
    // which arrives in the same reply, yet a list that cannot be parsed is not rewritten.
    const QByteArray garbled(R"([{"imageId":"serverId:I1"},)");
    apply({change("label_designs", "create", "D1", {{u"elements_data"_s, QString::fromLatin1(garbled.toBase64())}}),
           change("label_images", "create", "I1", {{u"image_data"_s, u"cG5n"_s}})});

    EXPECT_EQ(design("D1")->elementsData(), garbled);
}

TEST_F(LabelAppliers, ADesignsKeysOnNewAndExistingDesigns)
{
    QBLabelTemplate* shelfSize =
        known(std::make_unique<QBLabelTemplate>(u"Shelf"_s, Decimal(2), Decimal(1), false), "T1");
    auto made = std::make_unique<QBLabelDesign>(u"Bin"_s);
    made->setLabelTemplate(shelfSize);
    made->setIsFavorite(true);
    made->setElementsData(QByteArray("[]"));
    QBLabelDesign* bin = known(std::move(made), "D1");
    CategoryLog log("com.marrowindgear.quenbridge.APISyncService");

    apply({change("label_designs", "update", "D1",
                  {{u"is_favorite"_s, u"True"_s}, {u"elements_data"_s, u"!!"_s}, {u"category_tag"_s, u""_s}})});
    EXPECT_EQ(bin->labelTemplate(), shelfSize) << "no \"template_id\": the size stays";
    // The favorite flag was true before: "True" with a capital does not read as true, and a
    // present key is applied.
    EXPECT_FALSE(bin->isFavorite());
    // Undecodable text keeps the old bytes and logs a line, whereas the empty text in the next
    // reply clears them to no value.
    EXPECT_EQ(bin->elementsData(), QByteArray("[]"));
    EXPECT_EQ(bin->categoryTag(), u""_s);
    EXPECT_EQ(log.lines(), QStringList{u"elements_data: invalid base64, not updated"_s});

    apply({change("label_designs", "update", "D1", {{u"template_id"_s, u"T404"_s}, {u"elements_data"_s, u""_s}}),
           change("label_designs", "create", "D2", {{u"template_id"_s, u"T1"_s}})});
    // T404 names no template here, so the link is cleared. Only leaving the key out keeps it.
    EXPECT_EQ(bin->labelTemplate(), nullptr);
    EXPECT_EQ(bin->elementsData(), std::nullopt);
    const QBLabelDesign* added = design("D2");
    EXPECT_EQ(added->name(), QString());
    EXPECT_EQ(added->labelTemplate(), shelfSize);
    EXPECT_FALSE(added->isProductionLabel() || added->isDualLabel() || added->isFavorite());
    EXPECT_EQ(added->categoryTag(), std::nullopt);
}

TEST_F(LabelAppliers, ANewPictureWithoutReadableBytesIsEmptyAndQuiet)
{
    QBLabelImage* logo = known(std::make_unique<QBLabelImage>(u"Logo"_s, QByteArray("png")), "I0");
    CategoryLog log("com.marrowindgear.quenbridge.APISyncService");

    // Three ways to have no bytes: key absent, text empty, text undecodable. Each still makes its
    // row.
    apply({change("label_images", "create", "I1", {}),
           change("label_images", "create", "I2", {{u"image_data"_s, u""_s}}),
           change("label_images", "create", "I3", {{u"image_data"_s, u"!!"_s}})});

    for (const char* serverId : {"I1", "I2", "I3"}) {
        ASSERT_NE(image(serverId), nullptr) << serverId;
        EXPECT_TRUE(image(serverId)->imageData().isEmpty()) << serverId;
    }
    EXPECT_TRUE(log.lines().isEmpty());

    // The same "!!" that passed silently on a new row is logged here, because this row has bytes
    // to keep.
    apply({change("label_images", "update", "I0", {{u"image_data"_s, u"!!"_s}})});
    EXPECT_EQ(logo->imageData(), QByteArray("png"));
    EXPECT_EQ(log.lines(), QStringList{u"image_data: invalid base64, not updated"_s});
    apply({change("label_images", "update", "I0", {{u"image_data"_s, u""_s}})});
    EXPECT_TRUE(logo->imageData().isEmpty());
}

TEST_F(LabelAppliers, APrinterAssignmentKeepsThePrinterNameAsItCame)
{
    QBLabelTemplate* shelfSize =
        known(std::make_unique<QBLabelTemplate>(u"Shelf"_s, Decimal(2), Decimal(1), false), "T1");

    apply({change("printer_assignments", "create", "A1", {{u"template_id"_s, u"T1"_s}}),
           change("printer_assignments", "create", "A2", {{u"printer_name"_s, u"server:abc:Zebra"_s}})});

    const auto assignment = [&](const char* serverId) {
        return static_cast<QBPrinterAssignment*>(
            sync.fetchByServerId(QBPrinterAssignment::entity(), QString::fromLatin1(serverId), context()));
    };
    EXPECT_EQ(assignment("A1")->printerName(), QString());
    EXPECT_EQ(assignment("A1")->labelTemplate(), shelfSize);
    // The whole text is stored, its "server:abc:" part included.
    EXPECT_EQ(assignment("A2")->printerName(), u"server:abc:Zebra"_s);
    EXPECT_EQ(assignment("A2")->labelTemplate(), nullptr);
}
