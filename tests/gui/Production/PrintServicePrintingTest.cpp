/*
 * Checks printing from end to end: documents written to a private temporary folder and handed to
 * the desktop, HTML turned into PDF, and the buttons and panels that start either. Each test
 * redirects TMPDIR and the document opener, so no real application starts and the files can be
 * read back. Conversion tests that concern timing, naming or paper install a fake renderer through
 * the factory. Those about the look of the pages let the web engine print and examine the PDF with
 * command line tools such as pdfinfo and pdftotext. TearDown puts the process-wide settings back,
 * since the next test shares them.
 */
#include "AnsweringFileDialogs.h"
#include "FakeItemIntegration.h"
#include "GuiTestSupport.h"
#include "ProductionFixture.h"
#include "RecordingOpener.h"
#include "TempStore.h"
#include "TestPictures.h"

#include "Models/ChecklistItem.h"
#include "Models/QBBusinessSettings.h"
#include "Models/QBWorkOrder.h"
#include "Platform/DocumentOpener.h"
#include "Platform/HtmlPdfRenderer.h"
#include "Platform/PrivateTempFolder.h"
#include "Services/Printing/PdfConversion.h"
#include "Services/Printing/PrintService.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Inventory/InventoryListView.h"
#include "Views/Production/ProductionCsvMenu.h"
#include "Views/Production/ProductionView.h"
#include "Views/Shared/PdfSavePanel.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QUrl>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using GuiTestSupport::waitUntil;

// Hands out the timings by reference, so a test can shorten the limit for the whole process. An
// assignment lasts until TearDown resets it to the default values.
struct PrintServiceProbe {
    static PrintService::PdfTimings& timings() { return PrintService::pdfTimings(); }
};

namespace {

// A renderer that answers as a test tells it, after the event loop turns.
class FakeRenderer : public HtmlPdfRenderer {
public:
    // The answers are read when a timer fires, not when load() or capture() is called. Set them
    // before the renderer is moved into a factory or conversion, because the test gives up
    // ownership there.
    bool loadSucceeds = true;
    QByteArray pdf = "%PDF-1.4 fake";
    std::chrono::milliseconds loadDelay{0};
    std::chrono::milliseconds captureDelay{0};
    // Where it is written whether capture() came before the page was ready.
    bool* capturedTooEarly = nullptr;
    // Where the paper asked for is written; the renderer is gone when the test looks.
    PdfPaper* paperSeen = nullptr;

    // The paper is noted at once but the result always comes from a timer. Even a delay of zero
    // waits for the event loop, so a caller can begin waiting after load() returns.
    void load(const QUrl&, const PdfPaper& paper) override
    {
        if (paperSeen)
            *paperSeen = paper;
        // Passing this as the timer's context drops the callback if the renderer is destroyed
        // first. The test with a delay of one hour relies on that.
        QTimer::singleShot(loadDelay, this, [this] {
            // Readiness is recorded before the signal, because a listener may call capture()
            // directly from loadFinished and would otherwise be marked as too early.
            m_ready = loadSucceeds;
            Q_EMIT loadFinished(loadSucceeds);
        });
    }
    void capture() override
    {
        // The flag is written only when capture() is called. Its starting value therefore tells a
        // test whether a capture happened at all.
        if (capturedTooEarly)
            *capturedTooEarly = !m_ready;
        QTimer::singleShot(captureDelay, this, [this] { Q_EMIT captured(pdf); });
    }

private:
    bool m_ready = false;
};

// Each test prints into a temporary folder of its own, through a recording opener.
class PrintingTest : public ::testing::Test {
protected:
    // The folder has to be redirected before anything prints, because the expected paths are built
    // from this fixture's temporary folder. The earlier opener is kept so that it can be put back.
    void SetUp() override
    {
        m_previousTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp.path().toUtf8());
        m_previousOpener = DocumentOpener::replace(&opener);
    }
    void TearDown() override
    {
        // The opener is a member of this fixture, so the process must stop pointing at it before
        // the fixture is destroyed. The factory is reset too, as its lambdas may hold references
        // to locals of the finished test.
        DocumentOpener::replace(m_previousOpener);
        qputenv("TMPDIR", m_previousTmp);
        HtmlPdfRenderer::resetFactory();
        PrintServiceProbe::timings() = {};
    }

