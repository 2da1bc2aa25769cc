#include "FakePrintServer.h"
#include "GuiTestSupport.h"
#include "LaunchFolders.h"

#include "Services/Printing/PrintServerConfig.h"

#include <QSettings>

#include <gtest/gtest.h>

using GuiTestSupport::waitUntil;

namespace {

// Everything the built program writes from its start until it has asked a
// kept print server for its health, with `loggingRules` as QT_LOGGING_RULES
// (none when empty); it is then told to quit.
QString outputUntilTheHealthCheck(const QString& loggingRules)
{
    LaunchFolders folders;
    FakePrintServer fake;
    const PrintServerConfig kept{QStringLiteral("CAFE"), QStringLiteral("Front"), QStringLiteral("127.0.0.1"),
                                 fake.port(), false};
    {
        QSettings settings(folders.settingsPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("printServer.servers"),
                          QString(u'[' + QString::fromStdString(kept.toStored().dump()) + u']'));
    }
    QProcessEnvironment environment = folders.environment(QStringLiteral("tmp"));
    environment.remove(QStringLiteral("QT_LOGGING_RULES"));
    environment.remove(QStringLiteral("QT_LOGGING_CONF"));
    if (!loggingRules.isEmpty())
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), loggingRules);
    QProcess app;
    LaunchFolders::start(app, environment);
    const bool asked = waitUntil([&] { return fake.requestLines().contains(QStringLiteral("GET /api/v1/health")); });
    app.terminate();
    app.waitForFinished(120'000);
    const QString output = QString::fromUtf8(app.readAll());
    EXPECT_TRUE(asked) << output.toStdString();
    return output;
}

TEST(LoggingDefaults, DebugLinesOfOurCategoriesAreOffUntilTheEnvironmentTurnsThemOn)
{
    const QString quiet = outputUntilTheHealthCheck({});
    EXPECT_TRUE(quiet.contains(u"Health check: http://127.0.0.1:")) << quiet.toStdString();
    EXPECT_FALSE(quiet.contains(u"GET http://127.0.0.1:")) << quiet.toStdString();

    const QString told = outputUntilTheHealthCheck(QStringLiteral("MRW.Quenbridge.*.debug=true"));
    EXPECT_TRUE(told.contains(u"GET http://127.0.0.1:")) << told.toStdString();
}

}
