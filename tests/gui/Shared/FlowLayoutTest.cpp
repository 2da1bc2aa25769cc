/*
 * Checks a layout that sets children side by side and wraps them into rows. The first test runs
 * the pure calculation, arrange(), over a table of cases; the second puts real widgets through the
 * QLayout calls that a parent makes.
 */
#include "Views/Shared/FlowLayout.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

struct FlowCase {
    const char* name;
    QList<QSizeF> sizes;
    // No value means no limit: everything stays in one row and the resulting width is infinite.
    std::optional<double> width;
    QList<QPointF> positions;
    QSizeF size;
};

}

TEST(FlowLayout, ArrangesRowsLikeWordsInAParagraph)
{
    const double unbounded = std::numeric_limits<double>::infinity();
    // The gap is 6 both ways. Three children 40 wide in 100: the second starts at 46, the third
    // would end at 132, so it wraps to y = 20 + 6 = 26. Two of 47 end at 47 + 6 + 47 = 100 and
    // still fit.
    const QList<FlowCase> cases{
        {"no children", {}, 100, {}, {100, 0}},
        {"no children, no width", {}, std::nullopt, {}, {unbounded, 0}},
        {"three wrap after two", {{40, 20}, {40, 20}, {40, 20}}, 100, {{0, 0}, {46, 0}, {0, 26}}, {100, 46}},
        {"no width keeps one row", {{40, 20}, {40, 30}, {40, 20}}, std::nullopt, {{0, 0}, {46, 0}, {92, 0}},
         {unbounded, 30}},
        {"landing exactly on the edge stays", {{47, 10}, {47, 10}}, 100, {{0, 0}, {53, 0}}, {100, 10}},
        {"too wide gets a row of its own", {{150, 10}, {20, 10}}, 100, {{0, 0}, {0, 16}}, {100, 26}},
        {"next row starts below the tallest", {{30, 10}, {30, 25}, {60, 10}}, 100, {{0, 0}, {36, 0}, {0, 31}},
         {100, 41}},
    };
    for (const FlowCase& flow : cases) {
        const FlowLayout::Arrangement arrangement = FlowLayout::arrange(flow.sizes, flow.width, 6);
        EXPECT_EQ(arrangement.positions, flow.positions) << flow.name;
        // QSizeF compares fuzzily, which no infinite width passes.
        EXPECT_EQ(arrangement.size.width(), flow.size.width()) << flow.name;
        EXPECT_EQ(arrangement.size.height(), flow.size.height()) << flow.name;
    }
}

TEST(FlowLayout, PlacesWidgetsAtTheirIdealSizesAndAsksForTheHeightItNeeds)
{
    QWidget host;
    // The host owns the layout and the children, so they go with it at the end of the test.
    auto* flow = new FlowLayout(6, &host);
    QList<QWidget*> children;
    for (int i = 0; i < 4; ++i) {
        auto* child = new QWidget(&host);
        child->setFixedSize(40, 20);
        flow->addWidget(child);
        children.append(child);
    }
    // A hidden child takes no place.
    children.at(1)->hide();
    ASSERT_TRUE(flow->hasHeightForWidth());
    // Three visible children count: two fit in 100 (40 + 6 + 40 = 86) and one wraps, giving 20 + 6
    // + 20 = 46. In one row they need 3 × 40 + 2 × 6 = 132; the minimum is the widest child.
    EXPECT_EQ(flow->heightForWidth(100), 46);
    EXPECT_EQ(flow->sizeHint(), QSize(132, 20));
    EXPECT_EQ(flow->minimumSize().width(), 40);
    // Positions are offset by the rectangle's corner: 10 + 46 = 56 across and 5 + 26 = 31 down.
    flow->setGeometry(QRect(10, 5, 100, 46));
    EXPECT_EQ(children.at(0)->geometry(), QRect(10, 5, 40, 20));
    EXPECT_EQ(children.at(2)->geometry(), QRect(56, 5, 40, 20));
    EXPECT_EQ(children.at(3)->geometry(), QRect(10, 31, 40, 20));
}
