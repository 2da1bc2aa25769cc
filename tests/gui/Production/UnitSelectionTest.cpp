#include "ProductionFixture.h"

#include "Services/Integrations/IntegrationService.h"
#include "Views/Production/ProductionScreenModel.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Units A to E of one item, listed in that order.
class UnitSelectionTest : public ::testing::Test {
protected:
    UnitSelectionTest()
    {
        item = fixture.item(u"Amp"_s, u"AMP"_s);
        for (const QString& serial : {u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s})
            units[serial] = fixture.unit(item, serial, serial == u"E"_s ? u"sold"_s : u"available"_s);
        screen = std::make_unique<ProductionScreenModel>(fixture.context(), IntegrationService::shared(), toasts);
        screen->setSelectedItem(item);
    }

    QStringList selected() const
    {
        QStringList result;
        for (const auto& [serial, unit] : units.asKeyValueRange()) {
            if (screen->isSelected(unit))
                result.append(serial);
        }
        result.sort();
        return result;
    }
    void click(const QString& serial, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        screen->clickRow(units[serial], modifiers);
    }
    PersistentIdentifier id(const QString& serial) { return units[serial]->persistentModelID(); }

    ProductionFixture fixture;
    ToastManager toasts;
    QBInventoryItem* item = nullptr;
    QMap<QString, QBSerializedUnit*> units;
    std::unique_ptr<ProductionScreenModel> screen;
};

}

TEST_F(UnitSelectionTest, ShiftClicksAddRangesFromAnAnchorThatOnlyPlainAndCtrlClicksMove)
{
    click(u"A"_s);
    EXPECT_TRUE(selected().isEmpty()) << "a plain click leaves the multi-selection";
    click(u"D"_s, Qt::ShiftModifier);
    EXPECT_EQ(selected(), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s}));
    EXPECT_EQ(screen->selectedUnit(), units[u"A"_s]);

    click(u"B"_s, Qt::ShiftModifier);
    EXPECT_EQ(selected(), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s})) << "ranges only add";
    EXPECT_EQ(screen->lastClickedUnitID(), id(u"A"_s));

    click(u"C"_s, Qt::ControlModifier);
    EXPECT_EQ(selected(), (QStringList{u"A"_s, u"B"_s, u"D"_s}));
    EXPECT_EQ(screen->lastClickedUnitID(), id(u"C"_s));
    EXPECT_EQ(screen->selectedUnit(), units[u"A"_s]) << "Ctrl-click keeps the single selection";
    click(u"E"_s, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(selected(), (QStringList{u"A"_s, u"B"_s, u"C"_s, u"D"_s, u"E"_s})) << "Shift wins over Ctrl";

    screen->toggleMultiSelect(units[u"B"_s]);
    EXPECT_EQ(screen->lastClickedUnitID(), id(u"C"_s)) << "the box does not move the anchor";
    EXPECT_FALSE(screen->isSelected(units[u"B"_s]));
}

TEST_F(UnitSelectionTest, ShiftWithoutAnAnchorActsAsAPlainOrCtrlClick)
{
    click(u"C"_s, Qt::ShiftModifier);
    EXPECT_EQ(screen->selectedUnit(), units[u"C"_s]);
    EXPECT_TRUE(selected().isEmpty());

    ProductionScreenModel fresh(fixture.context(), IntegrationService::shared(), toasts);
    fresh.setSelectedItem(item);
    fresh.clickRow(units[u"B"_s], Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(fresh.selectedUnits(), QSet<PersistentIdentifier>{id(u"B"_s)});
    EXPECT_EQ(fresh.selectedUnit(), nullptr);
}

TEST_F(UnitSelectionTest, AnAnchorHiddenBySearchMakesShiftClickDoNothing)
{
    click(u"A"_s);
    screen->setSearchText(u"c"_s);
    click(u"C"_s, Qt::ShiftModifier);
    EXPECT_TRUE(selected().isEmpty());
    EXPECT_EQ(screen->lastClickedUnitID(), id(u"A"_s));
    EXPECT_EQ(screen->selectedUnit(), units[u"A"_s]);

    screen->setSearchText(QString());
    click(u"C"_s, Qt::ShiftModifier);
    EXPECT_EQ(selected(), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
}

TEST_F(UnitSelectionTest, SelectAllIsDecidedByCountAlone)
{
    for (const QString& serial : {u"A"_s, u"B"_s, u"C"_s})
        screen->toggleMultiSelect(units[serial]);
    EXPECT_FALSE(screen->allUnitsSelected());
    screen->toggleSelectAll();
    EXPECT_EQ(selected().size(), 5);
    EXPECT_TRUE(screen->allUnitsSelected());
    screen->toggleSelectAll();
    EXPECT_TRUE(selected().isEmpty());

    // Four listed (E is sold and filtered out), four held, one of them E.
    screen->setStatusFilter(SerializedUnitStatus::Available);
    for (const QString& serial : {u"A"_s, u"B"_s, u"C"_s, u"E"_s})
        screen->toggleMultiSelect(units[serial]);
    EXPECT_TRUE(screen->allUnitsSelected()) << "D is not selected, yet the counts agree";
    screen->toggleSelectAll();
    EXPECT_TRUE(selected().isEmpty());

    screen->setSearchText(u"nothing"_s);
    EXPECT_FALSE(screen->allUnitsSelected()) << "no listed units never reads as all selected";
}
