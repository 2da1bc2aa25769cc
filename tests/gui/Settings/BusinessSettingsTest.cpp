#include "AnsweringFileDialogs.h"
#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"
#include "TestPictures.h"

#include "Models/QBBusinessSettings.h"
#include "Platform/PictureDecoder.h"
#include "Views/Settings/BusinessSettingsView.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace GuiTestSupport;

namespace {

class BusinessSettingsTest : public ::testing::Test {
protected:
    TempStore store;
    ToastManager toasts;
    AnsweringFileDialogs dialogs;
    QTemporaryDir folder;

    QStringList stored(const QString& column)
    {
        return StoreFiles::readStrings(
            store.path(),
            u"SELECT ifnull(%1, '<absent>') FROM QBBusinessSettings WHERE syncStatusRaw != 'deleted'"_s.arg(column), 0);
    }

    QString pictureFile(const QByteArray& bytes, const QString& name)
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    std::optional<QByteArray> chooseLogo(BusinessSettingsView& view, const QByteArray& picture, const QString& name)
    {
        dialogs.answer = pictureFile(picture, name);
        view.findChild<QPushButton*>(u"chooseLogoButton"_s)->click();
        return store.context().fetchLive<QBBusinessSettings>().value().first()->logoData();
    }
};

QSize sizeOf(const std::optional<QByteArray>& bytes)
{
    const auto image = bytes ? PictureDecoder::decode(*bytes) : std::nullopt;
    return image ? image->size() : QSize();
}

} // namespace

TEST_F(BusinessSettingsTest, LoadingCreatesOneProfileIgnoringDeletedOnes)
{
    auto* deleted = store.context().create<QBBusinessSettings>();
    deleted->setBusinessName(u"Gone"_s);
    deleted->markDeleted();
    ASSERT_TRUE(store.context().save());

    BusinessSettingsView view(store.context(), toasts, dialogs);
    view.show();
    EXPECT_EQ(view.findChild<QLineEdit*>(u"businessNameField"_s)->text(), u"My Business"_s);
    EXPECT_TRUE(view.findChild<QLineEdit*>(u"dbaNameField"_s)->text().isEmpty());
    EXPECT_FALSE(view.findChild<QCheckBox*>(u"useDBAToggle"_s)->isChecked());
    EXPECT_EQ(stored(u"businessName"_s), QStringList{u"My Business"_s});

    // Reading the logo, saving and a second screen all use that one profile.
    view.findChild<QPushButton*>(u"saveButton"_s)->click();
    BusinessSettingsView second(store.context(), toasts, dialogs);
    second.show();
    EXPECT_EQ(stored(u"businessName"_s).size(), 1);
    EXPECT_FALSE(view.findChild<QPushButton*>(u"removeLogoButton"_s)->isVisible());
    EXPECT_TRUE(view.findChild<QWidget*>(u"noLogoPlaceholder"_s)->isVisible());
}

TEST_F(BusinessSettingsTest, SavingTrimsNamesAndKeepsContactDetailsAsTyped)
{
    BusinessSettingsView view(store.context(), toasts, dialogs);
    view.show();
    view.findChild<QLineEdit*>(u"businessNameField"_s)->setText(u"  Marrow Wind\t"_s);
    view.findChild<QLineEdit*>(u"dbaNameField"_s)->setText(u"   "_s);
    view.findChild<QCheckBox*>(u"useDBAToggle"_s)->setChecked(true);
    view.findChild<QPlainTextEdit*>(u"addressField"_s)->setPlainText(u"  1 Main St\nSpringfield  "_s);
    view.findChild<QLineEdit*>(u"phoneField"_s)->setText(u"555"_s);
    view.findChild<QPushButton*>(u"saveButton"_s)->click();
    ASSERT_TRUE(toasts.currentToast());
    EXPECT_EQ(toasts.currentToast()->message, u"Settings saved"_s);

    view.findChild<QLineEdit*>(u"phoneField"_s)->clear();
    view.findChild<QPushButton*>(u"saveButton"_s)->click();
    EXPECT_EQ(stored(u"businessName"_s), QStringList{u"Marrow Wind"_s});
    EXPECT_EQ(stored(u"dbaName"_s), QStringList{QString()});
    EXPECT_EQ(stored(u"useDBA"_s), QStringList{u"1"_s});
    EXPECT_EQ(stored(u"address"_s), QStringList{u"  1 Main St\nSpringfield  "_s});
    EXPECT_EQ(stored(u"phone"_s), QStringList{u"<absent>"_s});
    EXPECT_EQ(stored(u"email"_s), QStringList{u"<absent>"_s});
}

