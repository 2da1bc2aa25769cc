#include "Platform/KeyringSecretStore.h"

#include "Platform/QuitSignals.h"

#include <qt6keychain/keychain.h>

#include <QEventLoop>

#include <memory>

namespace {

struct KeyringJobOutcome {
    bool finished = false;
    QKeychain::Error error = QKeychain::OtherError;
    QString errorString;
    QByteArray data;
};

// The job deletes itself once finished, so an event loop left early (a quit
// signal meanwhile) leaves nothing behind that the keyring's
// late answer could reach.
std::shared_ptr<KeyringJobOutcome> runKeyringJob(QKeychain::Job* job)
{
    auto outcome = std::make_shared<KeyringJobOutcome>();
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [outcome, &loop](QKeychain::Job* done) {
        outcome->finished = true;
        outcome->error = done->error();
        outcome->errorString = done->errorString();
        if (auto* reading = qobject_cast<QKeychain::ReadPasswordJob*>(done))
            outcome->data = reading->binaryData();
        loop.quit();
    });
    // The keyring may wait for the user (an unlock prompt) or not answer at
    // all; a quit signal meanwhile ends the wait, since quit() cannot yet.
    if (QuitSignals* quitSignals = QuitSignals::installed())
        QObject::connect(quitSignals, &QuitSignals::signalReceived, &loop, &QEventLoop::quit);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->start();
    if (!outcome->finished && !QuitSignals::received())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!outcome->finished)
        outcome->errorString = QStringLiteral("The keyring did not answer before the application quit.");
    return outcome;
}

}

KeyringSecretStore::KeyringSecretStore(QString service, QString key)
    : m_service(std::move(service)), m_key(std::move(key))
{
}

SecretStore::Read KeyringSecretStore::read()
{
    auto* job = new QKeychain::ReadPasswordJob(m_service);
    job->setKey(m_key);
    const auto outcome = runKeyringJob(job);
    if (outcome->finished && outcome->error == QKeychain::NoError)
        return {ReadStatus::Found, outcome->data, {}};
    if (outcome->finished && outcome->error == QKeychain::EntryNotFound)
        return {ReadStatus::NotFound, {}, {}};
    return {ReadStatus::Unavailable, {}, outcome->errorString};
}

SecretStore::Write KeyringSecretStore::write(const QByteArray& secret)
{
    auto* job = new QKeychain::WritePasswordJob(m_service);
    job->setKey(m_key);
    job->setBinaryData(secret);
    const auto outcome = runKeyringJob(job);
    if (outcome->finished && outcome->error == QKeychain::NoError)
        return {WriteStatus::Stored, {}};
    return {WriteStatus::Refused, outcome->errorString};
}
