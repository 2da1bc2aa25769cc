#include <gtest/gtest.h>

#include "Platform/DocumentOpener.h"

#include <QFile>
#include <QTemporaryDir>

#ifdef QUENBRIDGE_GUI_TESTS
#include "Platform/WebEngineSetup.h"

#include <QApplication>
using TestApplication = QApplication;
#else
#include <QCoreApplication>
using TestApplication = QCoreApplication;
#endif

namespace {

// Nothing a test does reaches the desktop: a document or mail message that
// no test asked to see is refused, as by a desktop without an application.
class RefusingOpener : public DocumentOpener {
public:
    bool open(const QUrl&) override { return false; }
};

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings and data of a test run never reach the user's own folders.
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral("data")).toUtf8());
    // Nor does anything reach the desktop's session bus, where the user's
    // keyring would answer (or prompt): only a bus made for the tests
    // (scripts/with-private-keyring) is kept.
    if (!qEnvironmentVariableIsSet("QUENBRIDGE_PRIVATE_BUS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(home.filePath(QStringLiteral("no-bus"))));
#ifdef QUENBRIDGE_GUI_TESTS
    WebEngineSetup::prepareBeforeApplication();
#endif
    TestApplication app(argc, argv);
    TestApplication::setApplicationVersion(QStringLiteral(QUENBRIDGE_VERSION));
#ifdef QUENBRIDGE_GUI_TESTS
    const WebEngineSetup::PageRelease webPages;
#endif
    RefusingOpener refusing;
    DocumentOpener::replace(&refusing);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
