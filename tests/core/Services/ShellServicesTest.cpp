#include "Platform/SingleInstance.h"
#include "Platform/UserDefaults.h"
#include "Services/AppLanguage.h"
#include "Services/Sync/ConnectivityService.h"
#include "Services/Sync/DeviceIdentifier.h"
#include "Platform/UuidText.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

TEST(Connectivity, HooksRunOnceForEachReturnOfTheNetwork)
{
    ConnectivityService& service = ConnectivityService::shared();
    ASSERT_TRUE(service.isConnected());
    QStringList ran;
    service.appendReconnectHook([&] { ran.append(QStringLiteral("first")); });

    service.applyPathUpdate(true);
    EXPECT_TRUE(ran.isEmpty()) << "a usable path at launch runs no hook";

    service.applyPathUpdate(false);
    EXPECT_FALSE(service.isConnected());
    service.applyPathUpdate(true);
    service.applyPathUpdate(true);
    EXPECT_EQ(ran, QStringList{QStringLiteral("first")});

    service.appendReconnectHook([&] { ran.append(QStringLiteral("second")); });
    service.applyPathUpdate(false);
    service.applyPathUpdate(true);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("first"), QStringLiteral("first"), QStringLiteral("second")}));
}

TEST(DeviceIdentifierTest, IsMadeOnceAndRemadeWhenRemoved)
{
    UserDefaults::store().remove(QStringLiteral("quenbridge.deviceId"));
    const QString first = DeviceIdentifier::deviceId();
    EXPECT_TRUE(UuidText::parse(first));
    EXPECT_EQ(first, first.toUpper());
    EXPECT_EQ(DeviceIdentifier::deviceId(), first);

    UserDefaults::store().setValue(QStringLiteral("quenbridge.deviceId"), QStringLiteral("not-a-uuid"));
    EXPECT_EQ(DeviceIdentifier::deviceId(), u"not-a-uuid");

    UserDefaults::store().remove(QStringLiteral("quenbridge.deviceId"));
    EXPECT_NE(DeviceIdentifier::deviceId(), first);
}

TEST(AppLanguageTest, ActiveLocaleFollowsKnownLanguagesOnly)
{
    EXPECT_EQ(AppLanguages::activeLocale(u"de").name().left(2), u"de");
    EXPECT_EQ(AppLanguages::activeLocale(u"ja").name().left(2), u"ja");
    // A machine whose locale names no language ("C", as the tests usually
    // run) formats as US English, the interface's language there.
    const QLocale system = QLocale::system();
    const QLocale expected = system.language() == QLocale::C ? QLocale(QStringLiteral("en_US")) : system;
    for (const QString& other : {QStringLiteral("system"), QStringLiteral("xx"), QStringLiteral("DE"), QString()})
        EXPECT_EQ(AppLanguages::activeLocale(other), expected) << other.toStdString();
    UserDefaults::store().remove(AppLanguages::setting().key());
    EXPECT_EQ(AppLanguages::setting().value(), u"system");
}

TEST(SingleInstanceTest, ASecondLaunchHandsItsUrlToTheFirst)
{
    const QString name = QStringLiteral("quenbridge-test-") + QUuid::createUuid().toString(QUuid::Id128);
    SingleInstance primary(name);
    ASSERT_TRUE(primary.becomePrimaryOrForward({}));
    QSignalSpy received(&primary, &SingleInstance::urlReceived);

    SingleInstance second(name);
    const QUrl url(QStringLiteral("quenbridge://integration-callback?provider=google&status=success"));
    EXPECT_FALSE(second.becomePrimaryOrForward({url}));
    ASSERT_TRUE(received.wait(2000));
    EXPECT_EQ(received.at(0).at(0).toUrl(), url);
}
