/*
 * Drives the token store notice through a KeychainService built on a fake keyring and a temporary
 * folder. A test arranges the keyring's read answer and, where needed, a token file sealed under
 * another key, and then calls start(), because the store's state decides what the notice shows.
 * The notice is judged by what is visible once its section is shown, and starting over by the keys
 * that reached the keyring.
 */
#include "FakeSecretStore.h"
#include "GuiTestSupport.h"
#include "TokenFiles.h"

#include "Services/Account/KeychainService.h"
#include "Views/Shared/ToastManager.h"
#include "Views/Shared/TokenStoreNotice.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Differs from the secret the tests put in the keyring, so a file sealed with it cannot be opened
// by the store.
const QByteArray kNoticeTestKey(32, '\x07');

class TokenStoreNoticeTest : public ::testing::Test {
protected:
    // The service's secret store shares the fixture's keyring, so a test can change the keyring's
    // answers after start() and the running service meets the new ones.
    std::unique_ptr<KeychainService> start()
    {
        return std::make_unique<KeychainService>(std::make_unique<FakeSecretStore>(keyring), home.path());
    }
    // Call it before start(): the store judges the file while it is being made, and
    // hasSetAsideNotice() is already true straight afterwards.
    void storeAFileUnderAnotherKey()
    {
        TokenFiles::write(home.filePath(u".tokens"_s), R"({"resend.apiKey":"re"})"_ba, kNoticeTestKey);
    }

    QTemporaryDir home;
    std::shared_ptr<FakeKeyring> keyring = std::make_shared<FakeKeyring>();
};

}

TEST_F(TokenStoreNoticeTest, ShowsOnlyWhileNothingReachesTheDisk)
{
    // As in a settings section: the section is shown, the notice decides for itself.
    auto persistent = start();
    QWidget persistentSection;
    // The section owns the notice. It is declared after the store and so destroyed first, which
    // keeps the notice from outliving the store it was given.
    auto* quiet = new TokenStoreNotice(*persistent, &persistentSection);
    persistentSection.show();
    EXPECT_FALSE(quiet->isVisible());

    keyring->readStatus = SecretStore::ReadStatus::Unavailable;
    auto memoryOnly = start();
    QWidget section;
    auto& notice = *new TokenStoreNotice(*memoryOnly, &section);
    section.show();
    EXPECT_TRUE(notice.isVisible());
    EXPECT_EQ(notice.message()->text(),
              u"No keyring is available: your sign-in and API keys are kept only until Quenbridge quits."_s);
    EXPECT_FALSE(notice.startOverButton()->isVisible()) << "nothing to start over from";
}

TEST_F(TokenStoreNoticeTest, StartingOverAsksFirstAndHidesTheNoticeOnceTheKeyIsStored)
{
    storeAFileUnderAnotherKey();
    keyring->writeStatus = SecretStore::WriteStatus::Refused;
    auto store = start();
    QWidget section;
    auto& notice = *new TokenStoreNotice(*store, &section);
    section.show();
    ASSERT_TRUE(notice.startOverButton()->isVisible());

    notice.startOverButton()->click();
    ASSERT_TRUE(notice.confirmation());
    GuiTestSupport::answer(notice.confirmation(), QMessageBox::RejectRole);
    // Declining must leave the keyring untouched; only the destructive answer may lead to a new
    // key.
    EXPECT_TRUE(keyring->writes.isEmpty());

    notice.startOverButton()->click();
    GuiTestSupport::answer(notice.confirmation(), QMessageBox::DestructiveRole);
    ASSERT_TRUE(ToastManager::shared().currentToast());
    // The toast manager is shared by the process and could hold another test's toast, so the
    // message itself is compared.
    EXPECT_EQ(ToastManager::shared().currentToast()->message,
              u"Start over failed: the keyring did not store a new key."_s);
    EXPECT_TRUE(notice.isVisible());

    keyring->writeStatus = SecretStore::WriteStatus::Stored;
    notice.startOverButton()->click();
    GuiTestSupport::answer(notice.confirmation(), QMessageBox::DestructiveRole);
    // One write, not two: the refused attempt left nothing in the list.
    EXPECT_EQ(keyring->writes.size(), 1);
    EXPECT_TRUE(store->isPersistent());
    EXPECT_FALSE(notice.isVisible());
}

TEST_F(TokenStoreNoticeTest, ATokenFileThatCouldNotBeReadIsToldOnceByTheFirstNoticeShown)
{
    // The keyring holds a key, but the file was sealed under another.
    keyring->readStatus = SecretStore::ReadStatus::Found;
    keyring->secret = QByteArray(32, '\x01');
    storeAFileUnderAnotherKey();
    auto store = start();
    ASSERT_TRUE(store->isPersistent());
    ASSERT_TRUE(store->hasSetAsideNotice());

    // Two sections, as account and e-mail settings: the one shown tells.
    // The first is made before it is placed, as a section's column does.
    QWidget account;
    QWidget email;
    // Has no parent yet; adding it to the layout of the account widget hands it over to that
    // widget.
    auto& told = *new TokenStoreNotice(*store);
    (new QVBoxLayout(&account))->addWidget(&told);
    auto& other = *new TokenStoreNotice(*store, &email);
    account.show();
    EXPECT_TRUE(told.isVisible());
    EXPECT_TRUE(told.setAsideMessage()->isVisible());
    EXPECT_EQ(told.setAsideMessage()->text(), u"The stored sign-in could not be read and was set aside."_s);
    EXPECT_FALSE(told.message()->isVisible()) << "the tokens are kept on disk";
    // Showing the message uses up the flag in the store. Both notices share that store, so the
    // second finds nothing left to tell.
    EXPECT_FALSE(store->hasSetAsideNotice());

    email.show();
    EXPECT_FALSE(other.isVisible()) << "told once";
    account.hide();
    account.show();
    EXPECT_FALSE(told.isVisible()) << "and not again";
}

TEST_F(TokenStoreNoticeTest, ReturnOnTheStartOverConfirmationCancels)
{
    // The file alone is enough to bring up the button; no answer of the keyring is changed here.
    storeAFileUnderAnotherKey();
    auto store = start();
    QWidget section;
    auto& notice = *new TokenStoreNotice(*store, &section);
    section.show();
    notice.startOverButton()->click();
    ASSERT_TRUE(notice.confirmation());
    // Return presses the dialog's default button, so this fails if the destructive button ever
    // becomes the default.
    QTest::keyClick(notice.confirmation(), Qt::Key_Return);
    ASSERT_TRUE(GuiTestSupport::waitUntil([&] { return !notice.confirmation(); }));
    EXPECT_TRUE(keyring->writes.isEmpty());
    EXPECT_FALSE(store->isPersistent());
}
