/*
 * Checks the on-screen preview of a label design, first its pure geometry with numbers worked out
 * by hand, then the widget itself. The widget tests create designs, sizes and pictures in a
 * temporary store, paint the view into an image and either compare two images or count the pixels
 * near a colour. Those counts are held against loose bounds, because smoothing and fonts shift
 * single pixels. Text values reach the view as fields keyed by the whole token, braces included.
 */
#include "TempStore.h"
#include "TestPictures.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelImage.h"
#include "Models/QBLabelTemplate.h"
#include "Platform/Decimal.h"
#include "Theme/AppTheme.h"
#include "Views/Shared/LabelPreviewGeometry.h"
#include "Views/Shared/LabelPreviewView.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include <cmath>
#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

namespace PreviewGeometry = LabelPreviewGeometry;

}

TEST(LabelPreviewGeometry, TheLabelFitsItsBoxAtMostTwiceItsSizeAndEverySideGivesAFiniteScale)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        QSizeF label;
        double maxWidth;
        double maxHeight;
        double scale;
    };
    // The scale is the smallest of box width by label width, box height by label height, and 2.
    // For 162 x 90 in 250 x 150 that is 1.54 against 1.67, so the width decides; 72 x 36 would
    // allow 3.47 and is held at 2. A side that is zero, negative or not a number is left out, so 0
    // x 90 goes by 120 / 90 and 0 x 0 ends at 2. A box without width gives 0.
    const Case cases[] = {
        {{162, 90}, 250, 150, 250.0 / 162},
        {{162, 90}, 200, 120, 200.0 / 162},
        {{72, 36}, 250, 150, 2},
        {{72, 36}, 200, 120, 2},
        {{0, 90}, 200, 120, 120.0 / 90},
        {{-5, 90}, 200, 120, 120.0 / 90},
        {{nan, 90}, 200, 120, 120.0 / 90},
        {{0, 0}, 200, 120, 2},
        {{162, 90}, 0, 120, 0},
    };
    for (const Case& c : cases) {
        const double scale = PreviewGeometry::scale(c.label, c.maxWidth, c.maxHeight);
        EXPECT_TRUE(std::isfinite(scale)) << c.label.width() << "x" << c.label.height();
        EXPECT_NEAR(scale, c.scale, 1e-9) << c.label.width() << "x" << c.label.height();
    }
    // One scale serves both sides, which keeps the proportions: 90 x 250 / 162 is 138.9, and 90 x
    // 200 / 162 below is 111.1.
    const QSizeF sheet = PreviewGeometry::drawnSize({162, 90}, PreviewGeometry::scale({162, 90}, 250, 150));
    EXPECT_NEAR(sheet.width(), 250, 1e-9);
    EXPECT_NEAR(sheet.height(), 138.9, 0.05);
    const QSizeF panel = PreviewGeometry::drawnSize({162, 90}, PreviewGeometry::scale({162, 90}, 200, 120));
    EXPECT_NEAR(panel.width(), 200, 1e-9);
    EXPECT_NEAR(panel.height(), 111.1, 0.05);
    EXPECT_EQ(PreviewGeometry::drawnSize({72, 36}, 2), QSizeF(144, 72));
}

TEST(LabelPreviewGeometry, SmallBoxesGrowAboutTheElementsOwnCentreAndTextsKeepAFloor)
{
    // Positions and sizes are fractions of the label. The width of 0.02 x 162 = 3.24 is raised to
    // 10 about the centre at 17.82, so the left edge moves from 16.2 out to 12.82. The height of
    // 0.5 x 90 = 45 is large enough and stays, with its top at 18.
    const LabelElement narrow{.x = 0.1, .y = 0.2, .width = 0.02, .height = 0.5};
    const QRectF box = PreviewGeometry::elementBox(narrow, {162, 90}, 1);
    EXPECT_NEAR(box.width(), 10, 1e-9);
    EXPECT_NEAR(box.center().x(), 16.2 + 1.62, 1e-9);
    EXPECT_LT(box.left(), 16.2);
    EXPECT_NEAR(box.top(), 18, 1e-9);
    EXPECT_NEAR(box.height(), 45, 1e-9);
    // Here the height is the small side: 0.05 x 100 = 5 becomes 8 about the centre at 52.5, which
    // lifts the top from 50 to 48.5 and leaves the horizontal extent alone.
    const LabelElement flat{.x = 0.5, .y = 0.5, .width = 0.5, .height = 0.05};
    const QRectF grown = PreviewGeometry::elementBox(flat, {100, 100}, 1);
    EXPECT_EQ(grown, QRectF(50, 52.5 - 4, 50, 8));

    // The results agree with size x scale x 0.8, a missing size taken as 12 and nothing below 5:
    // 12 x 1.25 x 0.8 = 12, 4 x 0.8 = 3.2 raised to 5, and 10 x 2 x 0.8 = 16.
    EXPECT_DOUBLE_EQ(PreviewGeometry::fontSize(std::nullopt, 1.25), 12);
    EXPECT_DOUBLE_EQ(PreviewGeometry::fontSize(4, 1), 5);
    EXPECT_DOUBLE_EQ(PreviewGeometry::fontSize(10, 2), 16);
}

