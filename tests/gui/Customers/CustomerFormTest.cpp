#include "CustomerFixture.h"

#include "Views/Customers/CustomerFormModel.h"
#include "Views/Customers/CustomerFormView.h"
#include "Views/Shared/GrowingTextEdit.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

class CustomerFormTest : public CustomerFixture {
protected:
    CustomerFormView& form(CustomerFormMode mode)
    {
        view = std::make_unique<CustomerFormView>(store.context(), mode, toasts);
        view->setDismiss([this] { ++dismissed; });
        view->show();
        return *view;
    }
    static void retype(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    int customersInContext() { return int(store.context().fetch<QBCustomer>().value().size()); }

    std::unique_ptr<CustomerFormView> view;
    int dismissed = 0;
};

}

TEST_F(CustomerFormTest, AddingTrimsTheNamesKeepsContactFieldsAsTypedAndStampsNothing)
{
    CustomerFormView& sheet = form(CustomerFormMode::add());
    EXPECT_EQ(sheet.model().navigationTitle(), u"Add Customer"_s);
    EXPECT_EQ(sheet.confirmButton()->text(), u"Add"_s);
    QTest::keyClicks(sheet.firstNameField(), u"  Ann  "_s);
    QTest::keyClicks(sheet.lastNameField(), u"   "_s);
    QTest::keyClicks(sheet.emailField(), u" a@b "_s);
    QTest::keyClicks(sheet.companyField(), u" "_s);
    sheet.addressField()->setPlainText(u"1 Mill Lane\nHove"_s);
    sheet.confirmButton()->click();

    EXPECT_EQ(toast(), u"Customer created"_s);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(storedColumn("firstName"), QStringList{u"Ann"_s});
    EXPECT_EQ(storedColumn("lastName"), QStringList{u""_s});
    EXPECT_EQ(storedColumn("email"), QStringList{u" a@b "_s});
    EXPECT_EQ(storedColumn("phone"), QStringList{u"<absent>"_s});
    EXPECT_EQ(storedColumn("company"), QStringList{u" "_s});
    EXPECT_EQ(storedColumn("address"), QStringList{u"1 Mill Lane\nHove"_s});
    EXPECT_EQ(storedColumn("notes"), QStringList{u"<absent>"_s});
    EXPECT_EQ(storedColumn("syncStatusRaw"), QStringList{u"created"_s});
    EXPECT_EQ(storedColumn("updatedAt"), storedColumn("createdAt"));
}

TEST_F(CustomerFormTest, OnlyAFirstNameWithMoreThanBlanksAndTabsCanBeConfirmed)
{
    const struct {
        QString firstName;
        bool valid;
    } cases[] = {
        {u""_s, false}, {u"   "_s, false}, {u"\t\t"_s, false}, {u"\u2003"_s, false}, {u" Ann"_s, true}, {u"A"_s, true},
    };
    CustomerFormView& sheet = form(CustomerFormMode::add());
    QTest::keyClicks(sheet.lastNameField(), u"Lee"_s);
    for (const auto& [firstName, valid] : cases) {
        // As pasted: a typed Tab moves the focus instead.
        sheet.model().setText(CustomerFormModel::Field::FirstName, firstName);
        EXPECT_EQ(sheet.firstNameField()->text(), firstName);
        EXPECT_EQ(sheet.confirmButton()->isEnabled(), valid) << firstName.toStdString();
    }
    sheet.model().setText(CustomerFormModel::Field::FirstName, u"\t\t"_s);
    EXPECT_FALSE(sheet.model().save());
    EXPECT_EQ(customersInContext(), 0);
}

TEST_F(CustomerFormTest, EditingLoadsTheRecordAndSavesOnlyOnConfirmation)
{
    QBCustomer* customer = addCustomer(u"Ann"_s, u"Lee"_s, {{QBCustomer::Phone, u"555-0100"_s}});
    customer->setSyncStatusRaw(u"synced"_s);
    ASSERT_TRUE(store.context().save());
    const QDateTime created = customer->updatedAt();
    clock.advance(60'000);

    CustomerFormView& sheet = form(CustomerFormMode::edit(*customer));
    EXPECT_EQ(sheet.model().navigationTitle(), u"Edit Customer"_s);
    EXPECT_EQ(sheet.confirmButton()->text(), u"Save"_s);
    EXPECT_EQ(sheet.firstNameField()->text(), u"Ann"_s);
    EXPECT_EQ(sheet.emailField()->text(), QString());
    EXPECT_EQ(sheet.phoneField()->text(), u"555-0100"_s);

    // Cancel after typing leaves the record exactly as it was.
    retype(sheet.lastNameField(), u"Leigh"_s);
    sheet.cancelButton()->click();
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(customer->lastName(), u"Lee"_s);
    EXPECT_FALSE(store.context().hasChanges());

    CustomerFormView& again = form(CustomerFormMode::edit(*customer));
    retype(again.phoneField(), QString());
    again.confirmButton()->click();
    EXPECT_EQ(toast(), u"Customer saved"_s);
    EXPECT_EQ(storedColumn("phone"), QStringList{u"<absent>"_s});
    EXPECT_EQ(storedColumn("email"), QStringList{u"<absent>"_s});
    EXPECT_EQ(storedColumn("syncStatusRaw"), QStringList{u"modified"_s});
    EXPECT_EQ(customer->updatedAt(), created.addMSecs(60'000));
}

TEST_F(CustomerFormTest, AFailedSaveKeepsTheSheetAndItsInputAndLeavesNothingBehind)
{
    failWrites();
    CustomerFormView& sheet = form(CustomerFormMode::add());
    QTest::keyClicks(sheet.firstNameField(), u"Ann"_s);
    sheet.confirmButton()->click();
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s)) << toast().toStdString();
    EXPECT_EQ(dismissed, 0);
    EXPECT_EQ(sheet.firstNameField()->text(), u"Ann"_s);
    EXPECT_EQ(customersInContext(), 0);
    EXPECT_TRUE(storedColumn("firstName").isEmpty());
    allowWrites();

    // Editing: the record gets its values back, the sheet keeps what was typed.
    QBCustomer* customer = addCustomer(u"Bob"_s, u"Ray"_s);
    failWrites();
    CustomerFormView& edit = form(CustomerFormMode::edit(*customer));
    retype(edit.firstNameField(), u"Robert"_s);
    edit.confirmButton()->click();
    EXPECT_TRUE(toast().startsWith(u"Save failed: "_s));
    EXPECT_EQ(edit.firstNameField()->text(), u"Robert"_s);
    EXPECT_EQ(customer->firstName(), u"Bob"_s);
    EXPECT_EQ(customer->syncStatusRaw(), u"created"_s);
    EXPECT_EQ(dismissed, 0);
    allowWrites();
    edit.confirmButton()->click();
    EXPECT_EQ(storedColumn("firstName"), QStringList{u"Robert"_s});
    EXPECT_EQ(dismissed, 1);
}
