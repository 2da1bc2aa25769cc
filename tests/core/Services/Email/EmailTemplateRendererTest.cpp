/*
 * Checks the e-mail template renderer from the outside: how merge fields are gathered from a work
 * order, customer and business profile, how they replace placeholders, and how the result becomes
 * an HTML document or plain text. Helpers in the unnamed namespace build records full of markup
 * characters, so that missing or doubled escaping shows up as a text difference. One test runs the
 * whole path against a stored document, while the rest call single stages with small inputs and
 * exact expected strings. Records are created in a TempStore local to each test, which has to stay
 * in scope while the returned raw pointers are used.
 */
#include "DefaultLocale.h"
#include "TempStore.h"
#include "TestTimes.h"

#include "Models/EmailMergeField.h"
#include "Models/QBBusinessSettings.h"
#include "Models/QBCustomer.h"
#include "Models/QBEmailTemplate.h"
#include "Models/QBWorkOrder.h"
#include "Platform/FixedClock.h"
#include "Platform/LocaleFormatter.h"
#include "Services/Email/EmailTemplateRenderer.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

namespace Renderer = EmailTemplateRenderer;

// Turns an enum case into the string under which the field maps store it, so the loops over
// allCases() can look up each field.
QString mergeRendererKey(EmailMergeField field)
{
    return kEmailMergeFields.raw(field);
}

// Reads a stored expected document as UTF-8. QUENBRIDGE_TEST_DATA has to be a string literal,
// since it is joined to "/" at compile time.
QString goldenText(const char* name)
{
    QFile file(QStringLiteral(QUENBRIDGE_TEST_DATA "/") + QString::fromUtf8(name));
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. If opening fails, the failure is recorded with the file name and the caller
    // compares against an empty string.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

// The ampersand in the name is deliberate test data: it must come out as &amp; in an HTML header
// and stay as it is in the field map. Callers that need a missing contact detail clear it
// afterwards.
QBBusinessSettings* shopProfile(ModelContext& context)
{
    auto* business = context.create<QBBusinessSettings>();
    business->setBusinessName(QStringLiteral("A & B Repairs"));
    business->setPhone(QStringLiteral("555-0100"));
    business->setEmail(QStringLiteral("shop@example.com"));
    business->setWebsite(QStringLiteral("example.com"));
    return business;
}

// A job whose customer wrote markup, with both structured fields filled.
QBWorkOrder* markupWorkOrder(ModelContext& context)
{
    auto* order = context.create<QBWorkOrder>(QStringLiteral("Fret & Setup"));
    // Gives the order the number WO-ABCDEF12: the id is upper-cased and nothing from the hyphen on
    // is kept. An order without a server id shows WO-NEW instead.
    order->setServerId(QStringLiteral("abcdef12-3456"));
    order->setStatus(WorkOrderStatus::InProgress);
    order->setQuantity(2);
    order->setCustomerName(QStringLiteral("Ann <b>&</b>"));
    order->setNotes(QStringLiteral("Call \"before\" 5 o'clock"));
    // One open item without a note and one finished item whose note starts with a markup
    // character, so both item shapes and their escaping are covered.
    order->setChecklistStatus({ChecklistItem(QStringLiteral("A&B")),
                               ChecklistItem(QStringLiteral("Tune"), true, QStringLiteral("<1"))});
    order->setCustomFieldValues({{QStringLiteral("model"), QStringLiteral("S-200")},
                                 {QStringLiteral("Colour"), QStringLiteral("Red & Black")}});
    return order;
}

// Leaves the content format untouched, so callers depend on a new template defaulting to HTML. A
// test that wants plain text has to switch the format itself.
std::unique_ptr<QBEmailTemplate> htmlTemplate(const QString& subject, const QString& body)
{
    auto emailTemplate = std::make_unique<QBEmailTemplate>(EmailFunction::WorkOrderEmail);
    emailTemplate->setSubjectTemplate(subject);
    emailTemplate->setBodyTemplate(body);
    return emailTemplate;
}

// What stands between the header's heading tags and inside the footer.
std::pair<QString, QString> headerAndFooter(const QString& document)
{
    // The offset 4 is the length of <h1>, and the 20 below is the length of the footer's opening
    // tag. Both must change along with the markup. A missing marker makes indexOf return -1 and
    // the slice meaningless, so the document must contain all of them.
    const qsizetype titleStart = document.indexOf(u"<h1>") + 4;
    const qsizetype footerStart = document.indexOf(u"<div class=\"footer\">") + 20;
    return {document.mid(titleStart, document.indexOf(u"</h1>") - titleStart),
            document.mid(footerStart, document.indexOf(u"</div>\n</body>") - footerStart)};
}

}

