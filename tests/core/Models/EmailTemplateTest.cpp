/*
 * Checks the built-in email templates, the merge fields they contain and how their stored texts
 * are read back. Each template is built from its function, which decides its key, names, subject
 * and body, while delivery and format start out the same for all four. Raw texts are matched
 * exactly: a template's delivery and format fall back to a default when the text is unknown,
 * whereas the enum tables give no value. The last test stores two templates for one function,
 * which the store allows.
 */
#include "TempStore.h"

#include "Models/EmailMergeField.h"
#include "Models/QBEmailTemplate.h"
#include "Platform/FixedClock.h"

#include <gtest/gtest.h>

namespace {

// QString::size() counts UTF-16 units, so a character outside the basic plane counts twice there
// and once here.
qsizetype codePoints(const QString& text)
{
    return text.toUcs4().size();
}

}

TEST(EmailTemplate, DefaultTemplatesComeInFunctionOrderWithTheirBuiltInTexts)
{
    const QDateTime start = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    FixedClock clock(start);
    struct Expected {
        const char16_t* key;
        const char16_t* name;
        const char16_t* description;
        bool automatic;
        const char16_t* subject;
        // Holds for both UTF-16 units and code points, so a body with a surrogate pair would fail
        // one of the two checks.
        qsizetype bodyLength;
        // The automatic templates for creation and status changes end with the business email; the
        // other two add the website line after it.
        const char16_t* bodyEnd;
    };
    const Expected expected[] = {
        {u"workOrderEmail", u"Manual Email", u"Sent when you tap the email button on a work order", false,
         u"{{wo_title}} - {{wo_id}}", 321, u"\n{{business_email}}\n{{business_website}}"},
        {u"workOrderCreated", u"Work Order Created",
         u"Sent automatically when a new work order is saved with a customer email", true,
         u"Work Order Created: {{wo_title}} - {{wo_id}}", 280, u"\n{{business_email}}"},
        {u"statusUpdate", u"Status Update", u"Sent automatically when a work order status changes", true,
         u"Status Update: {{wo_title}} - {{wo_status}}", 211, u"\n{{business_email}}"},
        {u"completionNotification", u"Completion Notification",
         u"Sent automatically when a work order is marked as completed", true,
         u"Completed: {{wo_title}} - {{wo_id}}", 287, u"\n{{business_email}}\n{{business_website}}"},
    };
    // The caller owns the returned templates. They belong to no context, so they are not stored
    // until someone adds them.
    const auto templates = QBEmailTemplate::defaultTemplates();
    // Must stop the test on a mismatch, as the loop indexes the four expected entries by the same
    // number.
    ASSERT_EQ(templates.size(), 4u);
    for (size_t i = 0; i < templates.size(); ++i) {
        const QBEmailTemplate& t = *templates[i];
        const Expected& e = expected[i];
        SCOPED_TRACE(QString::fromUtf16(e.key).toStdString());
        EXPECT_EQ(t.functionKey(), QStringView(e.key));
        EXPECT_EQ(t.displayName(), QStringView(e.name));
        EXPECT_EQ(t.functionDescription(), QStringView(e.description));
        EXPECT_EQ(t.isAutoTrigger(), e.automatic);
        EXPECT_EQ(t.subjectTemplate(), QStringView(e.subject));
        EXPECT_EQ(t.bodyTemplate().size(), e.bodyLength);
        EXPECT_EQ(codePoints(t.bodyTemplate()), e.bodyLength);
        EXPECT_TRUE(t.bodyTemplate().startsWith(u"Hi {{customer_name}},\n\n"));
        EXPECT_TRUE(t.bodyTemplate().endsWith(QStringView(e.bodyEnd)));
        EXPECT_TRUE(t.isEnabled());
        EXPECT_TRUE(t.attachPDF());
        EXPECT_FALSE(t.isCustomized());
        EXPECT_EQ(t.deliveryMethod(), EmailDeliveryMethod::Mailto);
        EXPECT_EQ(t.contentFormat(), EmailContentFormat::Html);
        EXPECT_EQ(t.syncStatusRaw(), u"created");
        EXPECT_EQ(t.createdAt(), start);
        EXPECT_EQ(t.updatedAt(), start);
        EXPECT_EQ(t.lastModifiedLocally(), start);
        EXPECT_FALSE(t.modelContext());
    }
    // The status update is the shortest body, and the work order description is not part of it.
    EXPECT_FALSE(templates[2]->bodyTemplate().contains(u"{{wo_description}}"));
    // The first set is still alive, so the same address could only mean a shared object. Each call
    // builds new templates, and editing one set leaves the next untouched.
    EXPECT_NE(QBEmailTemplate::defaultTemplates()[0].get(), templates[0].get());
}

