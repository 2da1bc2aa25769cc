/*
 * Checks the geometry and the texts of the small label preview. The label's size in inches gives a
 * scale, the scale gives the card, and element boxes, bars and font sizes are derived from the
 * card. Most checks call the calculating functions directly with exact numbers; one paints a
 * thumbnail and reads back the text drawn.
 */
#include "PaintedText.h"

#include "Models/TargetSize.h"
#include "Views/Settings/Labels/LabelPreviewThumbnail.h"

#include <QApplication>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The texts must parse, as the results are dereferenced unchecked. The return type is optional so
// that a case can equally pass no size at all.
std::optional<TargetSize> thumbnailSize(const char16_t* width, const char16_t* height)
{
    return TargetSize{u"test"_s, u"Test"_s, *Decimal::fromString(width), *Decimal::fromString(height)};
}

// Every thumbnail here gets a box of 120 by 60, on which all expected numbers below rest.
LabelPreviewThumbnail thumbnailOf(std::optional<TargetSize> size, QList<LabelElement> elements = {})
{
    return LabelPreviewThumbnail(std::move(elements), std::move(size), 120, 60);
}

}

TEST(LabelPreviewThumbnail, TheCardFitsItsBoxAtMostOneAndAHalfTimesTheLabel)
{
    struct Case {
        const char* name;
        std::optional<TargetSize> size;
        double scale;
        QSizeF card;
    };
    // The scale is the smallest of 1.5, 120 / (72 x width) and 60 / (72 x height). For 2.25 x 1.25
    // in that is 120 / 162 = 0.74 against 60 / 90 = 0.67, so the height decides and the card is
    // 108 x 60. A side of zero or less sets no limit and gives a card side of 0.
    const Case cases[] = {
        {"no size: 2.25 x 1.25 in", std::nullopt, 2.0 / 3, {108, 60}},
        {"1 x 0.5 in", thumbnailSize(u"1", u"0.5"), 1.5, {108, 54}},
        {"4 x 2.3125 in", thumbnailSize(u"4", u"2.3125"), 60 / 166.5, {288 * 60 / 166.5, 60}},
        {"no width", thumbnailSize(u"0", u"1"), 60.0 / 72, {0, 60}},
        {"negative", thumbnailSize(u"-2", u"-1"), 1.5, {0, 0}},
        {"nothing at all", thumbnailSize(u"0", u"0"), 1.5, {0, 0}},
    };
    for (const Case& c : cases) {
        const LabelPreviewThumbnail thumbnail = thumbnailOf(c.size);
        // A division by a zero side would give infinity, which the comparisons below would report
        // less clearly.
        EXPECT_TRUE(std::isfinite(thumbnail.scale())) << c.name;
        EXPECT_NEAR(thumbnail.scale(), c.scale, 1e-9) << c.name;
        EXPECT_NEAR(thumbnail.cardSize().width(), c.card.width(), 1e-9) << c.name;
        EXPECT_NEAR(thumbnail.cardSize().height(), c.card.height(), 1e-9) << c.name;
    }
    EXPECT_NEAR(thumbnailOf(thumbnailSize(u"4", u"2.3125")).cardSize().width(), 103.8, 0.05);
    EXPECT_EQ(thumbnailOf(std::nullopt).sizeHint(), QSize(108, 60));
}

TEST(LabelPreviewThumbnail, TextsStartSmallAndThinBoxesKeepTheirCentre)
{
    const LabelPreviewThumbnail shipping = thumbnailOf(thumbnailSize(u"4", u"2.3125"));
    EXPECT_DOUBLE_EQ(shipping.textSize(LabelElement{.fontSize = 8}), 3) << "8 x 0.36 x 0.55 is below 3";
    // About 3.96, just above the minimum of 3, so the computed size is used.
    EXPECT_DOUBLE_EQ(shipping.textSize(LabelElement{.fontSize = 20}), 20 * (60 / 166.5) * 0.55);
    const LabelPreviewThumbnail plain = thumbnailOf(std::nullopt);
    EXPECT_DOUBLE_EQ(plain.textSize(LabelElement{}), 12 * (2.0 / 3) * 0.55) << "no size reads as 12";

    // A line with no width gets a box 2 wide. It grows equally to both sides, so its centre stays
    // at a quarter of the card.
    const LabelElement upright{.type = LabelElementType::Line, .x = 0.25, .y = 0.1, .width = 0, .height = 0.5};
    const QRectF post = shipping.elementBox(upright);
    EXPECT_NEAR(post.width(), 2, 1e-9);
    EXPECT_NEAR(post.center().x(), 0.25 * shipping.cardSize().width(), 1e-9);

    const LabelElement hairline{.type = LabelElementType::Line, .x = 0.1, .y = 0.5, .width = 0.8, .height = 0.003};
    const QRectF box = shipping.elementBox(hairline);
    EXPECT_NEAR(box.height(), 2, 1e-9);
    // The card is 60 high, so the line starts at 30 and is 0.18 high. The box grows to 2 around
    // the centre at 30.09, while the bar painted inside it is raised to just 0.5.
    const double drawnHeight = 0.003 * 60;
    EXPECT_NEAR(box.center().y(), 30 + drawnHeight / 2, 1e-9);
    const QRectF bar = LabelPreviewThumbnail::lineBar(box, drawnHeight);
    EXPECT_NEAR(bar.height(), 0.5, 1e-9);
    EXPECT_EQ(bar.center(), box.center());
    EXPECT_EQ(bar.width(), box.width());
}

