/*
 * Checks the texts and counts a customer derives from its stored fields. Most tests build a bare
 * customer without a store and compare one derived value across a table of inputs. The work order
 * count needs a store, since it depends on linked records and on their sync state.
 */
#include "TempStore.h"

#include "Models/QBCustomer.h"
#include "Models/QBWorkOrder.h"
#include "Platform/FixedClock.h"

#include <gtest/gtest.h>

TEST(Customer, NewCustomerStoresBothNamesAndStampsItsTimes)
{
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    // Set up before the customer, whose constructor takes its times from this clock.
    FixedClock clock(start);
    QBCustomer customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
    EXPECT_EQ(customer.firstName(), u"Ann");
    EXPECT_EQ(customer.lastName(), u"Lee");
    EXPECT_EQ(customer.syncStatusRaw(), u"created");
    EXPECT_EQ(customer.createdAt(), start);
    EXPECT_EQ(customer.lastModifiedLocally(), start);
    EXPECT_FALSE(customer.email());
    EXPECT_FALSE(customer.syncSnapshot());
}

// The names are joined with one space and only the ends of the result are trimmed. An empty last
// name gives "Ann " and so "Ann", while "Ann  " and "Lee" keep three spaces inside. The no-break
// and ideographic spaces are trimmed as well; a line break at the end stays.
TEST(Customer, FullNameTrimsSpacesAndTabsButNotLineBreaks)
{
    struct Case {
        const char16_t* first;
        const char16_t* last;
        const char16_t* expected;
    };
    const Case cases[] = {
        {u"Ann", u"", u"Ann"},
        {u"", u"", u""},
        {u"", u"Lee", u"Lee"},
        {u" \tAnn", u"Lee\t ", u"Ann Lee"},
        {u"\u00a0Ann", u"Lee\u3000", u"Ann Lee"},
        {u"Ann", u"Lee\n", u"Ann Lee\n"},
        {u"Ann  ", u"Lee", u"Ann   Lee"},
    };
    for (const Case& c : cases) {
        QBCustomer customer(QString::fromUtf16(c.first), QString::fromUtf16(c.last));
        EXPECT_EQ(customer.fullName(), QStringView(c.expected)) << QString::fromUtf16(c.expected).toStdString();
    }
}

// A missing company and an empty one both leave the brackets out. The company is not trimmed, so a
// single space counts as text and gives "Ann Lee ( )".
TEST(Customer, DisplayLabelAddsANonEmptyCompany)
{
    struct Case {
        std::optional<QString> company;
        const char16_t* expected;
    };
    const Case cases[] = {
        {std::nullopt, u"Ann Lee"},
        {QString(), u"Ann Lee"},
        {QStringLiteral(" "), u"Ann Lee ( )"},
        {QStringLiteral("Lee Guitars"), u"Ann Lee (Lee Guitars)"},
    };
    for (const Case& c : cases) {
        QBCustomer customer(QStringLiteral("Ann"), QStringLiteral("Lee"));
        customer.setCompany(c.company);
        EXPECT_EQ(customer.displayLabel(), QStringView(c.expected));
    }
}

TEST(Customer, WorkOrderCountLeavesDeletedOrdersOut)
{
    TempStore store;
    auto* ann = store.context().create<QBCustomer>(QStringLiteral("Ann"), QString());
    EXPECT_EQ(ann->workOrderCount(), 0);
    for (const char* title : {"One", "Two"})
        store.context().create<QBWorkOrder>(QString::fromUtf8(title))->setCustomer(ann);
    auto* gone = store.context().create<QBWorkOrder>(QStringLiteral("Gone"));
    gone->setCustomer(ann);
    ASSERT_TRUE(store.context().save().ok());
    // Soft deletion keeps the link, so the list still holds three orders while the count skips the
    // deleted one and gives two.
    gone->markDeleted();
    EXPECT_EQ(ann->workOrders().size(), 3);
    EXPECT_EQ(ann->workOrderCount(), 2);
}
