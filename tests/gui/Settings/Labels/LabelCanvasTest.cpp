/*
 * Checks how a label is laid out, painted and handled with the mouse on the designer's canvas. The
 * geometry tests call plain functions with sizes built on the spot and need no store. The fixture
 * adds one for the tests that paint elements into an image or send mouse events to a live canvas
 * view. Elements keep their boxes as fractions of the label, so nearly every expected number comes
 * from the canvas size; without a label size that is 252 x 81 points, drawn 500 wide and about
 * 160.7 high.
 */
#include "TempStore.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Views/Settings/Labels/LabelCanvasGeometry.h"
#include "Views/Settings/Labels/LabelCanvasPainter.h"
#include "Views/Settings/Labels/LabelCanvasView.h"
#include "Views/Settings/Labels/LabelDesignerModel.h"
#include "Views/Settings/Labels/LabelDesignerSamples.h"
#include "Views/Settings/Labels/LabelPictureCache.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace Geometry = LabelCanvasGeometry;

namespace {

// Builds a size that belongs to no store, which is enough for functions that only read its
// measures. Both texts must parse as decimals, because the results are dereferenced unchecked.
QBLabelTemplate labelStock(const char16_t* width, const char16_t* height)
{
    return QBLabelTemplate(u"Size"_s, *Decimal::fromString(width), *Decimal::fromString(height), false);
}

}

TEST(LabelCanvasGeometry, TheCanvasFitsTheLabelAtMostTwiceItsSize)
{
    struct SizeCase {
        const char16_t* width;
        const char16_t* height;
        QSizeF canvas;
        const char* text;
    };
    // The scale is 500 over the width in points, but at most 2. A width of 3.4375 inches is 247.5
    // points and 500 / 247.5 is just above 2, so the cap gives 495. Six inches are 432 points, so
    // the scale is about 1.157 and the height 288 * 1.157 = 333.3. The text cuts fractions off,
    // making 247.5 into 247. A height of zero must pass through without a division by it.
    for (const SizeCase& size : {SizeCase{u"3.4375", u"0.5", {495, 72}, "247pt x 36pt"},
                                 SizeCase{u"1", u"1", {144, 144}, "72pt x 72pt"},
                                 SizeCase{u"6", u"4", {500, 333.333}, "432pt x 288pt"},
                                 SizeCase{u"2", u"0", {288, 0}, "144pt x 0pt"}}) {
        const QBLabelTemplate stock = labelStock(size.width, size.height);
        const Geometry::Canvas canvas = Geometry::canvasFor(&stock);
        EXPECT_NEAR(canvas.size().width(), size.canvas.width(), 0.001) << size.text;
        EXPECT_NEAR(canvas.size().height(), size.canvas.height(), 0.001) << size.text;
        EXPECT_EQ(Geometry::sizeText(canvas), QString::fromLatin1(size.text));
    }
    const Geometry::Canvas none = Geometry::canvasFor(nullptr);
    EXPECT_NEAR(none.scale, 500.0 / 252, 1e-9);
    EXPECT_NEAR(none.size().width(), 500, 1e-9);
    EXPECT_NEAR(none.size().height(), 160.714, 0.001);
    EXPECT_EQ(Geometry::sizeText(none), u"252pt x 81pt"_s);

    // Sizes stored elsewhere (a restore, a sync) read as finite numbers however large.
    const QBLabelTemplate long_ = labelStock(u"1e20", u"1");
    // 1e20 inches times 72 is 7.2e21 points. In the next case 1e308 times 72 would overflow to
    // infinity, and the text shows the largest finite double instead.
    EXPECT_EQ(Geometry::sizeText(Geometry::canvasFor(&long_)), u"7.2e+21pt x 72pt"_s);
    const QBLabelTemplate beyond = labelStock(u"1e308", u"1e308");
    EXPECT_EQ(Geometry::sizeText(Geometry::canvasFor(&beyond)), u"1.79769e+308pt x 1.79769e+308pt"_s);
}

