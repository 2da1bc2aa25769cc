/*
 * Checks what a web page to PDF conversion reports when the shared web pages are released beneath
 * it, and that converting works again afterwards. For each stage a new renderer is brought to that
 * point, its signals are collected in lists, and the release is made while Qt's log is captured.
 * The signals are checked straight after the release, with no event loop in between, so the
 * failure has to arrive during the release call itself.
 */
#include "GuiTestSupport.h"

#include "Platform/HtmlPdfRenderer.h"
#include "Platform/WebEnginePages.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

using namespace Qt::StringLiterals;
using GuiTestSupport::waitUntil;

namespace {

// Every message Qt logs while it lives.
class LoggedMessages {
public:
    LoggedMessages()
    {
        // The target is set before the handler is installed, because a message may arrive as soon
        // as the handler is in place and record() uses the pointer unchecked.
        s_current = this;
        m_previous = qInstallMessageHandler(&LoggedMessages::record);
    }
    ~LoggedMessages()
    {
        // Handing logging back first means no message can reach record() after the pointer is
        // cleared.
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    LoggedMessages(const LoggedMessages&) = delete;
    LoggedMessages& operator=(const LoggedMessages&) = delete;

    QStringList messages;

private:
    // Qt takes a plain function pointer as its handler, so this is static and finds the living
    // object through s_current. That allows one such object at a time.
    static void record(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        s_current->messages.append(message);
    }

    static inline LoggedMessages* s_current = nullptr;
    QtMessageHandler m_previous = nullptr;
};

// The pages go as they do at quit, with the conversion at each of its stages.
TEST(WebEnginePdfRenderer, ReleasingThePagesAtQuitFailsAConversionUnderWayOnceAndAtOnce)
{
    QTemporaryDir folder;
    const QString source = folder.filePath(u"page.html"_s);
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("<h1>Brake repair</h1>") > 0);
    file.close();
    const PdfPaper paper{QSizeF(612, 792), QMarginsF(36, 36, 36, 36), true};

    enum class Stage { Loading, Loaded, Printing };
    for (const Stage stage : {Stage::Loading, Stage::Loaded, Stage::Printing}) {
        std::unique_ptr<HtmlPdfRenderer> renderer = HtmlPdfRenderer::make();
        // Lists rather than flags, so that a signal sent twice shows as a second entry and fails
        // the comparison.
        QList<bool> loads;
        QList<QByteArray> captures;
        QObject::connect(renderer.get(), &HtmlPdfRenderer::loadFinished, [&](bool ok) { loads.append(ok); });
        QObject::connect(renderer.get(), &HtmlPdfRenderer::captured,
                         [&](const QByteArray& pdf) { captures.append(pdf); });
        renderer->load(QUrl::fromLocalFile(source), paper);
        if (stage != Stage::Loading) {
            ASSERT_TRUE(waitUntil([&] { return !loads.isEmpty(); }));
            ASSERT_EQ(loads, QList<bool>{true});
            // The successful load is forgotten here, so anything in the list after the release is
            // a second, unwanted report.
            loads.clear();
        }
        if (stage == Stage::Printing)
            renderer->capture();

        LoggedMessages logged;
        WebEnginePages::release();
        // Qt WebEngine logs this phrase when a profile is released while a page still uses it, so
        // its absence shows that the pages went before their profile.
        EXPECT_TRUE(logged.messages.filter(u"Expect troubles"_s).isEmpty()) << logged.messages.join(u'\n').toStdString();
        // The failure comes through the signal still owed: loadFinished(false) while loading, or
        // an empty capture once loaded. After loading that holds even when capture() was not yet
        // called.
        if (stage == Stage::Loading) {
            EXPECT_EQ(loads, QList<bool>{false});
            EXPECT_TRUE(captures.isEmpty());
        } else {
            EXPECT_TRUE(loads.isEmpty());
            EXPECT_EQ(captures, QList<QByteArray>{QByteArray()});
        }
    }

    // Later conversions start afresh.
    std::unique_ptr<HtmlPdfRenderer> renderer = HtmlPdfRenderer::make();
    QByteArray pdf;
    // Capturing starts from the load signal, because there is nothing to print until the page has
    // loaded. waitUntil() then waits until the PDF arrives.
    QObject::connect(renderer.get(), &HtmlPdfRenderer::loadFinished, [&](bool ok) {
        if (ok)
            renderer->capture();
    });
    QObject::connect(renderer.get(), &HtmlPdfRenderer::captured, [&](const QByteArray& made) { pdf = made; });
    renderer->load(QUrl::fromLocalFile(source), paper);
    EXPECT_TRUE(waitUntil([&] { return pdf.startsWith("%PDF-"); }));
}

}
