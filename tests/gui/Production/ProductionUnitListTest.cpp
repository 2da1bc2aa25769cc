#include "ProductionFixture.h"

#include "Services/Integrations/IntegrationService.h"
#include "Views/Production/ProductionScreenModel.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList serials(const QList<QBSerializedUnit*>& units)
{
    QStringList result;
    for (const QBSerializedUnit* unit : units)
        result.append(unit->serialNumber());
    return result;
}

class ProductionUnitListTest : public ::testing::Test {
protected:
    ProductionFixture fixture;
    ToastManager toasts;
    std::unique_ptr<ProductionScreenModel> screen;

    void open() { screen = std::make_unique<ProductionScreenModel>(fixture.context(), IntegrationService::shared(), toasts); }
    QStringList listed() const { return serials(screen->filteredAndSortedUnits()); }
};

}

TEST_F(ProductionUnitListTest, AFreshScreenStartsOnOrdersWithNothingChosen)
{
    open();
    EXPECT_EQ(screen->activeTab(), ProductionTab::Orders);
    EXPECT_EQ(screen->selectedItem(), nullptr);
    EXPECT_EQ(screen->sortField(), ProductionSortField::Serial);
    EXPECT_TRUE(screen->sortAscending());
    EXPECT_TRUE(screen->isUnfiltered());
    EXPECT_FALSE(screen->isQuickAddExpanded());
    EXPECT_FALSE(screen->quickAdd().isManualSerial);
    EXPECT_TRUE(screen->quickAdd().includeDate);
    EXPECT_TRUE(screen->filteredAndSortedUnits().isEmpty());
}

TEST_F(ProductionUnitListTest, PickerListsLiveSerializedItemsByNameAndFollowsTheStore)
{
    fixture.item(u"Zeta Board"_s, u"Z-1"_s);
    fixture.item(u"amp 10"_s, u"A-10"_s);
    fixture.item(u"Amp 2"_s, u"A-2"_s);
    fixture.item(u"Bench Tool"_s, u"B-1"_s, false);
    fixture.item(u"Gone"_s, u"G-1"_s)->markDeleted();
    open();
    QStringList names;
    for (const QBInventoryItem* item : screen->serializedItems())
        names.append(item->name());
    EXPECT_EQ(names, (QStringList{u"Amp 2"_s, u"amp 10"_s, u"Zeta Board"_s}));
    EXPECT_EQ(screen->queries().allItems().size(), 4) << "every live item, serialized or not";

    screen->serializedItems().first()->markDeleted();
    fixture.item(u"Case"_s, u"C-1"_s);
    ProductionFixture::settle();
    names.clear();
    for (const QBInventoryItem* item : screen->serializedItems())
        names.append(item->name());
    EXPECT_EQ(names, (QStringList{u"amp 10"_s, u"Case"_s, u"Zeta Board"_s}));
    EXPECT_EQ(screen->queries().allItems().size(), 4);
}

