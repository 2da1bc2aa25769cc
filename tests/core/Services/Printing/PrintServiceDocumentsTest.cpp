#include "Models/QBBusinessSettings.h"
#include "Models/QBCustomer.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Decimal.h"
#include "Platform/FixedClock.h"
#include "Platform/LocaleFormatter.h"
#include "Services/Printing/PrintService.h"

#include "BarcodeReader.h"
#include "DefaultLocale.h"
#include "TempStore.h"

#include <gtest/gtest.h>

#include <QImage>

// Reaches the frames and builders that only the documents themselves use.
struct PrintServiceProbe {
    static QString esc(const std::optional<QString>& value) { return PrintService::esc(value); }
    static QString stylesheet() { return PrintService::stylesheet(); }
    static QString plain(const QString& title, const QString& content)
    {
        return PrintService::htmlDocument(title, content);
    }
    static QString branded(const QString& title, const QString& content, const QBBusinessSettings* business)
    {
        return PrintService::brandedHTMLDocument(title, content, business);
    }
    static QString workOrderBody(const QBWorkOrder& order) { return PrintService::workOrderReportContent(order); }
    static std::optional<QString> barcode(const QString& text) { return PrintService::generateBarcodeBase64(text); }
};

namespace {

using DocumentsProbe = PrintServiceProbe;

const QDateTime kDocumentsNow(QDate(2025, 6, 5), QTime(15, 41), Qt::LocalTime);

QString linesOf(const QString& html, int first, int last)
{
    return html.split(u'\n').mid(first - 1, last - first + 1).join(u'\n');
}

std::unique_ptr<QBLabelTemplate> documentLabelSize(const char* widthInches, const char* heightInches)
{
    return std::make_unique<QBLabelTemplate>(QStringLiteral("Tag"), *Decimal::fromString(QString::fromLatin1(widthInches)),
                                             *Decimal::fromString(QString::fromLatin1(heightInches)), false);
}

class PrintServiceDocuments : public ::testing::Test {
protected:
    DefaultLocale locale{QStringLiteral("en_US")};
    FixedClock clock{kDocumentsNow};
    TempStore store;