// Runs render() from template to finished document. The templates carry outer blank space, a run
// of five newlines and a description placeholder that the work order never fills, so trimming,
// collapsing and empty values all affect the result. The subject keeps its bare ampersand because
// it is not HTML.
TEST(EmailTemplateRenderer, HtmlMessageMatchesTheGoldenDocument)
{
    TempStore store;
    FixedClock clock(kTestStart);
    QBBusinessSettings* business = shopProfile(store.context());
    QBWorkOrder* order = markupWorkOrder(store.context());
    const auto emailTemplate =
        htmlTemplate(QStringLiteral("  {{wo_title}} - {{wo_id}}\n"),
                     QStringLiteral("\n\nHi {{customer_name}},\n\n{{wo_title}} ({{wo_id}}) is {{wo_status}}, "
                                    "quantity {{wo_quantity}}.\n{{wo_checklist}}\n{{wo_custom_fields}}\n\n\n\n\n"
                                    "{{wo_notes}}{{wo_description}}\n\nThank you,\n{{business_name}}\n\n"));

    const auto [subject, body] = Renderer::render(*emailTemplate, *order, business);
    EXPECT_EQ(subject, u"Fret & Setup - WO-ABCDEF12");
    EXPECT_EQ(body, goldenText("EmailDocument.html"));
}

// Pins the fallbacks around the body: without a business name the heading shows the escaped
// subject, and absent contact details leave neither text nor a stray separator in the footer.
TEST(EmailTemplateRenderer, HeaderAndFooterFollowTheProfile)
{
    TempStore store;
    auto* websiteOnly = store.context().create<QBBusinessSettings>();
    websiteOnly->setWebsite(QStringLiteral("shop.example"));
    websiteOnly->setBusinessName(QString());
    websiteOnly->setPhone(QString());
    auto* named = shopProfile(store.context());
    // With the e-mail gone, two parts remain, phone and website, so exactly one bullet is expected
    // between them.
    named->setEmail(QString());

    // One profile variant with the exact text expected inside the heading and the footer. A null
    // business stands for having no profile at all.
    struct Case {
        const char* name;
        const QBBusinessSettings* business;
        const char16_t* header;
        const char16_t* footer;
    };
    const Case cases[] = {
        {"no profile", nullptr, u"Tom &amp; Jo", u"\n\n"},
        {"website only, no name", websiteOnly, u"Tom &amp; Jo",
         u"\n<a href=\"https://shop.example\">shop.example</a>\n"},
        {"empty e-mail left out", named, u"A &amp; B Repairs",
         u"\n555-0100 &bull; <a href=\"https://example.com\">example.com</a>\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString document = Renderer::wrapInHTMLDocument(QStringLiteral("Tom & Jo"), QStringLiteral("a\nb"),
                                                              c.business);
        const auto [header, footer] = headerAndFooter(document);
        EXPECT_EQ(header, QStringView(c.header));
        EXPECT_EQ(footer, QStringView(c.footer));
        EXPECT_TRUE(document.contains(u"<div class=\"content\">\na<br>b\n</div>"));
        EXPECT_TRUE(document.endsWith(u"</html>"));
    }
}

TEST(EmailTemplateRenderer, AWebsiteIsLinkedOnlyOverHttpOrHttps)
{
    TempStore store;
    auto* profile = store.context().create<QBBusinessSettings>();
    const std::pair<QString, QString> cases[] = {
        {u"shop.example"_s, u"<a href=\"https://shop.example\">shop.example</a>"_s},
        {u" shop.example:8080/a?b=1&c=2 "_s,
         u"<a href=\"https://shop.example:8080/a?b=1&amp;c=2\">shop.example:8080/a?b=1&amp;c=2</a>"_s},
        {u"http://shop.example"_s, u"<a href=\"http://shop.example\">http://shop.example</a>"_s},
        {u"HTTPS://Shop.Example"_s, u"<a href=\"HTTPS://Shop.Example\">HTTPS://Shop.Example</a>"_s},
        {u"javascript:alert(1)"_s, u"javascript:alert(1)"_s},
        {u"JavaScript:alert(\"x\")"_s, u"JavaScript:alert(&quot;x&quot;)"_s},
        {u"data:text/html,<b>hi</b>"_s, u"data:text/html,&lt;b&gt;hi&lt;/b&gt;"_s},
        {u"java\tscript:alert(1)"_s, u"<a href=\"https://java\tscript:alert(1)\">java\tscript:alert(1)</a>"_s},
    };
    for (const auto& [website, footer] : cases) {
        profile->setWebsite(website);
        const QString document = Renderer::wrapInHTMLDocument(u"S"_s, u"b"_s, profile);
        // The footer must be exactly the website between two newlines, so the profile may not
        // contribute a phone or e-mail part here.
        EXPECT_EQ(headerAndFooter(document).second, u'\n' + footer + u'\n') << website.toStdString();
    }
}