TEST(LabelCanvasGeometry, ADragKeepsTheElementOnTheLabel)
{
    const Geometry::Canvas plain = Geometry::canvasFor(nullptr);
    const LabelElement wide{.x = 0.1, .y = 0.1, .width = 0.4, .height = 0.2};
    const LabelElement oversized{.x = 0, .y = 0.1, .width = 1.2, .height = 0.2};
    struct DragCase {
        const char* name;
        LabelElement element;
        QPointF translation;
        double x;
        double y;
    };
    // The canvas is 500 wide, so 125 across is 0.25 and moves x from 0.1 to 0.35. The far drag
    // stops at 1 - 0.4 = 0.6, where the right edge meets the label's. For the oversized element
    // that limit would be 1 - 1.2 = -0.2, so zero has to win over it.
    for (const DragCase& drag : {DragCase{"far right", wide, {5000, 0}, 0.6, 0.1},
                                 DragCase{"far left and up", wide, {-5000, -5000}, 0, 0},
                                 DragCase{"a quarter across", wide, {125, 0}, 0.35, 0.1},
                                 DragCase{"wider than the label", oversized, {40, 0}, 0, 0.1}}) {
        const Geometry::Position moved = Geometry::dragged({drag.element.x, drag.element.y}, drag.translation,
                                                           drag.element, plain);
        EXPECT_NEAR(moved.x, drag.x, 1e-9) << drag.name;
        EXPECT_NEAR(moved.y, drag.y, 1e-9) << drag.name;
    }
    // No height: a sideways drag must not divide by it.
    const QBLabelTemplate flat = labelStock(u"2", u"0");
    // The start position is passed apart from the element, whose own y is 0.1: the result must
    // build on 0.3. Across, the canvas is 288 wide, so 72 adds 0.25. Down, the 30 is ignored and y
    // comes back unchanged, hence the exact comparison.
    const Geometry::Position moved = Geometry::dragged({0.1, 0.3}, {72, 30}, wide, Geometry::canvasFor(&flat));
    EXPECT_NEAR(moved.x, 0.35, 1e-9);
    EXPECT_EQ(moved.y, 0.3);
}

TEST(LabelCanvasGeometry, SmallBoxesGrowAboutTheirCentreAndTextScales)
{
    const Geometry::Canvas plain = Geometry::canvasFor(nullptr);
    const LabelElement thin{.x = 0.5, .y = 0.5, .width = 0.01, .height = 0.02};
    const QRectF frame = Geometry::elementFrame(thin, plain);
    const QRectF box = Geometry::drawnBox(thin, plain);
    EXPECT_NEAR(frame.width(), 5, 1e-9);
    // The element measures 5 by about 3.2 on the canvas, and each side is raised to its own
    // minimum, 20 and 14. The line below shows that the sides are treated separately: its width of
    // 400 stays and only its height grows.
    EXPECT_EQ(box.size(), QSizeF(20, 14));
    EXPECT_EQ(box.center(), frame.center());
    const LabelElement line{.x = 0.1, .y = 0.1, .width = 0.8, .height = 0.02};
    EXPECT_EQ(Geometry::drawnBox(line, plain).size(), QSizeF(400, 14));

    // The size is font size times scale times 0.8: 12 * 2 * 0.8 = 19.2, with 12 also standing in
    // for a missing size. The last case would give 2.4 and is raised to the minimum of 6.
    EXPECT_DOUBLE_EQ(Geometry::textSize(12, 2), 19.2);
    EXPECT_DOUBLE_EQ(Geometry::textSize(std::nullopt, 2), 19.2);
    EXPECT_DOUBLE_EQ(Geometry::textSize(2, 1.5), 6);

    struct Percent {
        double fraction;
        const char* text;
    };
    // Percentages are cut off and not rounded, so 0.999 stays at 99%. Plain truncation is not
    // enough, though: 0.29 * 100 is slightly below 29 in binary floating point and must still read
    // 29%.
    for (const Percent& percent : {Percent{0.125, "12%"}, Percent{0.999, "99%"}, Percent{1, "100%"},
                                   Percent{0.29, "29%"}, Percent{0.02, "2%"}, Percent{0.003, "0%"}})
        EXPECT_EQ(Geometry::percentText(percent.fraction), QString::fromLatin1(percent.text)) << percent.fraction;

    // The trailing zeros check that the measures are compared by value and not by their text.
    const QBLabelTemplate dual = labelStock(u"1.0", u"0.50");
    const QBLabelTemplate square = labelStock(u"1", u"1");
    EXPECT_TRUE(Geometry::isDualLabelSize(&dual));
    EXPECT_FALSE(Geometry::isDualLabelSize(&square));
    EXPECT_FALSE(Geometry::isDualLabelSize(nullptr));
}

TEST(LabelCanvasGeometry, TextsShowSampleValuesForKnownTokensOnly)
{
    EXPECT_EQ(LabelDesignerSamples::resolvePlaceholders(u"{{wo_id}}"_s), u"WO-0042"_s);
    EXPECT_EQ(LabelDesignerSamples::resolvePlaceholders(u"For {{customer_name}} today"_s),
              u"For Sample Customer today"_s);
    // A token without a sample stays as written, and the match is case-sensitive, so a misspelt
    // token remains visible on the canvas.
    EXPECT_EQ(LabelDesignerSamples::resolvePlaceholders(u"{{wo_notes}} {{WO_ID}}"_s), u"{{wo_notes}} {{WO_ID}}"_s);
    EXPECT_EQ(LabelDesignerSamples::resolvePlaceholders(u"{{category}}/{{date_today}}"_s), u"Pickups/Mar 17, 2026"_s);
}

