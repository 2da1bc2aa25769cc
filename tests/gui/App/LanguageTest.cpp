/*
 * Checks which language the interface picks and whether texts follow it, both at start and while
 * widgets are already open. A stored setting names the language and TranslationManager applies it,
 * either through install(), which reads the setting, or through setLanguage(), which also writes
 * it. Both affect the whole process, so the fixture restores the system's language after each
 * test.
 */
#include "GuiTestSupport.h"
#include "TempStore.h"

#include "Services/TranslationManager.h"
#include "Theme/AppearancePreference.h"
#include "Views/Navigation/AreaScreens.h"
#include "Views/Navigation/SidebarListModel.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/PageHeader.h"
#include "Views/SyncLog/SyncLogView.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace GuiTestSupport;

namespace {

// One case for the system language choice: the user's languages in order of preference, and the
// one that should win.
struct PreferredLanguages {
    QStringList uiLanguages;
    AppLanguage expected;
};

// A window of the shared views whose texts come from the string tables.
struct SharedViewsWindow {
    // The store and the window come before the widgets because members are initialised in the
    // order they are declared, and the widgets' initialisers use both.
    TempStore store;
    QWidget window;
    // The window is the parent and deletes these widgets, so the plain pointers here own nothing.
    PageHeader* header = new PageHeader(QStringLiteral("Inventory"), store.context(), &window);
    IconActionButton* edit = new IconActionButton(QStringLiteral("pencil"), std::nullopt, std::nullopt, &window);
    IconActionButton* scan = new IconActionButton(QStringLiteral("barcode.viewfinder"), std::nullopt, std::nullopt, &window);
    IconActionButton* custom = new IconActionButton(QStringLiteral("tray.full"), std::nullopt, std::nullopt, &window);

    SharedViewsWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        for (QWidget* widget : std::initializer_list<QWidget*>{header, edit, scan, custom})
            layout->addWidget(widget);
        window.show();
    }
};

class LanguageTest : public ::testing::Test {
protected:
    // Back to the start state: the system's language and locale.
    void TearDown() override
    {
        // Removed before install(), which would otherwise apply the test's language again.
        AppLanguages::setting().remove();
        translations.install();
    }
    TranslationManager translations;
};

} // namespace

TEST_F(LanguageTest, StartedInFrenchThenSwitchedToJapaneseWhileRunning)
{
    // Stored and installed before any widget exists, as when the program starts with a language
    // already chosen.
    AppLanguages::setting().setValue(QStringLiteral("fr"));
    translations.install();
    SharedViewsWindow shown;
    EXPECT_EQ(translations.shownLanguage(), AppLanguage::French);
    EXPECT_EQ(QLocale().name(), u"fr_FR");
    EXPECT_EQ(shown.edit->accessibleName(), u"Modifier");
    EXPECT_EQ(shown.scan->toolTip(), u"Scanner");
    EXPECT_EQ(AppearancePreferences::label(AppearancePreference::Dark), u"Sombre");
    // Names and titles handed in, and labels computed from a symbol name, stay as they are.
    EXPECT_EQ(shown.header->businessName(), u"Quenbridge");
    EXPECT_EQ(shown.header->title(), u"Inventory");
    EXPECT_EQ(shown.custom->accessibleName(), u"Tray full");

    translations.setLanguage(AppLanguage::Japanese);
    EXPECT_EQ(AppLanguages::setting().value(), u"ja");
    // Widgets that are already open pick up the new language through the event loop, hence the
    // wait; labels asked for directly, as below, are right at once.
    ASSERT_TRUE(waitUntil([&] { return shown.edit->accessibleName() == u"編集"; }));
    EXPECT_EQ(shown.scan->toolTip(), u"スキャン");
    EXPECT_EQ(AppearancePreferences::label(AppearancePreference::System), u"システム");

    translations.setLanguage(AppLanguage::English);
    ASSERT_TRUE(waitUntil([&] { return shown.edit->accessibleName() == u"Edit"; }));
}