TEST(LabelPreviewThumbnail, TheBarcodeIsTwelveBarsNineteenAndAHalfPointsWide)
{
    // The second box is narrower than the bars. They keep their 19.5 and stick out evenly, from
    // -8.75 to 10.75 around the centre at 1.
    for (const QRectF& box : {QRectF(10, 5, 80, 30), QRectF(0, 0, 2, 2)}) {
        const double elementHeight = box.height();
        const QList<QRectF> bars = LabelPreviewThumbnail::barcodeBars(box, elementHeight);
        ASSERT_EQ(bars.size(), 12);
        EXPECT_NEAR(bars.last().right() - bars.first().left(), 19.5, 1e-9);
        EXPECT_NEAR((bars.first().left() + bars.last().right()) / 2, box.center().x(), 1e-9);
        // A box 30 high gives bars of 21. A box 2 high gives 1.4, raised to 4 and then cut back to
        // the box's 2.
        const double height = std::min(box.height(), std::max(elementHeight * 0.7, 4.0));
        for (int i = 0; i < 12; ++i) {
            // Bars 0, 3, 6 and 9 are the wide ones: 4 x 1.5 + 8 x 1 = 14, which leaves 5.5 of the
            // 19.5 for the eleven gaps.
            EXPECT_DOUBLE_EQ(bars[i].width(), i % 3 == 0 ? 1.5 : 1) << i;
            EXPECT_NEAR(bars[i].height(), height, 1e-9);
            EXPECT_NEAR(bars[i].center().y(), box.center().y(), 1e-9);
        }
    }
}

TEST(LabelPreviewThumbnail, PlaceholdersShowTheThumbnailsOwnSamples)
{
    // Tokens are matched exactly, case included, and an unknown one stays in the text as written.
    const std::pair<QString, QString> cases[] = {
        {u"Qty: {{quantity}}"_s, u"Qty: 12"_s},
        {u"{{item_sku}} / {{item_sku}}"_s, u"PICK-001 / PICK-001"_s},
        {u"{{item_name}} by {{business_name}}"_s, u"Brass Knob Set by Sample Shop"_s},
        {u"{{product_name}}"_s, u"Fuzz Pedal"_s},
        {u"{{not_a_token}} {{Quantity}}"_s, u"{{not_a_token}} {{Quantity}}"_s},
        {u"Plain"_s, u"Plain"_s},
    };
    for (const auto& [content, shown] : cases)
        EXPECT_EQ(LabelPreviewThumbnail::resolveSample(content), shown) << content.toStdString();

    LabelPreviewThumbnail thumbnail = thumbnailOf(
        std::nullopt, {LabelElement{.type = LabelElementType::Text, .width = 1, .height = 0.5,
                                    .content = u"Qty: {{quantity}}"_s, .fontSize = 14}});
    // The widget is never shown, so no layout gives it a size. Without this the text would be
    // painted into an area that does not match the card.
    thumbnail.resize(thumbnail.sizeHint());
    EXPECT_EQ(PaintedText::of(&thumbnail).join(u' '), u"Qty: 12"_s);
}

TEST(LabelPreviewThumbnail, TextsShrinkToFitTwoLinesAndAreCutOnlyAtTheSmallestSize)
{
    QFont font = QApplication::font();
    font.setPointSizeF(10);
    const auto linesFit = [&](const LabelPreviewThumbnail::FittedText& fitted, double width) {
        for (const QString& line : fitted.lines) {
            // The small allowance absorbs rounding in the font metrics.
            if (QFontMetricsF(fitted.font).horizontalAdvance(line) > width + 0.01)
                return false;
        }
        return true;
    };

    const LabelPreviewThumbnail::FittedText roomy = LabelPreviewThumbnail::fitText(u"Price"_s, font, {100, 30});
    EXPECT_DOUBLE_EQ(roomy.font.pointSizeF(), 10);
    EXPECT_EQ(roomy.lines, QStringList{u"Price"_s});

    const QString name = u"Brass Knob Set with a Rather Long Name"_s;
    const LabelPreviewThumbnail::FittedText shrunk = LabelPreviewThumbnail::fitText(name, font, {60, 14});
    EXPECT_LT(shrunk.font.pointSizeF(), 10);
    EXPECT_GE(shrunk.font.pointSizeF(), 3);
    ASSERT_LE(shrunk.lines.size(), 2);
    // Lines break at spaces, so joining them with a space must give the name back with no word
    // lost.
    EXPECT_EQ(shrunk.lines.join(u' '), name) << "all of it, on at most two lines";
    EXPECT_TRUE(linesFit(shrunk, 60));

    const QString endless = u"Single-coil pickup "_s.repeated(20);
    // Far too little room even at the smallest font. The size stops at 3, two lines are kept, and
    // the last one ends in an ellipsis that must itself fit the width.
    const LabelPreviewThumbnail::FittedText cut = LabelPreviewThumbnail::fitText(endless, font, {20, 4});
    EXPECT_DOUBLE_EQ(cut.font.pointSizeF(), 3);
    ASSERT_EQ(cut.lines.size(), 2);
    EXPECT_TRUE(cut.lines.last().endsWith(QChar(0x2026))) << cut.lines.last().toStdString();
    EXPECT_TRUE(linesFit(cut, 20));
}