    // Conversions go through fake renderers, which note the paper asked for.
    static void useFakeRenderersSeeing(PdfPaper& paper)
    {
        HtmlPdfRenderer::setFactory([&paper] {
            auto made = std::make_unique<FakeRenderer>();
            made->paperSeen = &paper;
            return made;
        });
    }
    // The expected folder is named after the effective user id, so users sharing one temporary
    // directory get separate folders.
    QString privateFolder() const { return temp.path() + u"/quenbridge-"_s + QString::number(geteuid()); }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Returns standard output and nothing else. A tool that is not installed gives an empty
    // string, so a check that looks for text in it fails.
    static QString run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    // The pixels of a grey page picture darker than paper white outside `inside`.
    static int inkOutside(const QImage& page, const QRect& inside)
    {
        int ink = 0;
        for (int y = 0; y < page.height(); ++y) {
            for (int x = 0; x < page.width(); ++x) {
                if (!inside.contains(x, y) && qGray(page.pixel(x, y)) < 250)
                    ++ink;
            }
        }
        return ink;
    }

    QTemporaryDir temp;
    RecordingOpener opener;

private:
    QByteArray m_previousTmp;
    DocumentOpener* m_previousOpener = nullptr;
};

TEST_F(PrintingTest, DocumentsAreWrittenUnderTheirTitleIntoAPrivateFolderAndOpened)
{
    // A space becomes an underscore and a slash a hyphen, so "A/B 1" is saved as "A-B_1.html". An
    // empty title leaves just the extension.
    const std::pair<QString, QString> cases[] = {
        {u"Customer List"_s, u"Customer_List.html"_s},
        {u"A/B 1"_s, u"A-B_1.html"_s},
        {QString(), u".html"_s},
    };
    for (const auto& [title, fileName] : cases) {
        const QString html = u"<p>"_s + title + u" é</p>"_s;
        const PrintService::PrintOutcome outcome = PrintService::printHTML(html, title);
        const QString path = privateFolder() + u'/' + fileName;
        EXPECT_EQ(outcome.kind, PrintService::PrintOutcome::Kind::Opened);
        EXPECT_EQ(outcome.path, path);
        EXPECT_EQ(contents(path), html.toUtf8()) << fileName.toStdString();
        ASSERT_FALSE(opener.opened.isEmpty());
        // Taking the address out of the list leaves it empty for the next title, so an opening
        // from an earlier round cannot satisfy the check before it.
        EXPECT_EQ(opener.opened.takeLast(), QUrl::fromLocalFile(path));
    }
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(privateFolder()).constData(), &info), 0);
    // The permission bits must be exactly 0700: the owner has full access, group and others none.
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // A desktop without an application for the file leaves it saved, and says where.
    opener.accepts = false;
    const PrintService::PrintOutcome refused = PrintService::printHTML(u"<p>kept</p>"_s, u"Kept"_s);
    EXPECT_EQ(refused.kind, PrintService::PrintOutcome::Kind::SavedNotOpened);
    EXPECT_EQ(refused.path, privateFolder() + u"/Kept.html"_s);
    EXPECT_EQ(contents(refused.path), "<p>kept</p>");
}

TEST_F(PrintingTest, ADocumentThatCannotBeWrittenGoesWholeToTheClipboardAndNothingOpens)
{
    // A directory standing where the file should go makes the write fail whatever the user's
    // rights are, which a read-only folder would not do for root.
    ASSERT_TRUE(QDir().mkpath(privateFolder() + u"/Blocked.html"_s));
    const QString html = u"<h1>Whole document</h1>"_s;
    const PrintService::PrintOutcome outcome = PrintService::printHTML(html, u"Blocked"_s);
    EXPECT_EQ(outcome.kind, PrintService::PrintOutcome::Kind::CopiedToClipboard);
    EXPECT_FALSE(outcome.reason.isEmpty());
    EXPECT_TRUE(opener.opened.isEmpty());
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data && data->hasHtml());
    EXPECT_EQ(data->html(), html);
}

