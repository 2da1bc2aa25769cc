/*
 * Brings the process up in a fixed order: logging and web engine setup before QApplication, then
 * the single-instance check, then quit signals, interface and window. When
 * becomePrimaryOrForward() returns false, the process ends with 0 before any of the interface is
 * set up. Otherwise the URLs from the command line are handled once the window is open.
 */
#include "App/InterfaceSetup.h"
#include "App/LoggingDefaults.h"
#include "App/QuitRequest.h"
#include "App/Quenbridge_AppApp.h"
#include "Platform/QuitSignals.h"
#include "Platform/SingleInstance.h"
#include "Platform/WebEngineSetup.h"

#include <QApplication>
#include <QUrl>

namespace {

// The only arguments read are URLs of the application's own scheme, as the
// desktop passes them ("quenbridge %u").
QList<QUrl> callbackUrls(const QStringList& arguments)
{
    QList<QUrl> urls;
    // Starts at 1 because argument 0 is the program itself.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QUrl url(arguments.at(i), QUrl::StrictMode);
        if (url.isValid() && url.scheme() == u"quenbridge")
            urls.append(url);
    }
    return urls;
}

}

int main(int argc, char* argv[])
{
    LoggingDefaults::install();
    WebEngineSetup::prepareBeforeApplication();
    QApplication app(argc, argv);
    // Locals are destroyed in reverse order: entry goes first, then instance, webPages, and app
    // last.
    const WebEngineSetup::PageRelease webPages;
    QApplication::setApplicationName(QStringLiteral("Quenbridge"));
    QApplication::setApplicationVersion(QStringLiteral(QUENBRIDGE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quenbridge"));
    Q_INIT_RESOURCE(app);

    const QList<QUrl> urls = callbackUrls(QApplication::arguments());
    SingleInstance instance(SingleInstance::defaultServerName());
    if (!instance.becomePrimaryOrForward(urls))
        return 0;

    QuitSignals::install(&QuitRequest::quit);
    InterfaceSetup::install();
    Quenbridge_AppApp entry;
    // QCoreApplication::exit() does nothing while no event loop runs, so a quit asked for during
    // setup has to be caught here.
    if (QuitSignals::received())
        return 0;
    entry.listenForLaterLaunches(instance);
    entry.openWindow();
    for (const QUrl& url : urls)
        entry.handleUrl(url);
    return app.exec();
}
