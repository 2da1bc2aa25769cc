/*
 * Tests PdfPartsConversion, which turns several HTML parts into one PDF, with the real renderer
 * replaced by one that prints plain text. The fixture installs that renderer through the factory,
 * writes each text to its own temporary file and collects what the conversion delivers. A list of
 * exactly one result therefore shows both the outcome and that it came only once. The PDF and the
 * folder are then checked for page order and leftovers.
 */
#include "GuiTestSupport.h"
#include "MadePdfs.h"

#include "Platform/HtmlPdfRenderer.h"
#include "Services/Printing/PdfPartsConversion.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using GuiTestSupport::waitUntil;

namespace {

// Prints a part's HTML file, plain text here, as a page showing that text;
// "slow" parts finish last, a "broken" part does not load.
class PagePerPartRenderer : public HtmlPdfRenderer {
public:
    // The text is read at once and kept for capture(), while loadFinished comes later from the
    // event loop. A file that cannot be opened gives an empty text and still counts as loaded;
    // only "broken" reports a failure.
    void load(const QUrl& file, const PdfPaper&) override
    {
        QFile source(file.toLocalFile());
        m_text = source.open(QIODevice::ReadOnly) ? QString::fromUtf8(source.readAll()) : QString();
        const bool loads = !m_text.startsWith(u"broken");
        // With 60 ms against 0 ms, "slow one" ends after "two" and "three", so joining parts in
        // the order they finish would put it last.
        QTimer::singleShot(m_text.startsWith(u"slow") ? 60ms : 0ms, this,
                           [this, loads] { Q_EMIT loadFinished(loads); });
    }
    void capture() override
    {
        QTimer::singleShot(0, this, [this] { Q_EMIT captured(MadePdfs::pages({m_text}, u"DejaVu Sans"_s)); });
    }

private:
    QString m_text;
};

class PdfPartsConversionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HtmlPdfRenderer::setFactory([] { return std::make_unique<PagePerPartRenderer>(); });
    }
    void TearDown() override { HtmlPdfRenderer::resetFactory(); }

    // What the conversion of the parts delivers, each delivery in turn.
    QList<std::optional<QString>> convert(const QStringList& texts)
    {
        std::vector<std::unique_ptr<QTemporaryFile>> sources;
        for (const QString& text : texts) {
            auto source = std::make_unique<QTemporaryFile>(folder.filePath(u"part-XXXXXX.html"_s));
            EXPECT_TRUE(source->open());
            source->write(text.toUtf8());
            // Closing writes the text out under the file's name, by which the renderer reads it;
            // the file itself stays until its QTemporaryFile is destroyed.
            source->close();
            sources.push_back(std::move(source));
        }
        auto* conversion =
            new PdfPartsConversion(std::move(sources), target(), PdfPaper{QSizeF(144, 72), {}, true}, 10s);
        QList<std::optional<QString>> results;
        QObject::connect(conversion, &PdfPartsConversion::delivered,
                         [&](const std::optional<QString>& pdf) { results.append(pdf); });
        conversion->start();
        EXPECT_TRUE(waitUntil([&] { return !results.isEmpty(); }));
        // Whatever is still under way has its chance to deliver again.
        QTest::qWait(150);
        return results;
    }
    QString target() const { return folder.filePath(u"labels.pdf"_s); }

    QTemporaryDir folder;
};

}

TEST_F(PdfPartsConversionTest, ThePartsAreMadeTogetherAndJoinedInTheirOrder)
{
    const auto results = convert({u"slow one"_s, u"two"_s, u"three"_s});
    ASSERT_EQ(results, (QList<std::optional<QString>>{target()}));
    EXPECT_EQ(MadePdfs::pageTexts(target()), (QStringList{u"slow one"_s, u"two"_s, u"three"_s}));
    // Only the joined file is left.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(PdfPartsConversionTest, OnePartIsWrittenAsItWasPrinted)
{
    ASSERT_EQ(convert({u"alone"_s}), (QList<std::optional<QString>>{target()}));
    EXPECT_EQ(MadePdfs::pageTexts(target()), QStringList{u"alone"_s});
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

// One part that fails fails the whole at once, whatever the others still do.
TEST_F(PdfPartsConversionTest, APartThatFailsFailsTheWholeOnce)
{
    // The broken part stands once before and once after a slow one. Its failure comes at 0 ms in
    // both cases, while the slow part still has its 60 ms to run and must not add a second result.
    for (const QStringList& parts : {QStringList{u"one"_s, u"broken"_s, u"slow three"_s},
                                     QStringList{u"slow one"_s, u"two"_s, u"broken"_s}}) {
        SCOPED_TRACE(parts.join(u", "_s).toStdString());
        EXPECT_EQ(convert(parts), (QList<std::optional<QString>>{std::nullopt}));
        EXPECT_FALSE(QFile::exists(target()));
    }
}
