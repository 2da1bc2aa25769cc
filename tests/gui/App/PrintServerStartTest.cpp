#include "FakePrintServer.h"
#include "GuiTestSupport.h"
#include "TempStore.h"

#include "App/ContentView.h"
#include "App/SplashController.h"
#include "Platform/UserDefaults.h"
#include "Services/Printing/PrintServerConfig.h"

#include <gtest/gtest.h>

using GuiTestSupport::waitUntil;

namespace {

// The window's start asks every kept print server for its health and printers.
TEST(PrintServerStart, AnOpenedWindowChecksTheKeptServers)
{
    FakePrintServer fake;
    const PrintServerConfig kept{QStringLiteral("F00D"), QStringLiteral("Bench"), QStringLiteral("127.0.0.1"),
                                 fake.port(), false};
    UserDefaults::store().setValue(QStringLiteral("printServer.servers"),
                                   QString(u'[' + QString::fromStdString(kept.toStored().dump()) + u']'));
    TempStore store;
    ContentViewServices services;
    services.integrations = IntegrationPresence([] { return false; }, [] { return false; });
    ContentView view(store.container(), new SplashController(0, 0), nullptr, std::move(services));
    view.show();
    EXPECT_TRUE(waitUntil([&] {
        const QStringList lines = fake.requestLines();
        return lines.contains(QStringLiteral("GET /api/v1/health")) && lines.contains(QStringLiteral("GET /api/v1/printers"));
    }));
    UserDefaults::store().remove(QStringLiteral("printServer.servers"));
}

}
