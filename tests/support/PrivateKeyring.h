#pragma once

#include <QByteArray>
#include <QString>

// Tests of the real keyring run each in a session of its own
// (scripts/with-private-keyring): a private message bus and an unlocked
// gnome-keyring with its data in a temporary folder. None reaches the user's
// keyring, and one that locks the keyring or deletes its key disturbs no
// test running beside it.
//
//   TEST(KeyringSuite, Name)
//   {
//       if (!PrivateKeyring::runsHere())
//           return;
//       ...
//   }
namespace PrivateKeyring {

// True inside the current test's own session, where its body runs. Outside
// it, runs the test again in a new session, takes that outcome as this
// test's own and answers false.
bool runsHere();

// The Secret Service's Lock on the login collection, where secrets go.
bool lockLoginCollection();
// Unlocks it with the session's password, without a prompt.
bool unlockLoginCollection();
// Deletes a secret as another program could, through the keyring.
bool deleteSecret(const QString& service, const QString& key);
// Stops the session's keyring daemon, which then answers nothing, or lets it go on.
bool pauseDaemon(bool paused);

}
