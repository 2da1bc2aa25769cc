#include "Models/BuiltInRecords.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBProgressTag.h"
#include "Models/StandardProductionLabel.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>

using namespace Qt::StringLiterals;

TEST(BuiltInRecords, EverySeededRecordCarriesAFixedIdentityOfItsOwn)
{
    // Name-based: the same on every machine and in every version.
    EXPECT_EQ(BuiltInRecords::identity(BuiltInRecords::Family::ProgressTag, u"Pending"),
              u"118C7B6B-8909-5DA4-AFC1-220BFAF7E367");
    EXPECT_EQ(StandardProductionLabel::all().first().builtInId(), u"B64716A5-97CE-5F2A-A630-3878F170E06C");
    QSet<QString> identities;
    for (const auto& size : QBLabelTemplate::defaultTemplates())
        identities.insert(size->builtInId().value_or(QString()));
    for (const auto& tag : QBProgressTag::defaultTags())
        identities.insert(tag->builtInId().value_or(QString()));
    for (const StandardProductionLabel& standard : StandardProductionLabel::all())
        identities.insert(standard.makeDesign(nullptr)->builtInId().value_or(QString()));
    EXPECT_EQ(identities.size(), 9 + 5 + 5);
    EXPECT_FALSE(identities.contains(QString()));
    EXPECT_EQ(QBProgressTag::defaultTags().front()->builtInId(),
              QBProgressTag::defaultTags().front()->builtInId());
}

TEST(BuiltInRecords, OnlyARecordNobodyChangedSinceItWasSeededIsTheBuiltInStill)
{
    struct Case {
        const char* what;
        std::function<void(QBProgressTag&)> change;
        bool untouched;
    };
    const Case cases[] = {
        {"as seeded", [](QBProgressTag&) {}, true},
        {"seeded by an earlier version, without identity", [](QBProgressTag& tag) { tag.setBuiltInId(std::nullopt); },
         true},
        {"recoloured", [](QBProgressTag& tag) { tag.setColorHex(u"000000"_s); }, false},
        {"renamed after another built-in",
         [](QBProgressTag& tag) {
             tag.setName(u"Completed"_s);
             tag.setColorHex(u"22C55E"_s);
         },
         false},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QBProgressTag> tag = std::move(QBProgressTag::defaultTags().front());
        c.change(*tag);
        EXPECT_EQ(BuiltInRecords::untouchedIdentity(*tag).has_value(), c.untouched) << c.what;
    }
    QBProgressTag users(u"Pending"_s, u"6B7280"_s);
    EXPECT_EQ(BuiltInRecords::untouchedIdentity(users), QBProgressTag::defaultTags().front()->builtInId())
        << "a tag of the user's just like a built-in is one";
    QBLabelTemplate shelf(u"Dymo 30252 Address"_s, Decimal(3), Decimal(1), true);
    EXPECT_EQ(BuiltInRecords::untouchedIdentity(shelf), std::nullopt);
    std::unique_ptr<QBLabelTemplate> starred = std::move(QBLabelTemplate::defaultTemplates().front());
    starred->setIsFavorite(true);
    EXPECT_EQ(BuiltInRecords::untouchedIdentity(*starred), std::nullopt);
}

TEST(BuiltInRecords, AProductionLabelIsTheBuiltInStillWhateverIdsItsElementsGotOnItsSize)
{
    const StandardProductionLabel standard = StandardProductionLabel::all().at(1);
    std::unique_ptr<QBLabelTemplate> size = std::move(QBLabelTemplate::defaultTemplates().at(5));
    ASSERT_TRUE(size->name().contains(standard.modelNumber));
    std::unique_ptr<QBLabelDesign> design = standard.makeDesign(size.get());
    design->setElements(StandardProductionLabel::all().at(1).elements);
    EXPECT_EQ(BuiltInRecords::untouchedIdentity(*design), standard.builtInId());

    QList<LabelElement> moved = design->elements();
    moved[0].y += 0.01;
    design->setElements(moved);
    EXPECT_EQ(BuiltInRecords::untouchedIdentity(*design), std::nullopt);
    std::unique_ptr<QBLabelTemplate> other = std::move(QBLabelTemplate::defaultTemplates().front());
    EXPECT_EQ(BuiltInRecords::untouchedIdentity(*standard.makeDesign(other.get())), std::nullopt)
        << "put on another size";
}
