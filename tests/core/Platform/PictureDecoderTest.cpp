/*
 * Checks which bytes are decoded as a picture and what comes out when one is shrunk. Test pictures
 * are made in memory or, for HEIC, through a temporary folder, then passed to decode or to
 * resizeImageData with a width limit. Resized bytes are decoded again, so the size is read from
 * the real result.
 */
#include "Platform/PictureDecoder.h"

#include "TestPictures.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

QSize decodedSize(const QByteArray& bytes)
{
    const auto image = PictureDecoder::decode(bytes);
    return image ? image->size() : QSize();
}

bool isPng(const QByteArray& bytes)
{
    // Compares the eight-byte PNG signature, so the format is judged by the bytes themselves.
    return bytes.startsWith("\x89PNG\r\n\x1a\n");
}

}

TEST(PictureDecoderTest, ReadsPngJpegAndHeic)
{
    QTemporaryDir folder;
    const QByteArray heic = TestPictures::heic(folder.path(), 1024, 768);
    ASSERT_FALSE(heic.isEmpty()) << "libheif here cannot encode HEVC";

    EXPECT_EQ(decodedSize(TestPictures::encoded(30, 20, "png")), QSize(30, 20));
    EXPECT_EQ(decodedSize(TestPictures::encoded(30, 20, "jpg")), QSize(30, 20));
    const auto image = PictureDecoder::decode(heic);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), QSize(1024, 768));
    // Lossy, but the colour it was made with.
    const QColor middle = image->pixelColor(512, 384);
    // HEVC shifts colours slightly, so each channel may be off by 8; swapped channels would still
    // fail.
    EXPECT_NEAR(middle.red(), 40, 8);
    EXPECT_NEAR(middle.green(), 120, 8);
    EXPECT_NEAR(middle.blue(), 200, 8);
}

TEST(PictureDecoderTest, RefusesWhatIsNoPicture)
{
    QTemporaryDir folder;
    const QByteArray heic = TestPictures::heic(folder.path(), 64, 48);
    ASSERT_FALSE(heic.isEmpty());
    const QByteArray png = TestPictures::encoded(30, 20, "png");

    // Cut-off files begin with a valid header, so recognising the format is not enough: the
    // picture data has to be complete too.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("not a picture at all"), png.left(40), heic.left(heic.size() / 2), heic.left(16)}) {
        EXPECT_FALSE(PictureDecoder::decode(bytes)) << bytes.size();
        EXPECT_FALSE(PictureDecoder::resizeImageData(bytes, 512)) << bytes.size();
    }
}

TEST(PictureDecoderTest, KeepsPicturesNoWiderThanTheLimitByteForByte)
{
    // Only the width counts: 512x900 stays as it is at a limit of 512 although it is taller.
    for (const auto& [width, height, format] : {std::tuple{300, 300, "jpg"}, std::tuple{512, 300, "jpg"},
                                                std::tuple{512, 900, "png"}, std::tuple{1, 1, "png"}}) {
        const QByteArray bytes = TestPictures::encoded(width, height, format);
        EXPECT_EQ(PictureDecoder::resizeImageData(bytes, 512), bytes) << width << "x" << height << format;
    }
}

TEST(PictureDecoderTest, ScalesWiderPicturesToPngOfTheLimitRoundingTheHeight)
{
    struct Case {
        int width, height;
        const char* format;
        double maxWidth;
        QSize expected;
    };
    // Height follows the width's scale and is rounded: 1001 * 0.512 = 512.512 gives 513, 333 *
    // 0.512 = 170.496 gives 170. For 5000x2 the result would round to 0, so it is held at 1.
    for (const Case& c : {Case{2000, 1000, "png", 512, {512, 256}}, Case{4000, 3000, "jpg", 800, {800, 600}},
                          Case{1000, 1001, "png", 512, {512, 513}}, Case{1000, 333, "jpg", 512, {512, 170}},
                          Case{5000, 2, "png", 512, {512, 1}}}) {
        const auto resized =
            PictureDecoder::resizeImageData(TestPictures::encoded(c.width, c.height, c.format), c.maxWidth);
        ASSERT_TRUE(resized) << c.width << "x" << c.height;
        EXPECT_TRUE(isPng(*resized));
        EXPECT_EQ(decodedSize(*resized), c.expected) << c.width << "x" << c.height;
    }
}

TEST(PictureDecoderTest, ScalesHeicToPng)
{
    QTemporaryDir folder;
    const QByteArray heic = TestPictures::heic(folder.path(), 1024, 768);
    ASSERT_FALSE(heic.isEmpty());

    const auto resized = PictureDecoder::resizeImageData(heic, 512);
    ASSERT_TRUE(resized);
    EXPECT_TRUE(isPng(*resized));
    EXPECT_EQ(decodedSize(*resized), QSize(512, 384));
    // A width equal to the limit returns the HEIC bytes untouched, not converted to PNG.
    EXPECT_EQ(PictureDecoder::resizeImageData(heic, 1024), heic);
}
