#include "Theme/SegmentedStyle.h"

#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/StyleProperty.h"

#include <QAbstractButton>

namespace {

const char* const kSegmentProperty = "qbSegment";

// The selector of segment buttons, of those at one position when given, in a state.
QString segmentSelector(const char* state, const char* position = nullptr)
{
    const QString attribute = position ? QStringLiteral("[%1=\"%2\"]").arg(QLatin1String(kSegmentProperty),
                                                                            QLatin1String(position))
                                       : QStringLiteral("[%1]").arg(QLatin1String(kSegmentProperty));
    return QStringLiteral("QPushButton%1%2, QToolButton%1%2").arg(attribute, QLatin1String(state));
}

QString segmentRule(const QString& selector, const QString& declarations)
{
    return selector + QStringLiteral(" { ") + declarations + QStringLiteral(" }\n");
}

}

void SegmentedStyle::apply(const QList<QAbstractButton*>& segments)
{
    for (qsizetype i = 0; i < segments.size(); ++i) {
        QAbstractButton* segment = segments[i];
        segment->setCheckable(true);
        segment->setCursor(Qt::PointingHandCursor);
        const bool first = i == 0;
        const bool last = i == segments.size() - 1;
        const QString position = first && last ? QStringLiteral("only")
            : first                            ? QStringLiteral("first")
            : last                             ? QStringLiteral("last")
                                               : QStringLiteral("middle");
        StyleProperty::set(segment, kSegmentProperty, position);
    }
}

QString SegmentedStyle::styleRules(ColorScheme scheme)
{
    const auto color = [](const QColor& value) { return StyleProperty::colorText(value); };
    const QColor accent = AppTheme::accent();
    QString rules;
    rules += segmentRule(segmentSelector(""),
                         QStringLiteral("background-color: %1; color: %2; border: 1px solid %3; padding: 3px 8px;")
                             .arg(color(AppTheme::surfaceElevated().resolved(scheme)),
                                  color(AppTheme::textPrimary().resolved(scheme)),
                                  color(AppTheme::border().resolved(scheme))));
    // Neighbours share one edge: every segment but the first leaves out its left border.
    rules += segmentRule(segmentSelector("", "first"),
                         QStringLiteral("border-top-left-radius: 6px; border-bottom-left-radius: 6px;"));
    rules += segmentRule(segmentSelector("", "middle"), QStringLiteral("border-left: none;"));
    rules += segmentRule(segmentSelector("", "last"),
                         QStringLiteral("border-left: none; border-top-right-radius: 6px; "
                                        "border-bottom-right-radius: 6px;"));
    rules += segmentRule(segmentSelector("", "only"), QStringLiteral("border-radius: 6px;"));
    rules += segmentRule(segmentSelector(":hover:!checked"),
                         QStringLiteral("background-color: %1;").arg(color(AppTheme::surface().resolved(scheme))));
    rules += segmentRule(segmentSelector(":checked"),
                         QStringLiteral("background-color: %1; color: %2; border-color: %1;")
                             .arg(color(accent), color(ProminentButtonStyle::textOn(accent))));
    rules += segmentRule(segmentSelector(":disabled"),
                         QStringLiteral("color: %1;").arg(color(AppTheme::textTertiary().resolved(scheme))));
    return rules;
}