TEST_F(PrintingTest, AFolderUnderOurNameThatIsALinkIsNotWrittenThrough)
{
    QTemporaryDir elsewhere;
    // The private folder's name already exists as a symbolic link to another directory. The folder
    // must be refused, so the document falls back to the clipboard and nothing appears at the
    // link's target.
    ASSERT_TRUE(QFile::link(elsewhere.path(), privateFolder()));
    EXPECT_FALSE(PrivateTempFolder::path());
    EXPECT_EQ(PrintService::printHTML(u"<p>x</p>"_s, u"Linked"_s).kind,
              PrintService::PrintOutcome::Kind::CopiedToClipboard);
    EXPECT_FALSE(QFile::exists(elsewhere.filePath(u"Linked.html"_s)));
    EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(PrintingTest, AWorkOrderPdfFlowsOntoLetterPagesWithinHalfInchMargins)
{
    TempStore store;
    QBBusinessSettings business;
    business.setBusinessName(u"Marrow Repair"_s);
    business.setAddress(u"12 Bench Street"_s);
    business.setLogoData(TestPictures::encoded(300, 120, "png", Qt::black));

    // No fake factory is installed here, so both orders go through the real renderer. The brief
    // order has to fit on one page; the full one has forty steps, fields, notes and a signature to
    // force a page break.
    auto* brief = store.context().create<QBWorkOrder>(u"Brake repair"_s);
    brief->setServerId(u"1a2b3c4d-0000-4000-8000-000000000000"_s);
    brief->setChecklistStatus({ChecklistItem(u"Step 1"_s, true)});

    auto* full = store.context().create<QBWorkOrder>(u"Full service"_s);
    full->setServerId(u"5e6f7a8b-0000-4000-8000-000000000000"_s);
    full->setCustomerName(u"Ann Lee"_s);
    QList<ChecklistItem> steps;
    // Odd steps are open and even ones done, so both states are laid out, and the symbols in the
    // names exercise characters outside Latin-1.
    for (int i = 1; i <= 40; ++i)
        steps.append(ChecklistItem(u"Step %1 ☐ ☑ —"_s.arg(i), i % 2 == 0));
    full->setChecklistStatus(steps);
    full->setCustomFieldValues({{u"Frame size"_s, u"56 cm"_s}, {u"Wheel"_s, u"700c"_s}});
    full->setNotes(u"Squeal from the front left"_s);
    full->setHeaderText(u"Parts are held for thirty days"_s);
    full->setSignatureData(TestPictures::encoded(400, 100, "png", Qt::black));

    const std::optional<QString> short_ = QCoro::waitFor(PrintService::generateWorkOrderPDF(*brief, &business));
    const std::optional<QString> long_ = QCoro::waitFor(PrintService::generateWorkOrderPDF(*full, &business));
    ASSERT_TRUE(short_ && long_);
    // The number comes from the first eight characters of the server id in capitals, followed by
    // the title with its space replaced.
    EXPECT_EQ(*short_, privateFolder() + u"/WO-1A2B3C4D_Brake_repair.pdf"_s);

    // A page count of 0 stands for "not fixed": the long order must take at least two pages, but
    // how many depends on the layout.
    for (const auto& [pdf, pages] : {std::pair{*short_, 1}, std::pair{*long_, 0}}) {
        const QString info = run(u"pdfinfo"_s, {pdf});
        EXPECT_TRUE(info.contains(QRegularExpression(u"Page size:\\s+612 x 792 pts \\(letter\\)"_s)))
            << info.toStdString();
        const int pageCount = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info).captured(1).toInt();
        if (pages)
            EXPECT_EQ(pageCount, pages) << info.toStdString();
        else
            EXPECT_GE(pageCount, 2) << info.toStdString();

        // Every word, and every drawn pixel (logo and signature too), inside the
        // margins, give or take the rounding of the text's coordinates.
        const QString boxes = run(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
        // The first four groups are the word's left, top, right and bottom in points, and the
        // fifth its text, which names the culprit when a check fails.
        const QRegularExpression word(
            u"<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)<"_s);
        int words = 0;
        for (const QRegularExpressionMatch& found : word.globalMatch(boxes)) {
            ++words;
            // Half an inch is 36 points, so on a page of 612 by 792 text must lie between 36 and
            // 576 across and 36 and 756 down, with 0.01 allowed either way.
            EXPECT_GE(found.captured(1).toDouble(), 35.99) << found.captured(5).toStdString();
            EXPECT_GE(found.captured(2).toDouble(), 35.99) << found.captured(5).toStdString();
            EXPECT_LE(found.captured(3).toDouble(), 576.01) << found.captured(5).toStdString();
            EXPECT_LE(found.captured(4).toDouble(), 756.01) << found.captured(5).toStdString();
        }
        // Without this a tool that printed nothing would pass, because the loop above would have
        // had no word to check.
        EXPECT_GT(words, 10);
        const QString prefix = temp.filePath(QFileInfo(pdf).baseName());
        // At 72 dpi one pixel is one point. The pages are written as prefix-number.png, and the
        // prefix is the PDF's own name, so the two orders' pictures do not mix.
        run(u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-gray"_s, u"-png"_s, pdf, prefix});
        const QStringList pictures = QDir(temp.path()).entryList({QFileInfo(pdf).baseName() + u"-*.png"_s});
        EXPECT_EQ(pictures.size(), pageCount);
        // The rectangle runs from 35 to 576 across and 35 to 756 down, both ends included: the
        // area within the margins plus one pixel on each side for the smoothing of edges.
        for (const QString& name : pictures)
            EXPECT_EQ(inkOutside(QImage(temp.filePath(name)), QRect(35, 35, 542, 722)), 0) << name.toStdString();
    }

    const QString text = run(u"pdftotext"_s, {*long_, u"-"_s});
    // The space after "Step 1 " matters, since "Step 1" alone would also be found in "Step 10".
    // "Step 40 " shows that the list was not cut off, and the field names are expected in
    // capitals.
    for (const char* expected : {"Full service", "WO-5E6F7A8B", "Step 1 ", "Step 40 ", "FRAME SIZE", "56 cm",
                                 "WHEEL", "700c", "Squeal from the front left", "Parts are held for thirty days",
                                 "SIGNATURE"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    // The logo on the first page and the signature's picture.
    const QString images = run(u"pdfimages"_s, {u"-list"_s, *long_});
    // The list starts each row with its page number, so this counts the pictures on page 1 and
    // expects the logo alone. The signature is then recognised by its size of 400 by 100 pixels.
    EXPECT_EQ(images.count(QRegularExpression(u"\\n\\s+1\\s+\\d+ image"_s)), 1) << images.toStdString();
    EXPECT_EQ(images.count(QRegularExpression(u" image\\s+400\\s+100 "_s)), 1) << images.toStdString();
}

TEST_F(PrintingTest, APdfIsNamedWithoutCharactersOtherSystemsRefuse)
{
    PdfPaper paper;
    useFakeRenderersSeeing(paper);
    TempStore store;
    auto* order = store.context().create<QBWorkOrder>(u"Fix: <a> & \"b\"?\\|*\t1/2"_s);
    order->setServerId(u"1a2b3c4d-0000-4000-8000-000000000000"_s);
    const std::optional<QString> pdf = QCoro::waitFor(PrintService::generateWorkOrderPDF(*order, nullptr));
    ASSERT_TRUE(pdf);
    // Each refused character, the tab included, becomes one hyphen and each space an underscore,
    // while the ampersand stays. The six hyphens after b stand for the quote, question mark,
    // backslash, bar, asterisk and tab.
    EXPECT_EQ(QFileInfo(*pdf).fileName(), u"WO-1A2B3C4D_Fix-_-a-_&_-b------1-2.pdf"_s);
    // Sizes are in points: a Letter sheet with margins of half an inch on every side. The plain
    // generatePDF() call tested further down asks for the same sheet without margins and with the
    // flag off.
    EXPECT_EQ(paper, (PdfPaper{QSizeF(612, 792), QMarginsF(36, 36, 36, 36), true}));
}

TEST_F(PrintingTest, TwoNewWorkOrdersWithoutABackendAreToldApartOnTheirSheetsAndInTheirPdfNames)
{
    PdfPaper paper;
    useFakeRenderersSeeing(paper);
    TempStore store;
    // Same title on purpose, and no server id: only the locally given number can keep the second
    // PDF from taking the first one's file name.
    auto* first = store.context().create<QBWorkOrder>(u"Battery replacement"_s);
    auto* second = store.context().create<QBWorkOrder>(u"Battery replacement"_s);
    ASSERT_TRUE(store.context().save().ok());
    QStringList names;
    for (const QBWorkOrder* order : {first, second}) {
        // The sheet must carry the same number as the file name, so that a printed page can be
        // matched to its PDF and to the order on screen.
        EXPECT_TRUE(PrintService::brandedWorkOrderReportHTML(*order, nullptr).contains(order->displayId()));
        const std::optional<QString> pdf = QCoro::waitFor(PrintService::generateWorkOrderPDF(*order, nullptr));
        ASSERT_TRUE(pdf);
        names.append(QFileInfo(*pdf).fileName());
    }
    EXPECT_EQ(names, (QStringList{u"WO-L0001_Battery_replacement.pdf"_s, u"WO-L0002_Battery_replacement.pdf"_s}));
    // The server's number once cloud sync gives one.
    second->setServerId(u"5e6f7a8b-0000-4000-8000-000000000000"_s);
    EXPECT_EQ(second->displayId(), u"WO-5E6F7A8B"_s);
}

TEST_F(PrintingTest, TheConversionCapturesAsSoonAsThePageIsReadyAndWritesTheCapture)
{
    PdfPaper paper;
    // Starts as true, so finding false afterwards proves both that capture() was called and that
    // the page was ready by then.
    bool capturedTooEarly = true;
    HtmlPdfRenderer::setFactory([&] {
        auto made = std::make_unique<FakeRenderer>();
        made->paperSeen = &paper;
        made->loadDelay = 50ms;
        made->capturedTooEarly = &capturedTooEarly;
        return made;
    });
    const std::optional<QString> pdf =
        QCoro::waitFor(PrintService::generatePDF(u"<p>x</p>"_s, u"Job / 1"_s, QSizeF(612, 792)));
    EXPECT_FALSE(capturedTooEarly);
    ASSERT_TRUE(pdf);
    EXPECT_EQ(*pdf, privateFolder() + u"/Job_-_1.pdf"_s);
    // The fake's bytes must arrive in the file unchanged, which shows that the conversion writes
    // the capture and nothing of its own.
    EXPECT_EQ(contents(*pdf), QByteArray("%PDF-1.4 fake"));
    EXPECT_EQ(paper, (PdfPaper{QSizeF(612, 792), QMarginsF(), false}));
}

TEST_F(PrintingTest, APageThatIsNeverReadyFailsAtTheTimeLimit)
{
    PrintServiceProbe::timings() = {100ms};
    // Starts as false here, the other way round from the test above: the page never becomes ready,
    // so any call to capture() would set it to true.
    bool captured = false;
    HtmlPdfRenderer::setFactory([&] {
        auto made = std::make_unique<FakeRenderer>();
        // The load takes far longer than the limit of 100 ms, so the time limit is what ends the
        // wait, and it must leave no file behind.
        made->loadDelay = 1h;
        made->capturedTooEarly = &captured;
        return made;
    });
    EXPECT_FALSE(QCoro::waitFor(PrintService::generatePDF(u"<p>x</p>"_s, u"Never"_s, QSizeF(612, 792))));
    EXPECT_FALSE(captured);
    EXPECT_FALSE(QFile::exists(privateFolder() + u"/Never.pdf"_s));
}

TEST_F(PrintingTest, AWebFontIsInThePdfOnceTheWebEnginePrintsIt)
{
    // A bold face for text of normal weight: only the page's own font can have put it there.
    QFile font(u"/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf"_s);
    ASSERT_TRUE(font.open(QIODevice::ReadOnly));
    // The font travels inside the page as a data address, so nothing is fetched. The monospace
    // fallback would put a different name into the PDF's font list if printing did not wait for
    // the face.
    const QString html = u"<style>@font-face { font-family: 'Shop Face'; src: url(data:font/ttf;base64,"_s
        + QString::fromLatin1(font.readAll().toBase64())
        + u"); } p { font-family: 'Shop Face', monospace; }</style><p>Printed in its own face</p>"_s;
    const std::optional<QString> pdf = QCoro::waitFor(PrintService::generatePDF(html, u"Face"_s, QSizeF(612, 792)));
    ASSERT_TRUE(pdf);
    EXPECT_TRUE(run(u"pdffonts"_s, {*pdf}).contains(u"DejaVuSerif-Bold"_s));
    EXPECT_TRUE(run(u"pdftotext"_s, {*pdf, u"-"_s}).contains(u"Printed in its own face"_s));
}

// Raster and vector pictures as the documents embed them (logos, signatures,
// barcodes): each is drawn in full, not left out or waited on for ever.
TEST_F(PrintingTest, PicturesAreDrawnInThePdfOnceTheWebEnginePrintsIt)
{
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='200' height='100'>"
                           "<rect width='200' height='100' fill='black'/></svg>";
    for (const auto& [type, picture] : {std::pair{u"image/png"_s, TestPictures::encoded(200, 100, "png", Qt::black)},
                                        std::pair{u"image/jpeg"_s, TestPictures::encoded(200, 100, "jpg", Qt::black)},
                                        std::pair{u"image/svg+xml"_s, svg}}) {
        SCOPED_TRACE(type.toStdString());
        // Without a body margin and with a fixed size in CSS pixels, the three formats cover the
        // same area, so one threshold fits them all.
        const QString html = u"<body style='margin:0'><img style='width:200px;height:100px' src='data:"_s + type
            + u";base64,"_s + QString::fromLatin1(picture.toBase64()) + u"'></body>"_s;
        const std::optional<QString> pdf =
            QCoro::waitFor(PrintService::generatePDF(html, u"Picture"_s, QSizeF(612, 792)));
        ASSERT_TRUE(pdf);
        const QString prefix = temp.filePath(u"picture"_s);
        // The single file option writes picture.png without a page number, and each format
        // overwrites the one before.
        run(u"pdftoppm"_s, {u"-r"_s, u"72"_s, u"-gray"_s, u"-singlefile"_s, u"-png"_s, *pdf, prefix});
        // 200 by 100 CSS pixels are 150 by 75 points, a pixel each at 72 dpi.
        EXPECT_GE(inkOutside(QImage(prefix + u".png"_s), QRect()), 150 * 75 * 95 / 100);
    }
}

TEST_F(PrintingTest, ALoadFailureThenTheTimeOutDeliverNoPdfOnce)
{
    auto renderer = std::make_unique<FakeRenderer>();
    renderer->loadSucceeds = false;
    auto source = std::make_unique<QTemporaryFile>();
    ASSERT_TRUE(source->open());
    const QString target = temp.filePath(u"never.pdf"_s);
    // Built directly, without PrintService, so that the test can choose the limit and watch the
    // delivered signal. The renderer and the source file are moved in, so the fake is configured
    // beforehand.
    auto* conversion = new PdfConversion(std::move(renderer), std::move(source), target, PdfPaper{QSizeF(612, 792), {}, false}, 40ms);
    // A list of optionals keeps two cases apart: an empty list means no answer yet, an empty
    // optional means an answer without a PDF. Its size also shows a repeated delivery.
    QList<std::optional<QString>> results;
    QObject::connect(conversion, &PdfConversion::delivered, [&](std::optional<QString> pdf) { results.append(pdf); });
    conversion->start();
    ASSERT_TRUE(waitUntil([&] { return !results.isEmpty(); }));
    ASSERT_EQ(results.size(), 1);
    EXPECT_FALSE(results.first());
    EXPECT_FALSE(QFile::exists(target));
}

TEST_F(PrintingTest, ACaptureAfterTheTimeOutStillWritesItsFileButTheCallerHasNoPdf)
{
    auto renderer = std::make_unique<FakeRenderer>();
    // The capture comes 80 ms after it is asked for, well past the limit of 30 ms, so the caller
    // has been answered before the PDF's bytes exist.
    renderer->captureDelay = 80ms;
    auto source = std::make_unique<QTemporaryFile>();
    ASSERT_TRUE(source->open());
    const QString target = temp.filePath(u"late.pdf"_s);
    auto* conversion = new PdfConversion(std::move(renderer), std::move(source), target, PdfPaper{QSizeF(612, 792), {}, false}, 30ms);
    QList<std::optional<QString>> results;
    QObject::connect(conversion, &PdfConversion::delivered, [&](std::optional<QString> pdf) { results.append(pdf); });
    conversion->start();
    // Waits for both events, because the answer comes first and the file later. The late file must
    // not lead to a second delivery or change the first, which stays without a PDF.
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(target) && !results.isEmpty(); }));
    ASSERT_EQ(results.size(), 1);
    EXPECT_FALSE(results.first());
}

TEST_F(PrintingTest, SavingACopyReplacesAChosenFileAndSaysWhenItCannot)
{
    const QString source = temp.filePath(u"WO-NEW_Job.pdf"_s);
    QFile made(source);
    ASSERT_TRUE(made.open(QIODevice::WriteOnly) && made.write("%PDF-new") > 0);
    // Closing flushes the buffered bytes; the panel reads this file by its path and needs to find
    // it complete.
    made.close();
    const QString existing = temp.filePath(u"saved.pdf"_s);
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("%PDF-old") > 0);
    old.close();

    AnsweringFileDialogs dialogs;
    ToastManager toasts;
    dialogs.answer = existing;
    PdfSavePanel::savePDF(source, nullptr, dialogs, toasts);
    EXPECT_EQ(dialogs.suggestedNames, QStringList{u"WO-NEW_Job.pdf"_s});
    EXPECT_EQ(contents(existing), QByteArray("%PDF-new"));
    // Success is silent: the chosen file's contents are replaced and no toast appears. The
    // suggested name is the source's own file name, without its folder.
    EXPECT_FALSE(toasts.currentToast());

    dialogs.answer = temp.filePath(u"missing/folder/saved.pdf"_s);
    PdfSavePanel::savePDF(source, nullptr, dialogs, toasts);
    ASSERT_TRUE(toasts.currentToast());
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s));

    // An empty answer is a cancelled dialog. The previously saved copy must then stay as it is.
    dialogs.answer.reset();
    const QByteArray before = contents(existing);
    PdfSavePanel::savePDF(source, nullptr, dialogs, toasts);
    EXPECT_EQ(contents(existing), before);
}

