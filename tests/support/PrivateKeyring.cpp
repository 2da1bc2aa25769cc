#include "PrivateKeyring.h"

#include <gtest/gtest.h>
#include <qt6keychain/keychain.h>

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QEventLoop>
#include <QProcess>

#include <csignal>

namespace {

const QString kSecretsName = QStringLiteral("org.freedesktop.secrets");
const QString kSecretsPath = QStringLiteral("/org/freedesktop/secrets");
const QDBusObjectPath kLoginCollection(QStringLiteral("/org/freedesktop/secrets/collection/login"));
constexpr int kSessionTimeoutMs = 120'000;

// The Secret Service's secret: session, parameters, value, content type.
struct KeyringTestSecret {
    QDBusObjectPath session;
    QByteArray parameters;
    QByteArray value;
    QString contentType;
};

}

Q_DECLARE_METATYPE(KeyringTestSecret)

namespace {

QDBusArgument& operator<<(QDBusArgument& argument, const KeyringTestSecret& secret)
{
    argument.beginStructure();
    argument << secret.session << secret.parameters << secret.value << secret.contentType;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, KeyringTestSecret& secret)
{
    argument.beginStructure();
    argument >> secret.session >> secret.parameters >> secret.value >> secret.contentType;
    argument.endStructure();
    return argument;
}

QString currentTestName()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name());
}

}

namespace PrivateKeyring {

bool runsHere()
{
    const QString name = currentTestName();
    if (qEnvironmentVariable("QUENBRIDGE_KEYRING_TEST") == name)
        return true;
    QProcess session;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUENBRIDGE_KEYRING_TEST"), name);
    session.setProcessEnvironment(environment);
    session.setProcessChannelMode(QProcess::MergedChannels);
    session.start(QStringLiteral(QUENBRIDGE_PRIVATE_KEYRING),
                  {QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=") + name});
    if (!session.waitForFinished(kSessionTimeoutMs)) {
        session.kill();
        session.waitForFinished();
    }
    const QString output = QString::fromLocal8Bit(session.readAll());
    const bool passed = session.exitStatus() == QProcess::NormalExit && session.exitCode() == 0
        && output.contains(QStringLiteral("[       OK ] ") + name);
    EXPECT_TRUE(passed) << "In its own keyring session the test did not pass:\n" << output.toStdString();
    return false;
}

bool lockLoginCollection()
{
    QDBusInterface service(kSecretsName, kSecretsPath, QStringLiteral("org.freedesktop.Secret.Service"));
    const QDBusMessage reply =
        service.call(QStringLiteral("Lock"), QVariant::fromValue(QList<QDBusObjectPath>{kLoginCollection}));
    return reply.type() == QDBusMessage::ReplyMessage;
}

bool unlockLoginCollection()
{
    qDBusRegisterMetaType<KeyringTestSecret>();
    QDBusInterface service(kSecretsName, kSecretsPath, QStringLiteral("org.freedesktop.Secret.Service"));
    const QDBusMessage opened = service.call(QStringLiteral("OpenSession"), QStringLiteral("plain"),
                                             QVariant::fromValue(QDBusVariant(QString())));
    if (opened.type() != QDBusMessage::ReplyMessage || opened.arguments().size() != 2)
        return false;
    const KeyringTestSecret password{opened.arguments().at(1).value<QDBusObjectPath>(), {},
                                     qgetenv("QUENBRIDGE_TEST_KEYRING_PASSWORD"), QStringLiteral("text/plain")};
    // gnome-keyring's own way in, since the standard Unlock needs a prompt.
    QDBusInterface keyring(kSecretsName, kSecretsPath,
                           QStringLiteral("org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface"));
    const QDBusMessage reply = keyring.call(QStringLiteral("UnlockWithMasterPassword"),
                                            QVariant::fromValue(kLoginCollection), QVariant::fromValue(password));
    return reply.type() == QDBusMessage::ReplyMessage;
}

bool deleteSecret(const QString& service, const QString& key)
{
    auto* job = new QKeychain::DeletePasswordJob(service);
    job->setKey(key);
    QEventLoop loop;
    bool deleted = false;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* done) {
        deleted = done->error() == QKeychain::NoError;
        loop.quit();
    });
    job->start();
    loop.exec();
    return deleted;
}

bool pauseDaemon(bool paused)
{
    const int daemon = qEnvironmentVariableIntValue("QUENBRIDGE_TEST_KEYRING_PID");
    return daemon > 0 && ::kill(daemon, paused ? SIGSTOP : SIGCONT) == 0;
}

}
