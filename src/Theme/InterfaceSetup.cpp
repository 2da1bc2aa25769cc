/*
 * Installs the style, the translations and the theme, in that order, and needs an existing
 * QApplication, to which the theme is applied.
 */
#include "Theme/InterfaceSetup.h"

#include "Services/TranslationManager.h"
#include "Theme/AppThemeManager.h"
#include "Theme/ApplicationTheme.h"

#include <QApplication>
#include <QStyleFactory>

namespace InterfaceSetup {

void install()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    TranslationManager::shared().install();
    ApplicationTheme::follow(AppThemeManager::shared());
}

}