TEST_F(PrintingTest, TheInventoryAndProductionPrintButtonsOpenTheirReports)
{
    ProductionFixture fixture;
    QBInventoryItem* amp = fixture.item(u"Amp"_s, u"AMP"_s);
    fixture.unit(amp, u"SN-1"_s);
    ASSERT_TRUE(fixture.context().save());

    ToastManager toasts;
    SyncManager manager;
    FakeItemIntegration integration;
    InventoryListView inventory(fixture.context(), nullptr,
                                InventoryFormServices{&toasts, &manager, integration.integration()});
    inventory.show();
    inventory.printAction()->trigger();
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened.last(), QUrl::fromLocalFile(privateFolder() + u"/Inventory_Report.html"_s));
    EXPECT_TRUE(contents(privateFolder() + u"/Inventory_Report.html"_s).contains("<td>Amp</td>"));

    ProductionView production(fixture.context(), IntegrationService::shared(), toasts);
    production.show();
    // An item has to be selected first, since the report lists the units of the current table; its
    // name goes into the title while the file name stays the same.
    production.model().setSelectedItem(amp);
    production.csvMenu()->printAction()->trigger();
    ASSERT_EQ(opener.opened.size(), 2);
    EXPECT_EQ(opener.opened.last(), QUrl::fromLocalFile(privateFolder() + u"/Production_Report.html"_s));
    const QByteArray report = contents(privateFolder() + u"/Production_Report.html"_s);
    EXPECT_TRUE(report.contains("<title>Production Report - Amp</title>"));
    EXPECT_TRUE(report.contains("SN-1"));
}

}