class LabelCanvasTest : public ::testing::Test {
protected:
    QBLabelDesign& design(const QList<LabelElement>& elements, QBLabelTemplate* size = nullptr)
    {
        auto* made = store.context().create<QBLabelDesign>(u"Tag"_s);
        made->setLabelTemplate(size);
        made->setElements(elements);
        EXPECT_TRUE(store.context().save());
        return *made;
    }

    // Paints without a selection, so that two results differ only through their elements. The
    // image has dpr times the canvas size in pixels, and setting the ratio lets the painter keep
    // working in canvas coordinates. Every call makes its own picture cache, so nothing carries
    // over from one painting to the next.
    QImage paint(const QList<LabelElement>& elements, double dpr = 1)
    {
        const Geometry::Canvas canvas = Geometry::canvasFor(nullptr);
        QImage image((canvas.size() * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        // What the card leaves uncovered must compare equal too.
        image.fill(Qt::transparent);
        LabelPictureCache pictures(store.context());
        QPainter painter(&image);
        LabelCanvasPainter::paint(painter, elements, canvas, std::nullopt, pictures);
        return image;
    }

    TempStore store;
    ToastManager toasts;
};

TEST_F(LabelCanvasTest, TokensAreDrawnAsTheirSamplesAtTheScaledSize)
{
    const LabelElement token{.type = LabelElementType::Text, .x = 0.1, .y = 0.1, .width = 0.6, .height = 0.4,
                             .content = u"{{wo_id}}"_s};
    LabelElement literal = token;
    literal.content = u"WO-0042"_s;
    LabelElement other = token;
    other.content = u"WO-0043"_s;
    EXPECT_EQ(paint({token}), paint({literal}));
    // This guards the comparison before it: if no text were drawn at all, the token and its
    // literal would match as well.
    EXPECT_NE(paint({token}), paint({other}));

    QImage device(10, 10, QImage::Format_ARGB32);
    const QFont font = LabelCanvasPainter::textFont(token, 2, device);
    // Converts the point size back to pixels with the device's own resolution, so the expected
    // 19.2 holds on any screen.
    EXPECT_NEAR(font.pointSizeF() * device.logicalDpiY() / 72.0, 19.2, 1e-6);
    LabelElement bold = token;
    bold.fontWeight = u"bold"_s;
    EXPECT_EQ(LabelCanvasPainter::textFont(bold, 2, device).weight(), QFont::Bold);
}

TEST_F(LabelCanvasTest, AShortMoveSelectsALongOneDragsFromThePress)
{
    const LabelElement under{.type = LabelElementType::Rectangle, .x = 0.1, .y = 0.1, .width = 0.4, .height = 0.4};
    const LabelElement over{.type = LabelElementType::Rectangle, .x = 0.3, .y = 0.3, .width = 0.4, .height = 0.4};
    QBLabelDesign& tag = design({under, over});
    LabelDesignerModel model(tag, toasts);
    model.loadElements();
    LabelCanvasView canvas(model);
    canvas.show();
    // The view rounds the height of 160.714 up to 161 whole pixels.
    EXPECT_EQ(canvas.size(), QSize(500, 161));

    // Both boxes hold (200, 60): the later element lies on top.
    EXPECT_EQ(canvas.elementAt({200, 60}), over.id);
    EXPECT_EQ(canvas.elementAt({60, 30}), under.id);
    EXPECT_EQ(canvas.elementAt({480, 150}), std::nullopt);

    QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(200, 60));
    // Six across and six down is a distance of about 8.5, below the ten needed. Adding the two up
    // would give 12 and wrongly start a drag.
    QTest::mouseMove(&canvas, QPoint(206, 66));
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(206, 66));
    EXPECT_EQ(model.elements().at(1).x, 0.3) << "a move under ten points is no drag";
    EXPECT_EQ(model.selectedElementId(), over.id);

    QTest::mousePress(&canvas, Qt::LeftButton, {}, QPoint(60, 30));
    QTest::mouseMove(&canvas, QPoint(70, 30));
    QTest::mouseMove(&canvas, QPoint(110, 30));
    EXPECT_EQ(model.selectedElementId(), over.id) << "a drag selects only when it ends";
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, QPoint(110, 30));
    // The whole way from the press counts: 110 - 60 = 50, and 50 / 500 adds 0.1. Measured from the
    // first move at 70 it would only be 0.08.
    EXPECT_NEAR(model.elements().at(0).x, 0.2, 1e-9);
    EXPECT_EQ(model.elements().at(0).y, 0.1);
    EXPECT_EQ(model.selectedElementId(), under.id);

    // A click where no element lies clears the selection.
    QTest::mouseClick(&canvas, Qt::LeftButton, {}, QPoint(480, 150));
    EXPECT_EQ(model.selectedElementId(), std::nullopt);
    EXPECT_EQ(tag.elements(), (QList<LabelElement>{under, over})) << "moves stay in the working copy";
}