// The third item has an empty note, which must add no line break or note element. The expected
// HTML contains no newlines, which matters because newlines in a body are later turned into <br>.
// In plain text a note goes on its own line, indented by five spaces.
TEST(EmailTemplateRenderer, ChecklistsEscapeTheirTextsOnlyInHtml)
{
    const QList<ChecklistItem> checklist{ChecklistItem(QStringLiteral("A&B")),
                                         ChecklistItem(QStringLiteral("Tune"), true, QStringLiteral("<1")),
                                         ChecklistItem(QStringLiteral("Clean"), false, QString())};
    EXPECT_EQ(Renderer::renderChecklistHTML(checklist),
              u"<ul style=\"list-style: none; padding-left: 0;\"><li style=\"\">☐ A&amp;B</li>"
              u"<li style=\"color: #888; text-decoration: line-through;\">☑ Tune<br>"
              u"<em style=\"color: #888; font-size: 0.9em;\">&lt;1</em></li><li style=\"\">☐ Clean</li></ul>");
    EXPECT_EQ(Renderer::renderChecklistPlain(checklist), u"[ ] A&B\n[x] Tune\n     <1\n[ ] Clean");
    EXPECT_EQ(Renderer::renderChecklistHTML({}), QString());
    EXPECT_EQ(Renderer::renderChecklistPlain({}), QString());
}

// The order comes from QMap, which sorts keys by character code: C is 0x43 and m is 0x6D, so
// Colour precedes model although it was inserted second. Apostrophes stay unescaped in the HTML
// form.
TEST(EmailTemplateRenderer, CustomFieldsListCapitalsFirstAndEscapeOnlyInHtml)
{
    const QMap<QString, QString> values{{QStringLiteral("model"), QStringLiteral("S<2>")},
                                        {QStringLiteral("Colour"), QStringLiteral("\"Red\" & 'Black'")}};
    EXPECT_EQ(Renderer::renderCustomFieldsHTML(values),
              u"<table style=\"border-collapse: collapse;\"><tr><td style=\"padding: 2px 8px 2px 0; "
              u"font-weight: bold;\">Colour:</td><td style=\"padding: 2px 0;\">&quot;Red&quot; &amp; 'Black'"
              u"</td></tr><tr><td style=\"padding: 2px 8px 2px 0; font-weight: bold;\">model:</td>"
              u"<td style=\"padding: 2px 0;\">S&lt;2&gt;</td></tr></table>");
    EXPECT_EQ(Renderer::renderCustomFieldsPlain(values), u"Colour: \"Red\" & 'Black'\nmodel: S<2>");
    EXPECT_EQ(Renderer::renderCustomFieldsHTML({}), QString());
    EXPECT_EQ(Renderer::renderCustomFieldsPlain({}), QString());
}

// Pins the substitution rules. Keys in the map match literally, even one with a space and
// capitals. An unknown placeholder vanishes if it consists of lower-case letters and underscores,
// while one with capitals, spaces, digits, a newline or nothing inside stays as text. Inserted
// values are not scanned again, so a customer name that looks like a placeholder is printed as is.
TEST(EmailTemplateRenderer, SubstitutionTakesEachPlaceholderOnceFromLeftToRight)
{
    const Renderer::MergeFields fields{{QStringLiteral("customer_name"), QStringLiteral("{{business_email}}")},
                                       {QStringLiteral("business_email"), QStringLiteral("shop@example.com")},
                                       {QStringLiteral("wo_id"), QStringLiteral("WO-1")},
                                       {QStringLiteral("wo_notes"), QString()},
                                       {QStringLiteral("Custom Key"), QStringLiteral("kept")}};
    struct Case {
        const char16_t* text;
        const char16_t* expected;
    };
    // The row with empty notes shows why collapsing must follow substitution: the template has
    // runs of two and three newlines, which join into five once wo_notes disappears, and then
    // shrink to two. Trimming also covers tabs and the no-break space. In the triple-brace row the
    // match starts at the second brace, leaving one brace on each side.
    const Case cases[] = {
        {u"one\n\n\n\n\ntwo", u"one\n\ntwo"},
        {u"a {{no_such_key}}b {{no_key\n}}", u"a b {{no_key\n}}"},
        {u"{{Customer_Name}} {{wo id}} {{ wo_id }} {{wo2}} {{}}", u"{{Customer_Name}} {{wo id}} {{ wo_id }} {{wo2}} {{}}"},
        {u"{{customer_name}} / {{business_email}}", u"{{business_email}} / shop@example.com"},
        {u"{{{wo_id}}}{{wo_id}}", u"{WO-1}WO-1"},
        {u"{{Custom Key}}", u"kept"},
        {u"\n \n\u00a0Hi {{wo_id}}\n\n{{wo_notes}}\n\n\nBye\t\n\n", u"Hi WO-1\n\nBye"},
        {u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString());
        EXPECT_EQ(Renderer::applyMergeFields(QString::fromUtf16(c.text), fields), QStringView(c.expected));
    }
}

