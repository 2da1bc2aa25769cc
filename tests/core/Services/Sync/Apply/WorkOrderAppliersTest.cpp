/*
 * Checks how server changes set the dates, status, links and binary data of a work order. The
 * first test applies two updates in a row to one record, so the second starts from the state the
 * first left. The other test creates a record and looks at its starting values.
 */
#include "Models/QBCustomer.h"
#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"

#include "CategoryLog.h"
#include "ServerChangeFixture.h"

using namespace Qt::StringLiterals;

namespace {

const QDateTime kDue(QDate(2024, 4, 1), QTime(9, 30), Qt::UTC);

}

TEST_F(ServerChangeTest, AWorkOrdersDatesStatusLinksAndBlobsFollowTheirRules)
{
    QBCustomer* ann = known(std::make_unique<QBCustomer>(u"Ann"_s, u"Lee"_s), "P1");
    auto made = std::make_unique<QBWorkOrder>(u"Fix"_s);
    made->setDueDate(kDue);
    made->setDateRequested(kDue);
    made->setCustomer(ann);
    made->setSignatureData(QByteArray("sig"));
    made->setQuantity(2);
    QBWorkOrder* fix = known(std::move(made), "WO1");
    CategoryLog log("com.marrowindgear.quenbridge.APISyncService");

    // The offset +02:00 turns 10:00 into 08:00 UTC. 2.5 is no whole number, so the quantity stays
    // 2, yet the unknown customer P404 unlinks Ann, while her name is stored as plain text beside
    // the link.
    apply({change("work_orders", "update", "WO1",
                  {{u"due_date"_s, u"2024-05-01T12:00:00.250Z"_s},
                   {u"email_sent_at"_s, u"2024-05-02T10:00:00+02:00"_s},
                   {u"status"_s, u"weird"_s},
                   {u"quantity"_s, u"2.5"_s},
                   {u"customer_id"_s, u"P404"_s},
                   {u"customer_name"_s, u"Ann Lee"_s},
                   {u"signature_data"_s, u"!!"_s}})});

    EXPECT_EQ(fix->dueDate(), QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC)) << "the fraction is dropped";
    EXPECT_EQ(fix->emailSentAt(), QDateTime(QDate(2024, 5, 2), QTime(8, 0), Qt::UTC));
    EXPECT_EQ(fix->dateRequested(), kDue) << "an absent key keeps its date";
    EXPECT_EQ(fix->statusRaw(), u"weird"_s);
    // A text that matches no status is kept in the raw field and reads as Pending.
    EXPECT_EQ(fix->status(), WorkOrderStatus::Pending);
    EXPECT_EQ(fix->quantity(), 2);
    EXPECT_EQ(fix->customer(), nullptr);
    EXPECT_EQ(fix->customerName(), u"Ann Lee"_s);
    EXPECT_EQ(fix->signatureData(), QByteArray("sig"));
    EXPECT_EQ(log.lines(), QStringList{u"signature_data: invalid base64, not updated"_s});

    // Unlike a number that does not convert, the date without a time clears what was stored. The
    // tag text is base64 for "not json", which is kept as bytes and reads as an empty list of
    // tags.
    apply({change("work_orders", "update", "WO1",
                  {{u"due_date"_s, u""_s},
                   {u"date_requested"_s, u"2024-05-01"_s},
                   {u"signature_data"_s, u""_s},
                   {u"tag_ids_data"_s, u"bm90IGpzb24="_s}})});

    EXPECT_EQ(fix->dueDate(), std::nullopt);
    EXPECT_EQ(fix->dateRequested(), std::nullopt) << "a date without a time is no time";
    EXPECT_EQ(fix->signatureData(), std::nullopt);
    EXPECT_EQ(fix->tagIdsData(), QByteArray("not json")) << "stored unexamined";
    EXPECT_TRUE(fix->tagIds().isEmpty());
    EXPECT_EQ(fix->syncStatusRaw(), u"synced"_s);
}

TEST_F(ServerChangeTest, ANewWorkOrderStartsPendingAndLinksItsTemplate)
{
    QBWorkOrderTemplate* repair = known(std::make_unique<QBWorkOrderTemplate>(u"Repair"_s), "T1");
    repair->setDefaultTitle(u"From template"_s);

    // The template is already known under T1, which lets the link resolve; the trailing 3 becomes
    // the record's sync version.
    apply({change("work_orders", "create", "WO1", {{u"template_id"_s, u"T1"_s}, {u"notes"_s, u""_s}}, 3)});

    ASSERT_EQ(rows<QBWorkOrder>().size(), 1);
    const QBWorkOrder* order = rows<QBWorkOrder>()[0];
    EXPECT_EQ(order->title(), QString()) << "no template defaults are applied";
    EXPECT_EQ(order->statusRaw(), u"pending"_s);
    EXPECT_EQ(order->workOrderTemplate(), repair);
    EXPECT_EQ(order->notes(), u""_s);
    EXPECT_EQ(order->syncVersion(), 3);
}
