/*
 * Checks that joining several PDFs gives one document with the pages in order and their resources
 * intact, and that bad input is refused. The parts are made on the fly, joined in memory and
 * written to a temporary folder, because the pdffonts and pdfimages tools that inspect the result
 * work on files.
 */
#include "MadePdfs.h"

#include "Platform/PdfJoiner.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// The local QFile flushes and closes as the function returns, so the bytes are on disk by the time
// a caller uses the path. The caller must keep the folder alive, since its destructor removes the
// file.
QString writtenTo(const QTemporaryDir& folder, const QByteArray& pdf)
{
    const QString path = folder.filePath(u"joined.pdf"_s);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(pdf);
    return path;
}

}

// Pages come out in the parts' order, each with its own fonts and pictures.
TEST(PdfJoiner, ThePartsPagesFollowInOrderWithTheirFontsAndPictures)
{
    // Each part uses a different face, and only the first and third carry pictures, so a font or
    // picture lost or moved between parts shows up below.
    const QList<QByteArray> parts{
        MadePdfs::pages({u"First one"_s, u"First two"_s}, u"DejaVu Serif"_s, true),
        MadePdfs::pages({u"Second one"_s}, u"DejaVu Sans Mono"_s),
        MadePdfs::pages({u"Third one"_s, u"Third two"_s}, u"DejaVu Sans"_s, true),
    };
    const Result<QByteArray> joined = PdfJoiner::join(parts);
    ASSERT_TRUE(joined) << joined.error().message.toStdString();
    QTemporaryDir folder;
    const QString path = writtenTo(folder, joined.value());

    EXPECT_EQ(MadePdfs::pageTexts(path),
              (QStringList{u"First one"_s, u"First two"_s, u"Second one"_s, u"Third one"_s, u"Third two"_s}));
    const QString fonts = MadePdfs::run(u"pdffonts"_s, {path});
    for (const QString& face : {u"DejaVuSerif"_s, u"DejaVuSansMono"_s, u"DejaVuSans"_s})
        EXPECT_TRUE(fonts.contains(face)) << face.toStdString();
    // One picture on each page of the first and third parts, none on the second's.
    const QStringList pictures = MadePdfs::run(u"pdfimages"_s, {u"-list"_s, path}).split(u'\n', Qt::SkipEmptyParts);
    QList<int> picturePages;
    // The list opens with a heading and a ruled line, which mid(2) skips; the first column of the
    // rest is the page number. Pages 1 and 2 come from the first part, 3 from the second, 4 and 5
    // from the third, hence 1, 2, 4, 5.
    for (const QString& line : pictures.mid(2))
        picturePages.append(line.split(u' ', Qt::SkipEmptyParts).first().toInt());
    EXPECT_EQ(picturePages, (QList<int>{1, 2, 4, 5}));
}

TEST(PdfJoiner, APartThatIsNotASoundPdfFailsTheJoin)
{
    const QByteArray sound = MadePdfs::pages({u"Sound"_s}, u"DejaVu Sans"_s);
    // A truncated file, plain text and no bytes at all each stand between two sound parts, so a
    // join that only looked at the first or last part would not pass.
    for (const QByteArray& broken : {sound.left(sound.size() / 2), QByteArray("not a PDF"), QByteArray()}) {
        const Result<QByteArray> joined = PdfJoiner::join({sound, broken, sound});
        ASSERT_FALSE(joined);
        EXPECT_FALSE(joined.error().message.isEmpty());
    }
    // With no parts there is no document to make, which counts as a failure rather than an empty
    // success.
    EXPECT_FALSE(PdfJoiner::join({}));
}