TEST_F(ProductionUnitListTest, SortsBySerialNumericallyByStoredStatusAndByDateWithNoDateEarliest)
{
    auto* item = fixture.item(u"Amp"_s, u"AMP"_s);
    fixture.unit(item, u"10"_s, u"sold"_s)->setManufacturedDate(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
    fixture.unit(item, u"2"_s, u"broken"_s);
    fixture.unit(item, u"A-10"_s, u"in_repair"_s)->setManufacturedDate(QDateTime(QDate(2024, 1, 1), QTime(9, 0)));
    fixture.unit(item, u"a-9"_s, u"available"_s)->setManufacturedDate(QDateTime(QDate(2025, 1, 1), QTime(9, 0)));
    fixture.unit(item, u"B"_s, u"consigned"_s);
    fixture.unit(item, u"C"_s, u"defective"_s);
    fixture.unit(item, u"D"_s, u"reserved"_s);
    fixture.unit(item, u"X"_s)->markDeleted();
    open();
    screen->setSelectedItem(item);
    EXPECT_EQ(listed(), (QStringList{u"2"_s, u"10"_s, u"a-9"_s, u"A-10"_s, u"B"_s, u"C"_s, u"D"_s}));
    screen->setSortAscending(false);
    EXPECT_EQ(listed(), (QStringList{u"D"_s, u"C"_s, u"B"_s, u"A-10"_s, u"a-9"_s, u"10"_s, u"2"_s}));

    // By the stored text: an unknown status sits where its own letters put it.
    screen->setSortField(ProductionSortField::Status);
    screen->setSortAscending(true);
    EXPECT_EQ(listed(), (QStringList{u"a-9"_s, u"2"_s, u"B"_s, u"C"_s, u"A-10"_s, u"D"_s, u"10"_s}));

    screen->setSortField(ProductionSortField::MfgDate);
    const QStringList byDate = listed();
    EXPECT_EQ(byDate.mid(4), (QStringList{u"A-10"_s, u"a-9"_s, u"10"_s}));
    EXPECT_EQ(QSet<QString>(byDate.cbegin(), byDate.cbegin() + 4), (QSet<QString>{u"2"_s, u"B"_s, u"C"_s, u"D"_s}));
    screen->setSortAscending(false);
    EXPECT_EQ(listed().mid(0, 3), (QStringList{u"10"_s, u"a-9"_s, u"A-10"_s}));
}

TEST_F(ProductionUnitListTest, AnUnknownStatusReadsAsAvailableForTheFilter)
{
    auto* item = fixture.item(u"Amp"_s, u"AMP"_s);
    fixture.unit(item, u"1"_s, u"broken"_s);
    fixture.unit(item, u"2"_s, u"sold"_s);
    fixture.unit(item, u"3"_s, u"available"_s);
    open();
    screen->setSelectedItem(item);
    screen->setStatusFilter(SerializedUnitStatus::Available);
    EXPECT_EQ(listed(), (QStringList{u"1"_s, u"3"_s}));
    EXPECT_EQ(screen->filteredAndSortedUnits().first()->status(), SerializedUnitStatus::Available);
    screen->setStatusFilter(SerializedUnitStatus::Sold);
    EXPECT_EQ(listed(), QStringList{u"2"_s});
    screen->setStatusFilter(SerializedUnitStatus::Defective);
    EXPECT_TRUE(listed().isEmpty());
}

TEST_F(ProductionUnitListTest, SearchLooksInSevenFieldsIgnoringCaseAndUntrimmed)
{
    auto* item = fixture.item(u"Tube-Amplifier"_s, u"TA-100"_s);
    auto* withNotes = fixture.unit(item, u"S-1"_s);
    withNotes->setNotes(u"cracked knob"_s);
    fixture.unit(item, u"S-2"_s)->setDealerName(u"north music"_s);
    fixture.unit(item, u"S-3"_s)->setCustomerName(u"Walk In"_s);
    auto* linked = fixture.unit(item, u"S-4"_s);
    linked->setCustomer(fixture.customer(u"Ada"_s, u"Lovelace"_s));
    fixture.unit(item, u"S-5"_s);
    open();
    screen->setSelectedItem(item);

    const std::vector<std::pair<QString, QStringList>> cases{
        {u"s-5"_s, {u"S-5"_s}},
        {u"KNOB"_s, {u"S-1"_s}},
        {u"NORTH"_s, {u"S-2"_s}},
        {u"walk"_s, {u"S-3"_s}},
        {u"ada love"_s, {u"S-4"_s}},
        // The item name has no space here, so only units with one in a field stay.
        {u" "_s, {u"S-1"_s, u"S-2"_s, u"S-3"_s, u"S-4"_s}},
        {u"ta-1"_s, {u"S-1"_s, u"S-2"_s, u"S-3"_s, u"S-4"_s, u"S-5"_s}},
        {u"amplif"_s, {u"S-1"_s, u"S-2"_s, u"S-3"_s, u"S-4"_s, u"S-5"_s}},
        {u"nothing"_s, {}},
    };
    for (const auto& [search, expected] : cases) {
        screen->setSearchText(search);
        EXPECT_EQ(listed(), expected) << search.toStdString();
    }
}

TEST_F(ProductionUnitListTest, TheListFollowsTheStoreAndAChangeOfItemClearsOnlyTheSingleSelection)
{
    auto* amp = fixture.item(u"Amp"_s, u"AMP"_s);
    auto* other = fixture.item(u"Pedal"_s, u"PED"_s);
    auto* first = fixture.unit(amp, u"1"_s);
    fixture.unit(other, u"P-1"_s);
    open();
    screen->setSelectedItem(amp);
    screen->clickRow(first, Qt::NoModifier);
    screen->toggleMultiSelect(first);
    screen->setSearchText(u"1"_s);
    ASSERT_EQ(screen->selectedUnit(), first);

    fixture.unit(amp, u"21"_s);
    first->markDeleted();
    ProductionFixture::settle();
    EXPECT_EQ(listed(), QStringList{u"21"_s});

    screen->setSelectedItem(other);
    EXPECT_EQ(screen->selectedUnit(), nullptr);
    EXPECT_EQ(screen->selectedUnits().size(), 1);
    EXPECT_EQ(screen->searchText(), u"1"_s);
    EXPECT_EQ(listed(), QStringList{u"P-1"_s});
    screen->setSelectedItem(nullptr);
    EXPECT_TRUE(listed().isEmpty());
}
