/*
 * Pins the plain-text work order body as one whole string, so a misplaced blank line fails as
 * surely as a wrong word. One test gives the least input, the next fills the blocks and then
 * empties two names in the same objects, and the last checks the character count that the
 * heading's underline has to match. Expected dates come from LocaleFormatter instead of literals,
 * so the tests do not fix how a date is worded.
 */
#include "TempStore.h"
#include "TestTimes.h"

#include "Models/QBBusinessSettings.h"
#include "Models/QBCustomer.h"
#include "Models/QBWorkOrder.h"
#include "Platform/FixedClock.h"
#include "Platform/Graphemes.h"
#include "Platform/LocaleFormatter.h"
#include "Services/Email/EmailService.h"

#include <gtest/gtest.h>

namespace {

QString summaryCreatedLine(const QBWorkOrder& order)
{
    return u"Created: " + LocaleFormatter::shared().abbreviatedDateShortTime(order.createdAt());
}

}

TEST(EmailWorkOrderSummary, BareWorkOrderWithoutProfile)
{
    FixedClock clock(kTestStart);
    const QBWorkOrder order(QStringLiteral("Refret"));
    // Without business settings the heading falls back to Quenbridge, underlined by ten signs for
    // its ten letters. The two blank lines before the created line are the ones that stand on
    // either side of the customer block when there is one.
    EXPECT_EQ(EmailService::buildWorkOrderBody(order, nullptr),
              u"Quenbridge\n==========\n\nWork Order: Refret\nID: WO-NEW\nStatus: Pending\nQuantity: 1\n\n\n"
                  + summaryCreatedLine(order) + u"\n\n" + QString(40, u'-'));
}

TEST(EmailWorkOrderSummary, FullWorkOrderListsEveryBlockInOrder)
{
    TempStore store;
    FixedClock clock(kTestStart);
    auto* ann = store.context().create<QBCustomer>(QStringLiteral("Ann"), QStringLiteral("Lee"));
    ann->setEmail(QStringLiteral("ann@example.com"));
    ann->setAddress(QStringLiteral("1 Main St"));
    auto* order = store.context().create<QBWorkOrder>(QStringLiteral("Setup + strings"));
    // The printed ID takes the first eight characters in upper case, so this becomes WO-0A1B2C3D
    // and the "-4e" is left out.
    order->setServerId(QStringLiteral("0a1b2c3d-4e"));
    order->setStatus(WorkOrderStatus::Completed);
    // Five digits show that the quantity is printed without a group separator.
    order->setQuantity(12345);
    order->setCustomer(ann);
    // An empty string is a value here, not a gap: the body keeps the line "Phone: " with nothing
    // after it.
    order->setCustomerPhone(QString());
    order->setCustomerCompany(QStringLiteral("Lee & Co"));
    order->setDueDate(kTestStart.addDays(3));
    order->setDateRequested(kTestStart.addDays(-1));
    order->setWorkOrderDescription(QStringLiteral("Full setup\nand clean"));
    order->setHeaderText(QStringLiteral("90 days"));
    // A note gets a line of its own under its item; the empty note of the second item adds no
    // line.
    order->setChecklistStatus({ChecklistItem(QStringLiteral("Tune"), true, QStringLiteral("Drop D")),
                               ChecklistItem(QStringLiteral("Polish"), false, QString())});
    // Given as bridge, Action but expected as Action, bridge: the body does not follow the order
    // of this list.
    order->setCustomFieldValues({{QStringLiteral("bridge"), QStringLiteral("fixed")},
                                 {QStringLiteral("Action"), QStringLiteral("low")}});
    order->setNotes(QStringLiteral("<call first>"));
    auto* business = store.context().create<QBBusinessSettings>();
    // The accent is a separate code point, so the name has five UTF-16 units but four visible
    // characters, and the underline must be four signs long.
    business->setBusinessName(QStringLiteral("Cafe\u0301"));
    business->setPhone(QString());
    business->setWebsite(QStringLiteral("cafe.example"));

    const LocaleFormatter& formatter = LocaleFormatter::shared();
    const QStringList expected{
        QStringLiteral("Cafe\u0301"),
        QStringLiteral("===="),
        QString(),
        QStringLiteral("Work Order: Setup + strings"),
        QStringLiteral("ID: WO-0A1B2C3D"),
        QStringLiteral("Status: Completed"),
        QStringLiteral("Quantity: 12345"),
        QString(),
        QStringLiteral("Customer: Ann Lee"),
        QStringLiteral("Email: ann@example.com"),
        QStringLiteral("Phone: "),
        QStringLiteral("Company: Lee & Co"),
        QStringLiteral("Address: 1 Main St"),
        QString(),
        summaryCreatedLine(*order),
        u"Due: " + formatter.abbreviatedDate(kTestStart.addDays(3)),
        u"Requested: " + formatter.abbreviatedDate(kTestStart.addDays(-1)),
        QString(),
        QStringLiteral("Description:"),
        QStringLiteral("Full setup\nand clean"),
        QString(),
        QStringLiteral("Terms & Conditions:"),
        QStringLiteral("90 days"),
        QString(),
        QStringLiteral("Checklist:"),
        QStringLiteral("  [x] Tune"),
        QStringLiteral("       Drop D"),
        QStringLiteral("  [ ] Polish"),
        QString(),
        QStringLiteral("Custom Fields:"),
        QStringLiteral("  Action: low"),
        QStringLiteral("  bridge: fixed"),
        QString(),
        QStringLiteral("Notes:"),
        QStringLiteral("<call first>"),
        QString(),
        QString(40, u'-'),
        QStringLiteral("Phone: "),
        QStringLiteral("Web: cafe.example"),
    };
    // Each empty entry in the list becomes one blank line once joined, so adding or removing a
    // block means changing its blank line too.
    EXPECT_EQ(EmailService::buildWorkOrderBody(*order, business), expected.join(u'\n'));

    // An empty business name leaves two empty first lines; the work order's
    // own empty name wins over the linked customer's.
    business->setBusinessName(QString());
    order->setCustomerName(QString());
    const QString body = EmailService::buildWorkOrderBody(*order, business);
    // Three line breaks: the empty name, its underline of no signs, and the usual blank line after
    // the heading.
    EXPECT_TRUE(body.startsWith(u"\n\n\nWork Order: "));
    EXPECT_TRUE(body.contains(u"\nCustomer: \nEmail: "));
}

TEST(EmailWorkOrderSummary, GraphemeCountTakesUserPerceivedCharacters)
{
    // The last case joins two emoji with a zero-width joiner into one visible character; with the
    // space, "o" and "k" that makes 4, though the string has 8 UTF-16 units.
    const struct {
        const char16_t* text;
        int characters;
    } cases[] = {
        {u"", 0}, {u"Quenbridge", 10}, {u"Cafe\u0301", 4}, {u"\U0001F468\u200D\U0001F527 ok", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Graphemes::count(QString::fromUtf16(c.text)), c.characters) << QString::fromUtf16(c.text).toStdString();
}
