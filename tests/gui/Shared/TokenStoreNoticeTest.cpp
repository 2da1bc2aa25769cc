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

using namespace Qt::StringLiterals;

namespace {

const QByteArray kNoticeTestKey(32, '\x07');

class TokenStoreNoticeTest : public ::testing::Test {
protected:
    std::unique_ptr<KeychainService> start()
    {
        return std::make_unique<KeychainService>(std::make_unique<FakeSecretStore>(keyring), home.path());
    }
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
    EXPECT_TRUE(keyring->writes.isEmpty());

    notice.startOverButton()->click();
    GuiTestSupport::answer(notice.confirmation(), QMessageBox::DestructiveRole);
    ASSERT_TRUE(ToastManager::shared().currentToast());
    EXPECT_EQ(ToastManager::shared().currentToast()->message,
              u"Start over failed: the keyring did not store a new key."_s);
    EXPECT_TRUE(notice.isVisible());

    keyring->writeStatus = SecretStore::WriteStatus::Stored;
    notice.startOverButton()->click();
    GuiTestSupport::answer(notice.confirmation(), QMessageBox::DestructiveRole);
    EXPECT_EQ(keyring->writes.size(), 1);
    EXPECT_TRUE(store->isPersistent());
    EXPECT_FALSE(notice.isVisible());
}
