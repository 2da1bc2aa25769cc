/*
 * Runs seedDefaultsIfNeeded on temporary stores in different starting states and counts what each
 * one holds afterwards. Label sizes, email templates, progress tags and label designs are judged
 * separately, so a record of one type stops only that group from being seeded. Designs are also
 * linked to a label size, which the tests read back by name.
 */
#include "TempStore.h"

#include "App/DefaultDataSeeding.h"
#include "Models/QBEmailTemplate.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBProgressTag.h"
#include "Platform/Store/SqliteConnection.h"

#include <gtest/gtest.h>

namespace {

template <typename T>
int countOf(ModelContext& context)
{
    return context.fetchCount<T>().value();
}

// An empty string stands for a design without a size. Designs are keyed by name, so two of the
// same name would share one entry.
QMap<QString, QString> sizeOfEachDesign(ModelContext& context)
{
    QMap<QString, QString> sizes;
    for (QBLabelDesign* design : context.fetch<QBLabelDesign>().value())
        sizes.insert(design->name(), design->labelTemplate() ? design->labelTemplate()->name() : QString());
    return sizes;
}

}

TEST(DefaultDataSeeding, FreshStoreGetsEveryGroupOnceAndOnlyOnce)
{
    TempStore store;
    seedDefaultsIfNeeded(store.context());
    // The second run must add nothing. Reopening then shows that the defaults reached the database
    // and were not merely held in the context.
    seedDefaultsIfNeeded(store.context());
    store.reopen();
    ModelContext& context = store.context();
    EXPECT_EQ(countOf<QBLabelTemplate>(context), 9);
    EXPECT_EQ(countOf<QBEmailTemplate>(context), 4);
    EXPECT_EQ(countOf<QBProgressTag>(context), 5);

    auto designs = context.fetch<QBLabelDesign>().value();
    ASSERT_EQ(designs.size(), 5);
    for (QBLabelDesign* design : designs)
        EXPECT_TRUE(design->isProductionLabel());
    const auto sizes = sizeOfEachDesign(context);
    EXPECT_EQ(sizes.value(QStringLiteral("Box Logo")), u"Dymo 30256 Shipping");
    EXPECT_EQ(sizes.value(QStringLiteral("Pedal Sign-Off")), u"Dymo 30334 Medium");
    EXPECT_EQ(sizes.value(QStringLiteral("Quality Control")), u"Dymo 30334 Medium");

    const auto qc = std::find_if(designs.cbegin(), designs.cend(),
                                 [](QBLabelDesign* d) { return d->name() == u"Quality Control"; });
    const QList<LabelElement> elements = (*qc)->elements();
    ASSERT_EQ(elements.size(), 4);
    EXPECT_EQ(elements.at(0).content, u"QC PASS");
    EXPECT_DOUBLE_EQ(elements.at(3).y, 0.75);
    EXPECT_EQ((*qc)->categoryTag(), u"qc");
}

TEST(DefaultDataSeeding, UserSizeMatchedBySubstringAndUnmatchedDesignsHaveNone)
{
    TempStore store;
    // The name shares only "30256" with the default "Dymo 30256 Shipping", yet that is enough for
    // Box Logo to be linked to it. Box Label finds no match and stays without a size.
    store.context().create<QBLabelTemplate>(QStringLiteral("Shop 30256 roll"), Decimal(4), Decimal(2), false);
    seedDefaultsIfNeeded(store.context());
    EXPECT_EQ(countOf<QBLabelTemplate>(store.context()), 1) << "one size is enough to skip the group";
    const auto sizes = sizeOfEachDesign(store.context());
    EXPECT_EQ(sizes.value(QStringLiteral("Box Logo")), u"Shop 30256 roll");
    EXPECT_EQ(sizes.value(QStringLiteral("Box Label")), QString());
}

TEST(DefaultDataSeeding, EachGroupIsJudgedByItsOwnTypeDeletedRecordsIncluded)
{
    TempStore store;
    auto* old = store.context().create<QBLabelDesign>(QStringLiteral("Old"));
    old->setIsProductionLabel(true);
    // A record marked as deleted still counts, so defaults do not come back after the user has
    // removed them.
    old->markDeleted();
    store.context().create<QBProgressTag>(QStringLiteral("Mine"), QStringLiteral("FF0000"));
    seedDefaultsIfNeeded(store.context());
    EXPECT_EQ(countOf<QBLabelDesign>(store.context()), 1);
    EXPECT_EQ(countOf<QBProgressTag>(store.context()), 1);
    EXPECT_EQ(countOf<QBEmailTemplate>(store.context()), 4);
}

TEST(DefaultDataSeeding, AGroupThatCannotBeReadIsNotSeeded)
{
    TempStore store;
    // Without its table the count fails instead of returning zero. Taking that failure for an
    // empty group would leave new tags pending in the context, which hasChanges() would reveal.
    ASSERT_TRUE(store.container().connection().execute(QStringLiteral("DROP TABLE QBProgressTag")).ok());
    seedDefaultsIfNeeded(store.context());
    EXPECT_FALSE(store.context().fetchCount<QBProgressTag>().ok());
    EXPECT_FALSE(store.context().hasChanges()) << "no duplicate defaults wait to be written";
    EXPECT_EQ(countOf<QBEmailTemplate>(store.context()), 4);
}
