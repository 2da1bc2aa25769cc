/*
 * Exercises adding and deleting production fields, once through the sheet's widgets and twice
 * through the model alone, and checks both what is listed and what the database holds. A fixture
 * built in each test supplies the store: its context creates and saves fields, and its path goes
 * to StoreFiles, which reads rows by SQL or makes writes to one table fail. The SQL reads only
 * find what has been saved.
 */
#include "ProductionFixture.h"
#include "StoreFiles.h"

#include "Models/QBProductionField.h"
#include "Models/QBProductionFieldValue.h"
#include "Views/Production/ProductionFieldsManager.h"
#include "Views/Production/ProductionFieldsModel.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// Joins name and sort order, as in Batch:0, so one comparison checks names, numbering and order
// together.
QStringList listedNames(const ProductionFieldsModel& model)
{
    QStringList names;
    for (const QBProductionField* field : model.fields())
        names.append(field->name() + u':' + QString::number(field->sortOrder()));
    return names;
}

// isVisibleTo asks whether a label would show if the list did, so hidden labels are skipped even
// when the window itself is not on screen.
QStringList shownTexts(const QWidget* list)
{
    QStringList texts;
    for (const QLabel* label : list->findChildren<QLabel*>()) {
        if (label->isVisibleTo(list))
            texts.append(label->text());
    }
    return texts;
}

}

TEST(ProductionFieldsManagerTest, AddsTrimmedNamesAfterTheListedFieldsAndNeedsANonBlankName)
{
    ProductionFixture fixture;
    ToastManager toasts;
    ProductionFieldsManager sheet(fixture.context(), toasts);
    sheet.show();
    EXPECT_EQ(shownTexts(sheet.fieldList()), QStringList{u"No custom production fields defined."_s});
    EXPECT_FALSE(sheet.addButton()->isEnabled());

    for (const QString& blank : {u"   "_s, u"\t \t"_s}) {
        sheet.nameField()->clear();
        QTest::keyClicks(sheet.nameField(), blank);
        EXPECT_FALSE(sheet.addButton()->isEnabled()) << blank.toStdString();
    }
    sheet.nameField()->clear();
    QTest::keyClicks(sheet.nameField(), u"  Batch  "_s);
    ASSERT_TRUE(sheet.addButton()->isEnabled());
    sheet.addButton()->click();
    EXPECT_EQ(sheet.nameField()->text(), QString());
    EXPECT_FALSE(sheet.addButton()->isEnabled());
    // The test never calls save itself, so a row here means the click wrote it, without the typed
    // spaces.
    EXPECT_EQ(StoreFiles::readStrings(fixture.store.path(), u"SELECT name FROM QBProductionField"_s, 0),
              QStringList{u"Batch"_s});

    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // signal is sent by hand.
    sheet.typePicker()->setCurrentIndex(2);
    Q_EMIT sheet.typePicker()->activated(2);
    QTest::keyClicks(sheet.nameField(), u"Batch"_s);
    sheet.addButton()->click();
    EXPECT_EQ(listedNames(sheet.model()), (QStringList{u"Batch:0"_s, u"Batch:1"_s})) << "names may repeat";
    EXPECT_EQ(sheet.model().fields().last()->fieldType(), ProductionFieldType::Date);
    EXPECT_EQ(sheet.model().newFieldType(), ProductionFieldType::Date) << "the chosen type stays";
    // A field shows two labels, name then type, so two fields give four texts.
    EXPECT_EQ(shownTexts(sheet.fieldList()), (QStringList{u"Batch"_s, u"Text"_s, u"Batch"_s, u"Date"_s}));
}

TEST(ProductionFieldsManagerTest, DeletingLeavesValuesAndDoesNotRenumber)
{
    ProductionFixture fixture;
    ToastManager toasts;
    auto* unit = fixture.unit(fixture.item(u"Amp"_s, u"AMP"_s), u"1"_s);
    QList<QBProductionField*> fields;
    for (int i = 0; i < 3; ++i)
        fields.append(fixture.context().create<QBProductionField>(u"F%1"_s.arg(i), ProductionFieldType::Text, i));
    auto* value = fixture.context().create<QBProductionFieldValue>(u"lot 7"_s);
    value->setField(fields[0]);
    value->setSerializedUnit(unit);
    ASSERT_TRUE(fixture.context().save());

    ProductionFieldsModel model(fixture.context(), toasts);
    ASSERT_TRUE(model.deleteField(fields[0]));
    EXPECT_EQ(listedNames(model), (QStringList{u"F1:1"_s, u"F2:2"_s}));
    model.setNewFieldName(u"F3"_s);
    ASSERT_TRUE(model.addField());
    // With F0 gone, F1:1 and F2:2 are listed; two fields give the new one order 2, the same as F2.
    EXPECT_EQ(model.fields().last()->sortOrder(), 2) << "the count listed, even when another has it";

    fixture.store.reopen();
    // The join needs both rows: deleting marks the field 'deleted' but keeps it, so the value's
    // link still resolves after reopening.
    EXPECT_EQ(StoreFiles::readStrings(fixture.store.path(),
                                      u"SELECT v.value FROM QBProductionFieldValue v JOIN QBProductionField f "
                                      "ON v.field = f._pk WHERE f.syncStatusRaw = 'deleted'"_s,
                                      0),
              QStringList{u"lot 7"_s});
}

TEST(ProductionFieldsManagerTest, AFailedSaveSaysSoKeepsTheNameAndLeavesNothingBehind)
{
    ProductionFixture fixture;
    ToastManager toasts;
    auto* kept = fixture.context().create<QBProductionField>(u"Kept"_s, ProductionFieldType::Text, 0);
    ASSERT_TRUE(fixture.context().save());
    ProductionFieldsModel model(fixture.context(), toasts);

    // Kept must be saved before writes start failing, or there would be no stored field to delete
    // below.
    StoreFiles::failWrites(fixture.store.path(), u"QBProductionField"_s);
    model.setNewFieldName(u"Batch"_s);
    EXPECT_FALSE(model.addField());
    ASSERT_TRUE(toasts.currentToast().has_value());
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s));
    EXPECT_EQ(model.newFieldName(), u"Batch"_s);
    EXPECT_EQ(listedNames(model), QStringList{u"Kept:0"_s});

    EXPECT_FALSE(model.deleteField(kept));
    // The failed delete puts the old status back, so the field is listed again.
    EXPECT_EQ(kept->syncStatus(), SyncStatus::Created);
    EXPECT_EQ(listedNames(model), QStringList{u"Kept:0"_s});

    StoreFiles::allowWrites(fixture.store.path(), u"QBProductionField"_s);
    // This save would write anything the failed calls had left pending. A single 'created' row
    // shows that neither Batch nor the deletion survived.
    ASSERT_TRUE(fixture.context().save());
    EXPECT_EQ(StoreFiles::readStrings(fixture.store.path(), u"SELECT name, syncStatusRaw FROM QBProductionField"_s, 1),
              QStringList{u"created"_s});
}
