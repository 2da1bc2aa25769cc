/*
 * Checks how the settings hub lists its sections and swaps their screens. Choosing a section by id
 * builds its screen inside the hub's window, and leaving it destroys that screen along with input
 * that was not saved. A screen can also end its own visit, as the Done button of the component
 * fields does. The swap finishes through the event loop, so the tests wait before they look at its
 * result.
 */
#include "GuiTestSupport.h"
#include "TempStore.h"

#include "Views/Settings/BusinessSettingsView.h"
#include "Views/Settings/ComponentFieldsManagerView.h"
#include "Views/Settings/SettingsView.h"
#include "Views/Settings/TaxonomySettingsView.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace GuiTestSupport;

TEST(SettingsViewTest, ShowsEachSectionInPlaceBuiltAnew)
{
    TempStore store;
    SettingsView hub(store.context());
    hub.resize(1000, 700);
    hub.show();
    QStringList titles;
    for (int row = 0; row < hub.sectionList()->count(); ++row)
        titles.append(hub.sectionList()->item(row)->text());
    EXPECT_EQ(titles, (QStringList{u"Account"_s, u"Business Profile"_s, u"Email"_s, u"Categories & Types"_s,
                                   u"Component Fields"_s, u"Data"_s, u"Progress Tags"_s, u"WO Templates"_s,
                                   u"Backups"_s, u"Integrations"_s, u"Team & Users"_s, u"Cloud Sync"_s, u"Shopify"_s,
                                   u"Square"_s, u"Google Sheets"_s, u"Labels & Printing"_s,
                                   u"Label Designs"_s, u"Label Library"_s, u"Label Templates"_s,
                                   u"Production Labels"_s, u"Printers"_s, u"Print Servers"_s}));
    // Row 5 is "Data" in the list above; a section added before it moves this index.
    EXPECT_EQ(hub.sectionList()->item(5)->flags(), Qt::NoItemFlags) << "a group's title cannot be chosen";
    EXPECT_TRUE(hub.selectedSectionId().isEmpty());

    hub.selectSection(u"taxonomy"_s);
    EXPECT_TRUE(qobject_cast<TaxonomySettingsView*>(hub.currentScreen()));
    EXPECT_EQ(hub.currentScreen()->window(), hub.window()) << "in place, not a sheet";

    hub.selectSection(u"business"_s);
    // QPointer becomes null when the screen is destroyed, which lets the wait below notice the
    // deletion. A raw pointer would be left dangling.
    QPointer<QWidget> first = hub.currentScreen();
    ASSERT_TRUE(qobject_cast<BusinessSettingsView*>(first));
    EXPECT_TRUE(first->isVisible());
    // Typed but not saved, so the text lives in this one screen.
    first->findChild<QLineEdit*>(u"businessNameField"_s)->setText(u"Unsaved"_s);
    hub.selectSection(u"componentFields"_s);
    // Going away and back must give a second screen, not the first one shown again.
    hub.selectSection(u"business"_s);
    ASSERT_TRUE(waitUntil([&] { return first.isNull(); }));
    EXPECT_EQ(hub.currentScreen()->findChild<QLineEdit*>(u"businessNameField"_s)->text(), u"My Business"_s)
        << "a new screen shows what is stored";
}

TEST(SettingsViewTest, DoneInComponentFieldsClearsTheSelection)
{
    TempStore store;
    SettingsView hub(store.context());
    hub.show();
    hub.selectSection(u"componentFields"_s);
    ASSERT_TRUE(qobject_cast<ComponentFieldsManagerView*>(hub.currentScreen()));
    hub.currentScreen()->findChild<QPushButton*>(u"doneButton"_s)->click();
    // The click comes from inside the screen that is to be replaced, so the test waits for the
    // selection to clear.
    ASSERT_TRUE(waitUntil([&] { return hub.selectedSectionId().isEmpty(); }));
    EXPECT_TRUE(hub.sectionList()->selectedItems().isEmpty());
    EXPECT_FALSE(qobject_cast<ComponentFieldsManagerView*>(hub.currentScreen()));
}
