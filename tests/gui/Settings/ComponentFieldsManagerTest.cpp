#include "GuiTestSupport.h"
#include "StoreFiles.h"
#include "TempStore.h"

#include "Models/QBComponentField.h"
#include "Views/Settings/ComponentFieldsManagerView.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace GuiTestSupport;

namespace {

QStringList visibleTexts(QWidget* parent, const QString& objectName = {})
{
    QStringList found;
    for (QLabel* label : parent->findChildren<QLabel*>(objectName)) {
        if (label->isVisible())
            found.append(label->text());
    }
    return found;
}

QStringList rowNames(ComponentFieldsManagerView& view)
{
    QStringList names;
    for (QWidget* row : view.findChildren<QWidget*>(u"fieldRow"_s)) {
        if (row->isVisible())
            names.append(row->findChild<QLabel*>()->text());
    }
    return names;
}

const QStringList kDefaults{u"1st Source"_s,  u"2nd Source"_s, u"Break Quantity"_s, u"Package"_s, u"Wattage"_s,
                            u"Termination"_s, u"Voltage"_s,    u"Date Purchased"_s, u"Notes"_s};

} // namespace

TEST(ComponentFieldsManagerTest, AnEmptyStoreListsTheNineDefaultsAndAddsAfterThem)
{
    TempStore store;
    ToastManager toasts;
    ComponentFieldsManagerView view(store.context(), {}, toasts);
    view.show();
    ASSERT_TRUE(waitUntil([&] { return rowNames(view).size() == 9; }));
    EXPECT_EQ(rowNames(view), kDefaults);
    EXPECT_EQ(visibleTexts(&view, u"defaultBadge"_s).count(u"Default"_s), 9);
    EXPECT_EQ(view.findChildren<QAbstractButton*>(u"deleteFieldButton"_s).size(), 0);

    auto* name = view.findChild<QLineEdit*>(u"fieldNameField"_s);
    auto* add = view.findChild<QPushButton*>(u"addFieldButton"_s);
    QTest::keyClicks(name, u"   "_s);
    EXPECT_FALSE(add->isEnabled());
    QTest::keyClicks(name, u"Gauge "_s);
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT count(*) FROM QBComponentField"_s, 0), QStringList{u"9"_s})
        << "Return adds nothing";
    add->click();
    EXPECT_EQ(StoreFiles::readStrings(
                  store.path(), u"SELECT name || '/' || sortOrder FROM QBComponentField WHERE isDefault = 0"_s, 0),
              QStringList{u"Gauge/9"_s});
    ASSERT_TRUE(waitUntil([&] { return rowNames(view).size() == 10; }));
    EXPECT_EQ(rowNames(view).last(), u"Gauge"_s);
    EXPECT_TRUE(name->text().isEmpty());
}

TEST(ComponentFieldsManagerTest, DeletingEveryUserFieldBringsTheDefaultsBackNextTime)
{
    TempStore store;
    ToastManager toasts;
    store.context().create<QBComponentField>(u"Gauge"_s, 0, false);
    store.context().create<QBComponentField>(u"Finish"_s, 1, false);
    ASSERT_TRUE(store.context().save());

    {
        ComponentFieldsManagerView view(store.context(), {}, toasts);
        view.show();
        ASSERT_TRUE(waitUntil([&] { return rowNames(view) == QStringList({u"Gauge"_s, u"Finish"_s}); }));
        for (int left = 2; left > 0; --left) {
            view.findChildren<QAbstractButton*>(u"deleteFieldButton"_s).first()->click();
            QMessageBox* alert = view.deleteAlert();
            ASSERT_TRUE(alert);
            EXPECT_TRUE(alert->text().startsWith(u"Delete component field \""_s));
            EXPECT_TRUE(alert->text().endsWith(u"\"? This cannot be undone."_s));
            alert->buttons().at(1)->click();
            ASSERT_TRUE(waitUntil([&] { return rowNames(view).size() == left - 1; }));
        }
        EXPECT_TRUE(waitUntil([&] { return visibleTexts(&view).contains(u"No component fields defined."_s); }));
    }
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT syncStatusRaw FROM QBComponentField"_s, 0),
              (QStringList{u"deleted"_s, u"deleted"_s}));

    ComponentFieldsManagerView again(store.context(), {}, toasts);
    again.show();
    ASSERT_TRUE(waitUntil([&] { return rowNames(again) == kDefaults; }));
    EXPECT_EQ(StoreFiles::readStrings(store.path(), u"SELECT count(*) FROM QBComponentField"_s, 0),
              QStringList{u"11"_s});
}

TEST(ComponentFieldsManagerTest, AFailedAddKeepsTheTypedName)
{
    TempStore store;
    ToastManager toasts;
    ComponentFieldsModel model(store.context(), toasts);
    model.seedDefaultsIfNeeded();
    StoreFiles::failWrites(store.path(), u"QBComponentField"_s);
    model.newFieldName = u"Gauge"_s;
    EXPECT_FALSE(model.addField());
    EXPECT_EQ(model.newFieldName, u"Gauge"_s);
    EXPECT_EQ(model.fields().size(), 9);
    ASSERT_TRUE(toasts.currentToast());
    EXPECT_TRUE(toasts.currentToast()->message.startsWith(u"Save failed: "_s));
}