// Separates template markup from merged values: the <p> tags written in the template survive,
// while the customer's own tags are escaped in the HTML body. The five newlines first shrink to
// two and then become two <br> tags. With no profile the heading repeats the subject, this time
// escaped.
TEST(EmailTemplateRenderer, HtmlBodyEscapesMergeValuesWhileSubjectAndPlainKeepThem)
{
    TempStore store;
    QBWorkOrder* order = markupWorkOrder(store.context());
    const auto emailTemplate = htmlTemplate(QStringLiteral("{{customer_name}}"),
                                                 QStringLiteral("<p>{{customer_name}}</p>\n\n\n\n\n{{wo_notes}}"));

    const auto html = Renderer::render(*emailTemplate, *order, nullptr);
    EXPECT_EQ(html.subject, u"Ann <b>&</b>");
    EXPECT_TRUE(html.body.contains(u"<div class=\"content\">\n<p>Ann &lt;b&gt;&amp;&lt;/b&gt;</p><br><br>"
                                   u"Call &quot;before&quot; 5 o'clock\n</div>"))
        << html.body.toStdString();
    EXPECT_TRUE(html.body.contains(u"<h1>Ann &lt;b&gt;&amp;&lt;/b&gt;</h1>"));

    // Reuses the same template and order, so the differences below come from the format alone: no
    // document around the body, no escaping, and newlines kept.
    emailTemplate->setContentFormatRaw(QStringLiteral("plain"));
    const auto plain = Renderer::render(*emailTemplate, *order, nullptr);
    EXPECT_EQ(plain.subject, u"Ann <b>&</b>");
    EXPECT_EQ(plain.body, u"<p>Ann <b>&</b></p>\n\nCall \"before\" 5 o'clock");

    // The format is still plain here, so an empty body template gives an empty body.
    emailTemplate->setBodyTemplate(QString());
    EXPECT_EQ(Renderer::render(*emailTemplate, *order, nullptr).body, QString());
}