TEST(LabelPreviewGeometry, TheBarcodeStandInIsTwelveBarsTwentySevenPointsWideAtAnyScale)
{
    // Narrower than the bars on purpose. They are not squeezed into its 8 points but run past both
    // sides, from 0.5 to 27.5 about the centre at 14.
    const QRectF box(10, 5, 8, 30);
    const QList<QRectF> bars = PreviewGeometry::barcodeBars(box);
    ASSERT_EQ(bars.size(), 12);
    EXPECT_NEAR(bars.last().right() - bars.first().left(), 27, 1e-9);
    EXPECT_NEAR((bars.first().left() + bars.last().right()) / 2, box.center().x(), 1e-9);
    for (int i = 0; i < 12; ++i) {
        // Four bars of 2 and eight of 1 make 16, which leaves 11 of the 27 points for the eleven
        // gaps.
        EXPECT_DOUBLE_EQ(bars[i].width(), i % 3 == 0 ? 2 : 1) << i;
        EXPECT_EQ(bars[i].top(), box.top());
        EXPECT_EQ(bars[i].height(), box.height());
    }
}

TEST(LabelPreviewView, TextsShowTheirValuesAndKeepTokensWithoutOne)
{
    struct Case {
        QString content;
        LabelRenderService::Fields fields;
        QString shown;
    };
    // A token without an entry in the fields stays as written. One whose entry is null is replaced
    // by nothing, and when no text is left the placeholder "Text" stands in, as it does for an
    // element without content.
    const Case cases[] = {
        {u"SN: {{serial_number}}"_s, {}, u"SN: {{serial_number}}"_s},
        {u"SN: {{serial_number}}"_s, {{u"{{serial_number}}"_s, u"42"_s}}, u"SN: 42"_s},
        {u"{{item_sku}} {{item_name}}"_s, {{u"{{item_name}}"_s, u"Fuzz"_s}}, u"{{item_sku}} Fuzz"_s},
        {u"{{serial_number}}"_s, {{u"{{serial_number}}"_s, QString()}}, u"Text"_s},
        {QString(), {}, u"Text"_s},
    };
    for (const Case& c : cases) {
        LabelElement element{.type = LabelElementType::Text, .content = c.content};
        // A null text in the table means an element with no content at all, which differs from one
        // holding an empty string.
        if (c.content.isNull())
            element.content = std::nullopt;
        EXPECT_EQ(LabelPreviewView::displayedText(element, c.fields), c.shown) << c.content.toStdString();
    }
}