// Compares one body in full, since the table above covers only the length, the start and the end.
// For two of the others it is enough to find the sentence or line that sets them apart.
TEST(EmailTemplate, StatusUpdateBodyIsExact)
{
    const QBEmailTemplate t(EmailFunction::StatusUpdate);
    EXPECT_EQ(t.bodyTemplate(), QStringLiteral("Hi {{customer_name}},\n\nYour work order status has been updated:\n\n"
                                               "Work Order: {{wo_title}}\nID: {{wo_id}}\nNew Status: {{wo_status}}\n\n"
                                               "{{wo_notes}}\n\nThank you,\n{{business_name}}\n{{business_phone}}\n"
                                               "{{business_email}}"));
    const QBEmailTemplate created(EmailFunction::WorkOrderCreated);
    EXPECT_TRUE(created.bodyTemplate().contains(u"\n\nWe'll keep you updated on the progress.\n\n"));
    const QBEmailTemplate done(EmailFunction::CompletionNotification);
    EXPECT_TRUE(done.bodyTemplate().contains(u"\nStatus: Completed\n"));
}

TEST(EmailTemplate, KindsReadUnknownStoredTextAsTheFirstCase)
{
    QBEmailTemplate t(EmailFunction::WorkOrderEmail);
    // Neither text is a known kind: "email" names no delivery method, and "HTML" differs from the
    // stored form by case alone. The getters answer with Mailto and Html instead of failing.
    t.setDeliveryMethodRaw(QStringLiteral("email"));
    t.setContentFormatRaw(QStringLiteral("HTML"));
    EXPECT_EQ(t.deliveryMethod(), EmailDeliveryMethod::Mailto);
    EXPECT_EQ(t.contentFormat(), EmailContentFormat::Html);
    // Known texts that are not the fallback show that the getters really read the field.
    t.setDeliveryMethodRaw(QStringLiteral("resend"));
    t.setContentFormatRaw(QStringLiteral("plain"));
    EXPECT_EQ(t.deliveryMethod(), EmailDeliveryMethod::Resend);
    EXPECT_EQ(t.contentFormat(), EmailContentFormat::Plain);

    EXPECT_EQ(kEmailFunctions.fromRaw(u"statusUpdate"), EmailFunction::StatusUpdate);
    // The enum table has no fallback. A wrong case gives nullopt, so its callers have to handle a
    // key that is not known.
    EXPECT_EQ(kEmailFunctions.fromRaw(u"statusupdate"), std::nullopt);
    EXPECT_EQ(kEmailFunctions.fromRaw(u"WORKORDEREMAIL"), std::nullopt);
}

TEST(EmailTemplate, MergeFieldsAreNineteenKeysWithTheirDisplayNames)
{
    const QList<EmailMergeField> all = kEmailMergeFields.allCases();
    // Adding a merge field changes this count, and a field placed at either end also changes the
    // keys checked next.
    ASSERT_EQ(all.size(), 19);
    EXPECT_EQ(kEmailMergeFields.raw(all.first()), u"business_name");
    EXPECT_EQ(kEmailMergeFields.raw(all.last()), u"wo_header_text");
    EXPECT_EQ(kEmailMergeFields.fromRaw(u"wo_header_text"), EmailMergeField::WoHeaderText);
    // Display names cannot be derived from the key: wo_header_text is shown as "WO Terms/Header".
    EXPECT_EQ(EmailMergeFields::displayName(EmailMergeField::WoHeaderText), u"WO Terms/Header");
    EXPECT_EQ(EmailMergeFields::displayName(EmailMergeField::WoCustomFields), u"WO Custom Fields");
    EXPECT_EQ(EmailMergeFields::displayName(EmailMergeField::BusinessWebsite), u"Business Website");
    // Raw keys are bare. The braces belong to the token put into a template, so they must be taken
    // off before a lookup: {{wo_id}} is looked up as wo_id.
    EXPECT_EQ(kEmailMergeFields.fromRaw(u"{{wo_id}}"), std::nullopt);
    EXPECT_EQ(EmailMergeFields::token(EmailMergeField::WoId), u"{{wo_id}}");
}

// The function key is not unique in the store, so code that looks up a template by key must be
// ready for more than one.
TEST(EmailTemplate, DuplicateFunctionKeysAreBothStoredAndNotSyncable)
{
    TempStore store;
    store.context().create<QBEmailTemplate>(EmailFunction::StatusUpdate);
    auto* second = store.context().create<QBEmailTemplate>(EmailFunction::StatusUpdate);
    // Gives the two records a difference to check after loading. The check compares them only with
    // each other, so it does not depend on the order of the fetch.
    second->setIsEnabled(false);
    ASSERT_TRUE(store.context().save().ok());
    store.reopen();
    auto all = store.context().fetch<QBEmailTemplate>().value();
    ASSERT_EQ(all.size(), 2);
    EXPECT_EQ(all.at(0)->functionKey(), all.at(1)->functionKey());
    EXPECT_NE(all.at(0)->isEnabled(), all.at(1)->isEnabled());
    // Having the tracking columns does not make an entity syncable; the two are separate
    // properties.
    EXPECT_TRUE(QBEmailTemplate::entity().hasChangeTracking());
    EXPECT_FALSE(QBEmailTemplate::entity().isSyncable());
}
