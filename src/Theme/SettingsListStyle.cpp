#include "Theme/SettingsListStyle.h"

#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"

#include <QWidget>

namespace {

const char* const kSettingsPartProperty = "qbSettingsPart";

QString partName(SettingsListStyle::Part part)
{
    switch (part) {
    case SettingsListStyle::Part::SectionCard:
        return QStringLiteral("section");
    case SettingsListStyle::Part::Row:
        return QStringLiteral("row");
    case SettingsListStyle::Part::Badge:
        return QStringLiteral("badge");
    }
    return QStringLiteral("row");
}

} // namespace

void SettingsListStyle::apply(QWidget* widget, Part part)
{
    widget->setAttribute(Qt::WA_StyledBackground, true);
    StyleProperty::set(widget, kSettingsPartProperty, partName(part));
}

QString SettingsListStyle::styleRules(ColorScheme scheme)
{
    const QColor surface = AppTheme::surface().resolved(scheme);
    const QString selector = QStringLiteral("*[%1=\"%2\"] ").arg(QLatin1String(kSettingsPartProperty));
    return selector.arg(partName(Part::SectionCard))
           + QStringLiteral("{ background-color: %1; border: 1px solid %2; border-radius: 8px; }\n")
                 .arg(StyleProperty::colorText(AppTheme::withOpacity(surface, 0.5)),
                      StyleProperty::colorText(AppTheme::border().resolved(scheme)))
           + selector.arg(partName(Part::Row))
           + QStringLiteral("{ background-color: %1; border: none; }\n").arg(StyleProperty::colorText(surface))
           + selector.arg(partName(Part::Badge))
           + QStringLiteral("{ color: %1; background-color: %2; border-radius: 4px; padding: 2px 6px; }\n")
                 .arg(StyleProperty::colorText(AppTheme::accent()),
                      StyleProperty::colorText(AppTheme::withOpacity(QColor(0xF5, 0x9E, 0x0B), 0.15)));
}