    QString generated() const { return LocaleFormatter::shared().longDateShortTime(Clock::now()); }
    QBWorkOrder* workOrder(const QString& title = QStringLiteral("Brake repair"))
    {
        return store.context().create<QBWorkOrder>(title);
    }
};

TEST_F(PrintServiceDocuments, EscapingReplacesTheFiveCharactersAmpersandFirstAndDashesWhatIsEmpty)
{
    const std::pair<std::optional<QString>, QString> cases[] = {
        {QStringLiteral("a<b>&\"c'd"), QStringLiteral("a&lt;b&gt;&amp;&quot;c&#39;d")},
        {QStringLiteral("&lt;"), QStringLiteral("&amp;lt;")},
        {QStringLiteral("line\nbreak"), QStringLiteral("line\nbreak")},
        {QString(), QStringLiteral("—")},
        {std::nullopt, QStringLiteral("—")},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(DocumentsProbe::esc(value), expected) << value.value_or(QStringLiteral("(absent)")).toStdString();
}

TEST_F(PrintServiceDocuments, TheStylesheetHasItsTwentyThreeRulesIn1670Bytes)
{
    const QString css = DocumentsProbe::stylesheet();
    EXPECT_EQ(css.toUtf8().size(), 1670);
    EXPECT_EQ(css.count(u'\n'), 22);
    EXPECT_TRUE(css.startsWith(QStringLiteral("    body { font-family: -apple-system")));
    EXPECT_TRUE(css.endsWith(QStringLiteral("    @media print { body { padding: 0; } }")));
}

TEST_F(PrintServiceDocuments, ThePlainFrameWrapsContentUnchangedUnderTheEscapedTitle)
{
    const QString html = DocumentsProbe::plain(QStringLiteral("A & B"), QStringLiteral("<p>kept</p>"));
    EXPECT_EQ(html,
              QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>A &amp; B</title>\n"
                             "<style>")
                  + DocumentsProbe::stylesheet()
                  + QStringLiteral("</style>\n</head>\n<body>\n<h1>A &amp; B</h1>\n<div class=\"subtitle\">Generated ")
                  + generated() + QStringLiteral("</div>\n<p>kept</p>\n</body>\n</html>"));
    EXPECT_TRUE(generated().startsWith(QStringLiteral("June 5, 2025 at 3:41"))) << generated().toStdString();
}

TEST_F(PrintServiceDocuments, EmptyTitlesShowTheDashInBothFrames)
{
    for (const QString& html : {DocumentsProbe::plain(QString(), QString()), DocumentsProbe::branded(QString(), QString(), nullptr)}) {
        EXPECT_TRUE(html.contains(QStringLiteral("<title>—</title>")));
        EXPECT_TRUE(html.contains(QStringLiteral("<h1>—</h1>")));
    }
}

TEST_F(PrintServiceDocuments, TheBrandedFrameHasTheLetterPageAndABrandingBlockOnlyWithAProfile)
{
    const QString bare = DocumentsProbe::branded(QStringLiteral("Job"), QString(), nullptr);
    EXPECT_TRUE(bare.contains(QStringLiteral("<style>\n    @page { size: letter; margin: 0.5in; }\n        body {")));
    EXPECT_TRUE(bare.contains(QStringLiteral("</style>\n</head>\n<body>\n\n<h1>Job</h1>")));

    QBBusinessSettings emailOnly;
    emailOnly.setBusinessName(QStringLiteral("Fix & Co"));
    emailOnly.setEmail(QStringLiteral("shop@example.com"));
    emailOnly.setPhone(QString());
    EXPECT_TRUE(DocumentsProbe::branded(QStringLiteral("Job"), QString(), &emailOnly)
                    .contains(QStringLiteral("<body>\n<div class=\"branding\">\n    \n    <div>\n"
                                             "        <div class=\"branding-name\">Fix &amp; Co</div>\n"
                                             "        <div class=\"branding-details\">shop@example.com</div>\n"
                                             "    </div>\n</div>\n<h1>Job</h1>")));

    QBBusinessSettings full;
    full.setBusinessName(QString());
    full.setAddress(QStringLiteral("1 Main St"));
    full.setPhone(QStringLiteral("555"));
    full.setEmail(QStringLiteral("a@b.c"));
    full.setWebsite(QStringLiteral("shop.example"));
    full.setLogoData(QByteArray());
    const QString html = DocumentsProbe::branded(QStringLiteral("Job"), QString(), &full);
    EXPECT_TRUE(html.contains(QStringLiteral("<img class='branding-logo' src='data:image/png;base64,' />")));
    EXPECT_TRUE(html.contains(QStringLiteral("<div class=\"branding-name\">—</div>")));
    EXPECT_TRUE(html.contains(QStringLiteral(
        "<div class=\"branding-details\">1 Main St<br>555 | a@b.c<br>shop.example</div>")));
}

TEST_F(PrintServiceDocuments, ANewWorkOrderShowsItsHeadDatesAndABlankSignatureLine)
{
    QBWorkOrder* order = workOrder();
    order->setQuantity(-2);
    order->setCreatedAt(kDocumentsNow);
    const QString body = DocumentsProbe::workOrderBody(*order);
    EXPECT_TRUE(body.startsWith(QStringLiteral(
        "<div class=\"section\">\n    <div class=\"grid\">\n        <div class=\"grid-item\"><div class=\"field-label\">"
        "ID</div><div class=\"field-value mono\">WO-NEW</div></div>\n        <div class=\"grid-item\">"
        "<div class=\"field-label\">Status</div><div class=\"field-value\">Pending</div></div>\n"
        "        <div class=\"grid-item\"><div class=\"field-label\">Quantity</div><div class=\"field-value mono\">-2"
        "</div></div>\n    </div>\n</div><h2>Dates</h2>")));
    EXPECT_TRUE(body.contains(QStringLiteral("<div class=\"field-label\">Created</div><div class=\"field-value\">")
                              + LocaleFormatter::shared().abbreviatedDateShortTime(kDocumentsNow)));
    EXPECT_FALSE(body.contains(QStringLiteral("<h2>Customer</h2>")));
    EXPECT_TRUE(body.endsWith(QStringLiteral(
        "<div class=\"divider\"></div><div style='margin-top:40px'><div style='border-bottom:1px solid #333;"
        "width:300px;margin-bottom:4px'></div><div class='field-label'>Signature</div></div>")));

    order->setSignatureData(QByteArray());
    EXPECT_TRUE(DocumentsProbe::workOrderBody(*order).endsWith(QStringLiteral(
        "<div style='margin-top:20px'><img src='data:image/png;base64,' style='height:80px;width:auto;display:block;"
        "margin-bottom:4px' /><div class='field-label'>Signature</div></div>")));
}

TEST_F(PrintServiceDocuments, TheCustomerSectionPrefersTheWorkOrdersOwnFieldsEvenWhenEmpty)
{
    auto* customer = store.context().create<QBCustomer>(QStringLiteral("Ann"), QStringLiteral("Lee"));
    customer->setPhone(QStringLiteral("555-0100"));
    customer->setCompany(QStringLiteral("Lee Ltd"));
    customer->setAddress(QStringLiteral("2 Side St"));
    customer->setEmail(QStringLiteral("ann@example.com"));
    QBWorkOrder* order = workOrder();
    order->setCustomer(customer);
    order->setCustomerPhone(QString());
    order->setCustomerAddress(QString());
    const QString body = DocumentsProbe::workOrderBody(*order);
    EXPECT_TRUE(body.contains(QStringLiteral(
        "<h2>Customer</h2><div class=\"grid\"><div class=\"grid-item\"><div class=\"field-label\">Name</div>"
        "<div class=\"field-value\">—</div></div><div class=\"grid-item\"><div class=\"field-label\">Email</div>"
        "<div class=\"field-value\">—</div></div><div class=\"grid-item\"><div class=\"field-label\">Phone</div>"
        "<div class=\"field-value\">—</div></div><div class=\"grid-item\"><div class=\"field-label\">Company</div>"
        "<div class=\"field-value\">Lee Ltd</div></div></div><h2>Dates</h2>")));

    QBWorkOrder* walkIn = workOrder();
    walkIn->setCustomerName(QString());
    EXPECT_TRUE(DocumentsProbe::workOrderBody(*walkIn).contains(QStringLiteral(
        "<div class=\"field-label\">Email</div><div class=\"field-value\">—</div></div></div><h2>Dates</h2>")));
}

TEST_F(PrintServiceDocuments, TheAddressKeepsItsLines)
{
    QBWorkOrder* order = workOrder();
    order->setCustomerName(QStringLiteral("Ann"));
    order->setCustomerAddress(QStringLiteral("1 Main St\r\nSpringfield <IL>\n62701"));
    EXPECT_TRUE(DocumentsProbe::workOrderBody(*order).contains(QStringLiteral(
        "<div class=\"field-label\">Address</div><div class=\"field-value\">1 Main St<br>Springfield &lt;IL&gt;<br>62701</div>")));
}

TEST_F(PrintServiceDocuments, ChecklistCustomFieldsNotesAndTermsAreEscapedAndOrdered)
{
    QBWorkOrder* order = workOrder();
    order->setChecklistStatus({ChecklistItem(QStringLiteral("Bleed <brakes>"), true, QStringLiteral("front")),
                               ChecklistItem(QString(), false, QString())});
    order->setCustomFieldValues({{QStringLiteral("b"), QStringLiteral("2")},
                                 {QStringLiteral("A"), QString()},
                                 {QStringLiteral("a"), QStringLiteral("x&y")}});
    order->setNotes(QStringLiteral("<script>alert(1)</script>"));
    order->setHeaderText(QStringLiteral("Paid on pickup"));
    const QString body = DocumentsProbe::workOrderBody(*order);
    EXPECT_TRUE(body.contains(QStringLiteral(
        "<h2>Checklist</h2><div>&#9745; Bleed &lt;brakes&gt; <em style='color:#888'>- front</em></div>"
        "<div>&#9744; —</div><h2>Custom Fields</h2><table>"
        "<tr><td class=\"field-label\">A</td><td>—</td></tr>"
        "<tr><td class=\"field-label\">a</td><td>x&amp;y</td></tr>"
        "<tr><td class=\"field-label\">b</td><td>2</td></tr></table>"
        "<h2>Notes</h2><p>&lt;script&gt;alert(1)&lt;/script&gt;</p>"
        "<div class=\"divider\"></div><div style='font-style:italic;color:#666'>Paid on pickup</div>")));
}

TEST_F(PrintServiceDocuments, ASmallTagHasTheLabelsPageAShortBarcodeAndNoDescription)
{
    QBWorkOrder* order = workOrder(QStringLiteral("Brake <repair>"));
    order->setWorkOrderDescription(QStringLiteral("Pads"));
    const auto size = documentLabelSize("2.25", "1.25");
    const QString html = PrintService::workOrderTagHTML(*order, *size);
    EXPECT_EQ(linesOf(html, 1, 6),
              QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<style>\n    @page { size: 162.0pt 90.0pt; margin: 3pt; }\n"
                             "    body { font-family: -apple-system, sans-serif; margin: 0; padding: 3pt; "
                             "width: 156.0pt; height: 84.0pt; overflow: hidden; display: flex; "
                             "flex-direction: column; }"));
    EXPECT_EQ(linesOf(html, 11, 11), QStringLiteral("    .barcode { height: 20pt; width: auto; margin-top: 2pt; }"));
    EXPECT_EQ(linesOf(html, 16, 20), QStringLiteral("    <div class=\"id\">WO-NEW</div>\n"
                                                    "    <div class=\"title\">Brake &lt;repair&gt;</div>\n    \n    \n"
                                                    "    <div class=\"spacer\"></div>"));
    EXPECT_TRUE(linesOf(html, 21, 23).startsWith(QStringLiteral("    <img class=\"barcode\" src=\"data:image/png;base64,")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("\" />\n</body>\n</html>")));
    EXPECT_EQ(html.count(u'\n'), 22);
}