// Pins where each value comes from and which source wins. Details stored on the order take
// precedence over the linked customer: the phone is 555-0999 from the order, while the e-mail,
// which the order does not set, comes from Ann's record.
TEST(EmailTemplateRenderer, MergeFieldsComeFromWorkOrderCustomerAndProfile)
{
    TempStore store;
    // The AM/PM check further down needs a locale with a twelve-hour clock.
    DefaultLocale english(QStringLiteral("en_US"));
    auto* ann = store.context().create<QBCustomer>(QStringLiteral("Ann"), QStringLiteral("Lee"));
    ann->setEmail(QStringLiteral("ann@example.com"));
    ann->setPhone(QStringLiteral("555-0111"));
    auto* order = store.context().create<QBWorkOrder>(QStringLiteral("Refret"));
    order->setCustomer(ann);
    order->setQuantity(-3);
    // An empty name is not the same as an unset one. The empty string counts as the order's own
    // value and hides the customer's name; the std::nullopt set later lets "Ann Lee" through.
    order->setCustomerName(QString());
    order->setCustomerPhone(QStringLiteral("555-0999"));
    const QDateTime due = kTestStart.addDays(2);
    order->setDueDate(due);

    const LocaleFormatter& formatter = LocaleFormatter::shared();
    auto fields = Renderer::buildMergeFields(*order, nullptr, EmailContentFormat::Plain);
    // Equal size plus the presence of every key proves that the map holds exactly the known
    // fields, even when there is no profile. These checks come before the lookups because [] on a
    // non-const Qt map inserts a missing key with an empty value, which would hide its absence.
    EXPECT_EQ(fields.size(), kEmailMergeFields.allCases().size());
    for (const EmailMergeField field : kEmailMergeFields.allCases())
        EXPECT_TRUE(fields.contains(mergeRendererKey(field))) << mergeRendererKey(field).toStdString();
    EXPECT_EQ(fields[QStringLiteral("customer_name")], QString());
    EXPECT_EQ(fields[QStringLiteral("customer_email")], u"ann@example.com");
    EXPECT_EQ(fields[QStringLiteral("customer_phone")], u"555-0999");
    EXPECT_EQ(fields[QStringLiteral("customer_company")], QString());
    EXPECT_EQ(fields[QStringLiteral("business_name")], QString());
    EXPECT_EQ(fields[QStringLiteral("wo_id")], u"WO-NEW");
    EXPECT_EQ(fields[QStringLiteral("wo_status")], u"Pending");
    EXPECT_EQ(fields[QStringLiteral("wo_quantity")], u"-3");
    EXPECT_EQ(fields[QStringLiteral("wo_due_date")], formatter.abbreviatedDate(due));
    EXPECT_EQ(fields[QStringLiteral("wo_created_date")], formatter.abbreviatedDateShortTime(order->createdAt()));
    // The creation time is not pinned in this test, so either half of the day is accepted.
    EXPECT_TRUE(fields[QStringLiteral("wo_created_date")].contains(u"PM") ||
                fields[QStringLiteral("wo_created_date")].contains(u"AM"));
    EXPECT_EQ(fields[QStringLiteral("wo_checklist")], QString());
    EXPECT_EQ(fields[QStringLiteral("wo_custom_fields")], QString());

    order->setCustomerName(std::nullopt);
    order->setDueDate(std::nullopt);
    fields = Renderer::buildMergeFields(*order, shopProfile(store.context()), EmailContentFormat::Html);
    EXPECT_EQ(fields[QStringLiteral("customer_name")], u"Ann Lee");
    EXPECT_EQ(fields[QStringLiteral("wo_due_date")], QString());
    // The ampersand is still bare although the HTML format was requested: building the map does
    // not escape ordinary text, so that has to happen when the values go into a body.
    EXPECT_EQ(fields[QStringLiteral("business_name")], u"A & B Repairs");
    EXPECT_EQ(fields[QStringLiteral("business_website")], u"example.com");
}

// Sample data must leave no field blank in either format, or a placeholder would seem to vanish
// when the samples are merged.
TEST(EmailTemplateRenderer, SampleFieldsFillEveryKeyInTheFormatsMarkup)
{
    for (const EmailContentFormat format : kEmailContentFormats.allCases()) {
        const Renderer::MergeFields sample = Renderer::sampleMergeFields(format);
        // Two calls must agree, so samples may not depend on the current time; the dates checked
        // below are fixed texts.
        EXPECT_EQ(sample, Renderer::sampleMergeFields(format));
        EXPECT_EQ(sample.size(), kEmailMergeFields.allCases().size());
        for (const EmailMergeField field : kEmailMergeFields.allCases())
            EXPECT_FALSE(sample.value(mergeRendererKey(field)).isEmpty()) << mergeRendererKey(field).toStdString();
        EXPECT_EQ(sample[QStringLiteral("wo_id")], u"WO-001234");
        EXPECT_EQ(sample[QStringLiteral("wo_due_date")], u"Apr 1, 2026");
        EXPECT_EQ(sample[QStringLiteral("wo_created_date")], u"Mar 24, 2026, 10:30 AM");
        EXPECT_TRUE(sample[QStringLiteral("wo_title")].contains(u'&'));
        EXPECT_FALSE(sample[QStringLiteral("business_website")].contains(u"://"));
    }
    const auto html = Renderer::sampleMergeFields(EmailContentFormat::Html);
    // A bare <ul> is expected here, whereas renderChecklistHTML writes a style attribute on it, so
    // the sample markup is not the same as that function's output.
    EXPECT_TRUE(html[QStringLiteral("wo_checklist")].startsWith(u"<ul><li>☑ "));
    EXPECT_TRUE(html[QStringLiteral("wo_custom_fields")].startsWith(u"<table><tr><td><strong>Guitar Model:</strong>"));
    const auto plain = Renderer::sampleMergeFields(EmailContentFormat::Plain);
    // Two newlines mean three lines of checklist text.
    EXPECT_EQ(plain[QStringLiteral("wo_checklist")].count(u'\n'), 2);
    EXPECT_TRUE(plain[QStringLiteral("wo_checklist")].startsWith(u"[x] "));
    EXPECT_TRUE(plain[QStringLiteral("wo_custom_fields")].startsWith(u"Guitar Model: "));
    EXPECT_TRUE(plain[QStringLiteral("wo_custom_fields")].contains(u"\nSerial: "));
}
