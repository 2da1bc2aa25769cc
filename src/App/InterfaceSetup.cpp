#include "App/InterfaceSetup.h"

#include "Services/TranslationManager.h"
#include "Theme/AppThemeManager.h"
#include "Theme/ApplicationTheme.h"
#include "Theme/LiteralAmpersandStyle.h"
#include "Views/Shared/ScrollWheelGuard.h"

#include <QApplication>

namespace InterfaceSetup {

void install()
{
    QApplication::setStyle(new LiteralAmpersandStyle);
    ScrollWheelGuard::installOn(*qApp);
    TranslationManager::shared().install();
    ApplicationTheme::follow(AppThemeManager::shared());
}

}