namespace {

class LabelPreviewViewTest : public ::testing::Test {
protected:
    // Passing null for the size makes a design without a template. The save comes first so that a
    // view is built on stored records.
    QBLabelDesign* design(const QList<LabelElement>& elements, QBLabelTemplate* size)
    {
        auto* made = store.context().create<QBLabelDesign>(u"Tag"_s);
        made->setLabelTemplate(size);
        made->setElements(elements);
        EXPECT_TRUE(store.context().save());
        return made;
    }
    // Takes inches; at 72 points to the inch, 2.25 x 1.25 is the 162 x 90 used above. Both texts
    // have to parse, as the results are dereferenced at once.
    QBLabelTemplate* size(const QString& width, const QString& height)
    {
        return store.context().create<QBLabelTemplate>(u"Label"_s, *Decimal::fromString(width),
                                                        *Decimal::fromString(height), false);
    }
    // The view is in no layout, so it has to be given its own preferred size before it is grabbed.
    // The fixed pixel format lets two results be compared directly.
    static QImage drawn(QWidget& view)
    {
        view.resize(view.sizeHint());
        return view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Leaves out a rim of two pixels, so whatever is drawn along the edge does not add to the
    // count.
    static int pixelsLike(const QImage& image, const std::function<bool(const QColor&)>& matches)
    {
        int count = 0;
        for (int y = 2; y < image.height() - 2; ++y) {
            for (int x = 2; x < image.width() - 2; ++x)
                count += matches(image.pixelColor(x, y)) ? 1 : 0;
        }
        return count;
    }

    TempStore store;
};

// Near-equal channels rule out tinted pixels, and a red value between 60 and 200 rules out black
// strokes and white paper.
bool isGrey(const QColor& color)
{
    return std::abs(color.red() - color.green()) < 12 && std::abs(color.green() - color.blue()) < 12
        && color.red() > 60 && color.red() < 200;
}

bool isRed(const QColor& color)
{
    return color.red() > 200 && color.green() < 60 && color.blue() < 60;
}

}

TEST_F(LabelPreviewViewTest, ALabelIsDrawnAtItsFittedSizeAndADesignWithoutSizeShowsOnlyNoTemplate)
{
    QBLabelDesign* wide = design({}, size(u"2.25"_s, u"1.25"_s));
    LabelPreviewView sheet(wide, {}, 250, 150);
    ASSERT_TRUE(sheet.drawnSize());
    EXPECT_NEAR(sheet.drawnSize()->height(), 138.9, 0.05);
    // The height of 138.9 is rounded to whole pixels for the hint.
    EXPECT_EQ(sheet.sizeHint(), QSize(250, 139));
    LabelPreviewView small(design({}, size(u"1"_s, u"0.5"_s)), {}, 200, 120);
    EXPECT_EQ(small.drawnSize(), QSizeF(144, 72));

    const LabelElement text{.type = LabelElementType::Text, .width = 1, .height = 1, .content = u"SN"_s};
    // Without a template there is nothing to scale to, so the element and its value go unused and
    // the hint is just the room the notice needs.
    LabelPreviewView bare(design({text}, nullptr), {{u"SN"_s, u"123"_s}}, 250, 150);
    EXPECT_FALSE(bare.drawnSize());
    EXPECT_EQ(bare.sizeHint(), QFontMetrics(AppTheme::captionAdaptive()).size(Qt::TextSingleLine, u"No template"_s));
}

TEST_F(LabelPreviewViewTest, ImagesShowTheirPictureAGreySymbolWhenMissingAndNothingForBytesThatAreNoPicture)
{
    auto* red = store.context().create<QBLabelImage>(u"Red"_s, TestPictures::encoded(40, 20, "png", Qt::red));
    auto* broken = store.context().create<QBLabelImage>(u"Broken"_s, QByteArray("not a picture"));
    auto* gone = store.context().create<QBLabelImage>(u"Gone"_s, TestPictures::encoded(40, 20, "png", Qt::red));
    // The record stays in the store and only its status changes, yet the preview has to treat it
    // like a picture that does not exist.
    gone->setSyncStatusRaw(u"deleted"_s);
    ASSERT_TRUE(store.context().save());
    QBLabelTemplate* labelSize = size(u"1"_s, u"0.5"_s);
    struct Case {
        std::optional<QString> imageId;
        bool picture;
        bool symbol;
    };
    // Finding the record decides about the symbol. One that is found but cannot be decoded leaves
    // the label blank; one that is deleted, unset or unknown gets the symbol.
    const Case cases[] = {
        {red->idText(), true, false},
        {broken->idText(), false, false},
        {gone->idText(), false, true},
        {std::nullopt, false, true},
        {u"elsewhere/QBLabelImage/1"_s, false, true},
    };
    for (const Case& c : cases) {
        const LabelElement image{.type = LabelElementType::Image, .width = 1, .height = 1, .imageId = c.imageId};
        LabelPreviewView view(design({image}, labelSize), {}, 250, 150);
        const QImage shown = drawn(view);
        const QString name = c.imageId.value_or(u"none"_s);
        // Comparing the outcome with the flag checks presence and absence in one line. The label
        // is drawn at 144 x 72, so a real picture covers far more than 100 pixels, while the
        // symbol has much less ink.
        EXPECT_EQ(pixelsLike(shown, isRed) > 100, c.picture) << name.toStdString();
        EXPECT_EQ(pixelsLike(shown, isGrey) > 20, c.symbol) << name.toStdString();
    }

    // The stored images are followed live: a deleted picture turns into the symbol.
    const LabelElement image{.type = LabelElementType::Image, .width = 1, .height = 1, .imageId = red->idText()};
    LabelPreviewView view(design({image}, labelSize), {}, 250, 150);
    // Changed after the view was built and not saved. The view learns of it once events are
    // processed, so drawing before that could still show the old picture.
    red->setSyncStatusRaw(u"deleted"_s);
    QCoreApplication::processEvents();
    const QImage after = drawn(view);
    EXPECT_EQ(pixelsLike(after, isRed), 0);
    EXPECT_GT(pixelsLike(after, isGrey), 20);
}

TEST_F(LabelPreviewViewTest, TextsAreDrawnWithTheirValuesAndTinyFontsAtTheFloor)
{
    QBLabelTemplate* labelSize = size(u"2.25"_s, u"1.25"_s);
    // The box equals the label's own size in points, which makes the scale 1. Each call builds a
    // fresh view, so two images can differ only through the arguments.
    const auto paint = [&](const QString& content, std::optional<double> font, const LabelRenderService::Fields& fields) {
        const LabelElement text{.type = LabelElementType::Text, .x = 0.1, .y = 0.1, .width = 0.8, .height = 0.8,
                                .content = content, .fontSize = font};
        LabelPreviewView view(design({text}, labelSize), fields, 162, 90);
        return drawn(view);
    };
    const LabelRenderService::Fields serial{{u"{{serial_number}}"_s, u"42"_s}};
    EXPECT_EQ(paint(u"SN: {{serial_number}}"_s, 12, serial), paint(u"SN: 42"_s, 12, {}));
    EXPECT_NE(paint(u"SN: {{serial_number}}"_s, 12, {}), paint(u"SN: 42"_s, 12, {}));
    // Sizes 4 and 1 both end at the smallest drawn size and give the same image; 9 lies above it
    // and must not.
    EXPECT_EQ(paint(u"SN"_s, 4, {}), paint(u"SN"_s, 1, {}));
    EXPECT_NE(paint(u"SN"_s, 4, {}), paint(u"SN"_s, 9, {}));
}

// A code whose value needs modules finer than a 203-dpi printer's dots is
// marked on the label and named under it; with a value that fits, neither.
TEST_F(LabelPreviewViewTest, ACodeOfFinerModulesIsMarkedAndNamedUnderTheLabel)
{
    // 70 of 162 points: room for the eight characters at a unit of the fine
    // grid a module, not of the thermal one.
    const LabelElement code{.type = LabelElementType::Barcode, .x = 0.05, .y = 0.1, .width = 70.0 / 162,
                            .height = 0.5, .content = u"{{item_sku}}"_s};
    // At scale 1 the label alone is 90 high, so any height beyond that belongs to the warning
    // line.
    LabelPreviewView view(design({code}, size(u"2.25"_s, u"1.25"_s)), {{u"{{item_sku}}"_s, u"PICK-001"_s}}, 162, 90);
    const auto isOrange = [](const QColor& color) {
        return color.red() > 200 && color.green() > 100 && color.green() < 200 && color.blue() < 80;
    };
    EXPECT_EQ(view.fineSymbolWarning(), u"may not scan on 203-dpi printers"_s);
    EXPECT_GT(view.sizeHint().height(), 90);
    EXPECT_GT(pixelsLike(drawn(view), isOrange), 10);

    // Two characters need fewer modules than eight, so each gets wider in the same 70 points. New
    // fields have to clear both the mark and the extra line on the existing view.
    view.setResolvedFields({{u"{{item_sku}}"_s, u"A1"_s}});
    EXPECT_FALSE(view.fineSymbolWarning());
    EXPECT_EQ(view.sizeHint(), QSize(162, 90));
    EXPECT_EQ(pixelsLike(drawn(view), isOrange), 0);
}
