#include "Views/Shared/LabelSizeOutline.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>

using namespace Qt::StringLiterals;

// The size text stays inside its outline: whole on one line where it
// fits, broken at its spaces or smaller where it does not, and cut short
// only where nothing smaller fits. The outlines are those of the new-design
// sheet: half the label's points, at most 160 x 100.
TEST(LabelSizeOutline, TheSizeTextStaysReadableInsideItsOutline)
{
    const struct {
        QSizeF outline;
        QString text;
        bool whole;
    } cases[] = {
        {{144, 100}, u"4\" x 6\""_s, true},
        {{108, 36}, u"3\" x 1\""_s, true},
        {{81, 45}, u"2.25\" x 1.25\""_s, true},
        {{36, 36}, u"1\" x 1\""_s, true},
        {{36, 18}, u"1\" x 0.5\""_s, true},
        {{123.75, 18}, u"3.4375\" x 0.5\""_s, true},
        {{78.75, 18}, u"2.1875\" x 0.5\""_s, true},
        {{12, 8}, u"3.4375\" x 0.5\""_s, false},
    };
    for (const auto& shown : cases) {
        SCOPED_TRACE(shown.text.toStdString() + " in " + std::to_string(shown.outline.width()));
        LabelSizeOutline outline;
        outline.setOutline(shown.outline, shown.text);
        const LabelSizeOutline::FittedText fitted = outline.fittedText();
        EXPECT_EQ(fitted.lines.join(u' ') == shown.text, shown.whole) << fitted.lines.join(u'|').toStdString();
        EXPECT_GE(fitted.size, LabelSizeOutline::kSmallestTextSize);
        const QFontMetricsF metrics(fitted.font);
        for (const QString& line : fitted.lines)
            EXPECT_LE(metrics.horizontalAdvance(line), outline.textRoom().width()) << line.toStdString();
        if (shown.whole) {
            EXPECT_LE(metrics.height() * fitted.lines.size(), outline.textRoom().height());
        }
    }

    // 2.25 x 1.25 inches keeps its size: on one line where the machine's
    // monospaced font is narrow enough, else on two.
    LabelSizeOutline medium;
    medium.setOutline({81, 45}, u"2.25\" x 1.25\""_s);
    const LabelSizeOutline::FittedText fitted = medium.fittedText();
    EXPECT_EQ(fitted.size, LabelSizeOutline::kDefaultTextSize);
    const bool oneLineFits =
        QFontMetricsF(fitted.font).horizontalAdvance(u"2.25\" x 1.25\""_s) <= medium.textRoom().width();
    EXPECT_EQ(fitted.lines.size(), oneLineFits ? 1 : 2);
}