TEST_F(BusinessSettingsTest, AFailedSaveSaysSoAndKeepsTheForm)
{
    BusinessSettingsView view(store.context(), toasts, dialogs);
    view.show();
    StoreFiles::failWrites(store.path(), u"QBBusinessSettings"_s);
    view.findChild<QLineEdit*>(u"businessNameField"_s)->setText(u"Marrow Wind"_s);
    view.findChild<QPushButton*>(u"saveButton"_s)->click();
    ASSERT_TRUE(toasts.currentToast());
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s));
    EXPECT_EQ(view.findChild<QLineEdit*>(u"businessNameField"_s)->text(), u"Marrow Wind"_s);

    StoreFiles::allowWrites(store.path(), u"QBBusinessSettings"_s);
    ASSERT_TRUE(store.context().save());
    EXPECT_EQ(stored(u"businessName"_s), QStringList{u"My Business"_s}) << "nothing left for the autosave";
}

TEST_F(BusinessSettingsTest, ChosenLogosAreScaledTo512WideOrKeptAsChosen)
{
    BusinessSettingsView view(store.context(), toasts, dialogs);
    view.show();

    const auto wide = chooseLogo(view, TestPictures::encoded(2000, 1000, "png"), u"wide.png"_s);
    ASSERT_TRUE(wide);
    EXPECT_TRUE(wide->startsWith("\x89PNG"));
    EXPECT_EQ(sizeOf(wide), QSize(512, 256));
    EXPECT_EQ(dialogs.filtersAsked.last(), FileDialogs::pictureFilter());
    EXPECT_TRUE(view.findChild<QPushButton*>(u"removeLogoButton"_s)->isVisible());
    EXPECT_FALSE(view.findChild<QWidget*>(u"noLogoPlaceholder"_s)->isVisible());

    const QByteArray jpeg = TestPictures::encoded(300, 300, "jpg");
    EXPECT_EQ(chooseLogo(view, jpeg, u"square.jpg"_s), jpeg);

    const QByteArray heic = TestPictures::heic(folder.path(), 1024, 768);
    ASSERT_FALSE(heic.isEmpty()) << "libheif here cannot encode HEVC";
    const auto fromHeic = chooseLogo(view, heic, u"photo.heic"_s);
    ASSERT_TRUE(fromHeic);
    EXPECT_TRUE(fromHeic->startsWith("\x89PNG"));
    EXPECT_EQ(sizeOf(fromHeic), QSize(512, 384));

    const QByteArray notAPicture("just text");
    EXPECT_EQ(chooseLogo(view, notAPicture, u"fake.png"_s), notAPicture) << "stored as chosen";
    EXPECT_TRUE(view.findChild<QWidget*>(u"noLogoPlaceholder"_s)->isVisible());
    EXPECT_TRUE(view.findChild<QPushButton*>(u"removeLogoButton"_s)->isVisible());

    dialogs.answer.reset();
    view.findChild<QPushButton*>(u"chooseLogoButton"_s)->click();
    EXPECT_EQ(store.context().fetchLive<QBBusinessSettings>().value().first()->logoData(), notAPicture);

    view.findChild<QPushButton*>(u"removeLogoButton"_s)->click();
    EXPECT_EQ(stored(u"logoData"_s), QStringList{u"<absent>"_s});
    EXPECT_FALSE(view.findChild<QPushButton*>(u"removeLogoButton"_s)->isVisible());
}