TEST_F(PrintServiceDocuments, ATallTagCutsItsDescriptionByCharactersBeforeEscaping)
{
    auto* customer = store.context().create<QBCustomer>(QStringLiteral("Ann"), QStringLiteral("Lee"));
    customer->setPhone(QStringLiteral("555-0100"));
    QBWorkOrder* order = workOrder();
    order->setCustomer(customer);
    order->setCustomerCompany(QStringLiteral("Lee & Co"));
    order->setDueDate(kDocumentsNow);
    const auto exactly120 = documentLabelSize("4", "1.6666666666666666666666666666666666667");
    const auto tall = documentLabelSize("4", "1.6736111111111111111111111111111111111");
    ASSERT_EQ(tall->heightPoints(), 120.5);

    const QString accented = QStringLiteral("e\u0301");
    const QString sixtyOne = QString(u'&').repeated(56) + accented.repeated(5);
    order->setWorkOrderDescription(sixtyOne);
    EXPECT_FALSE(PrintService::workOrderTagHTML(*order, *exactly120).contains(QStringLiteral("margin-top:1pt")));
    const QString html = PrintService::workOrderTagHTML(*order, *tall);
    EXPECT_EQ(linesOf(html, 11, 11), QStringLiteral("    .barcode { height: 28pt; width: auto; margin-top: 2pt; }"));
    EXPECT_EQ(linesOf(html, 18, 19),
              QStringLiteral("    <div class=\"meta\">555-0100</div><div class=\"meta\">Lee &amp; Co</div>\n"
                             "    <div class=\"meta\">Due: Jun 5, 2025</div><div class=\"meta\" style=\"margin-top:1pt\">")
                  + QStringLiteral("&amp;").repeated(56) + accented + QStringLiteral("...</div>"))
        << linesOf(html, 18, 19).toStdString();

    const QString sixty = QString(u'x').repeated(55) + accented.repeated(5);
    order->setWorkOrderDescription(sixty);
    EXPECT_TRUE(PrintService::workOrderTagHTML(*order, *tall).contains(sixty + QStringLiteral("</div>")));
}

TEST_F(PrintServiceDocuments, TheTagBarcodeReadsBackAsTheIdentityAndIsLeftOutWhenItCannotBeDrawn)
{
    const std::optional<QString> image = DocumentsProbe::barcode(QStringLiteral("WO-1A2B3C4D"));
    ASSERT_TRUE(image);
    const QByteArray png = QByteArray::fromBase64(image->toLatin1());
    EXPECT_EQ(QImage::fromData(png, "PNG").height(), 64);
    EXPECT_EQ(BarcodeReader::decoded(QImage::fromData(png, "PNG"), 20), QStringLiteral("WO-1A2B3C4D"));
    EXPECT_FALSE(DocumentsProbe::barcode(QStringLiteral("WO-Ünï")));
}

}