TEST_F(LanguageTest, AnAreaIsTitledAsItsSidebarRowAndBothAreTranslated)
{
    AppLanguages::setting().setValue(QStringLiteral("fr"));
    translations.install();
    TempStore store;
    // The screen is created without a parent, so the test has to own it.
    std::unique_ptr<QWidget> screen(AreaScreens::syncLog(store.context()));
    auto* area = qobject_cast<SyncLogView*>(screen.get());
    ASSERT_TRUE(area);
    EXPECT_EQ(area->title(), u"Journal de synchronisation");
    EXPECT_EQ(area->title(), SidebarDestinations::title(SidebarDestination::SyncLog));
    EXPECT_EQ(area->refreshButton()->text(), u"Actualiser");
}

TEST_F(LanguageTest, TheSidebarReadsInTheChosenLanguage)
{
    SidebarListModel model;
    // Finds the row by its destination, so the test does not depend on the order of the sidebar.
    const auto rowTitle = [&model](SidebarDestination destination) {
        return model.index(model.rowOf(destination)).data().toString();
    };
    translations.setLanguage(AppLanguage::German);
    // Read without a call to refreshTexts(), so the model has to look its titles up when asked
    // rather than keep those it started with.
    EXPECT_EQ(rowTitle(SidebarDestination::Inventory), u"Inventar");
    EXPECT_EQ(rowTitle(SidebarDestination::Dashboard), u"Übersicht");
    translations.setLanguage(AppLanguage::Japanese);
    model.refreshTexts();
    EXPECT_EQ(rowTitle(SidebarDestination::Inventory), u"在庫");
    EXPECT_EQ(rowTitle(SidebarDestination::Settings), u"設定");
    // Runs while Japanese is active: raw values must be the same in every language, or a stored
    // destination would no longer be recognised after a switch.
    for (const SidebarDestination destination : SidebarDestinations::allCases()) {
        EXPECT_EQ(SidebarDestinations::fromRaw(SidebarDestinations::rawValue(destination)), destination)
            << "the raw value still names the area";
    }
    translations.setLanguage(AppLanguage::English);
    EXPECT_EQ(rowTitle(SidebarDestination::Bom), u"Bill of Materials");
}

TEST_F(LanguageTest, EveryLanguageHasItsTranslation)
{
    // English is left out because it is the source text. A table that failed to load would leave
    // "Light" as it is and fail here.
    for (const AppLanguage language : {AppLanguage::Spanish, AppLanguage::French, AppLanguage::German,
                                       AppLanguage::Japanese, AppLanguage::Italian}) {
        translations.setLanguage(language);
        EXPECT_NE(AppearancePreferences::label(AppearancePreference::Light), u"Light")
            << AppLanguages::raw(language).toStdString();
    }
}

TEST_F(LanguageTest, SystemTakesTheFirstPreferredLanguageSpokenHere)
{
    // Regions are ignored, so es-419 counts as Spanish. Order decides among supported languages:
    // pt-BR is passed over and it-IT wins before fr, while en-GB is a match of its own and keeps
    // Japanese from being chosen. "C" and an empty list fall back to English.
    const std::vector<PreferredLanguages> cases{
        {{QStringLiteral("de-DE"), QStringLiteral("en-US")}, AppLanguage::German},
        {{QStringLiteral("pt-BR"), QStringLiteral("it-IT"), QStringLiteral("fr")}, AppLanguage::Italian},
        {{QStringLiteral("en-GB"), QStringLiteral("ja-JP")}, AppLanguage::English},
        {{QStringLiteral("es-419")}, AppLanguage::Spanish},
        {{QStringLiteral("C")}, AppLanguage::English},
        {{}, AppLanguage::English},
    };
    for (const PreferredLanguages& entry : cases)
        EXPECT_EQ(TranslationManager::systemLanguage(entry.uiLanguages), entry.expected)
            << entry.uiLanguages.join(u',').toStdString();
}

TEST_F(LanguageTest, AnUnknownStoredLanguageFollowsTheSystem)
{
    // Portuguese is not among the supported languages, so the stored value must act as "system"
    // does. The expected language is worked out from the machine's own list, which lets the test
    // hold on any machine.
    AppLanguages::setting().setValue(QStringLiteral("pt"));
    translations.install();
    EXPECT_EQ(translations.locale(), AppLanguages::activeLocale(QStringLiteral("system")));
    EXPECT_EQ(translations.shownLanguage(), TranslationManager::systemLanguage(QLocale::system().uiLanguages()));
}
