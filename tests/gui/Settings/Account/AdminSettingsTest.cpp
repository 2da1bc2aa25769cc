#include "GuiTestSupport.h"
#include "TeamBackend.h"

#include "Services/Account/AdminService.h"
#include "Theme/AppTheme.h"
#include "Views/Settings/Account/AddTeamUserSheet.h"
#include "Views/Settings/Account/AdminSettingsModel.h"
#include "Views/Settings/Account/AdminSettingsView.h"
#include "Views/Settings/Account/AdminUserRow.h"
#include "Views/Shared/SegmentedPicker.h"
#include "Views/Shared/ToastManager.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>

#include <memory>

using namespace Qt::StringLiterals;
using namespace GuiTestSupport;

namespace {

const QString kTeamAnnId = u"3f2504e0-4f89-41d3-9a0c-0305e82c3301"_s;
const QString kTeamBoId = u"9b2c1d7e-0000-4a1b-8c2d-3e4f5a6b7c8d"_s;
const QString kTeamUsersPath = u"/api/v1/admin/users"_s;
const QString kTeamAnnPath = kTeamUsersPath + u'/' + kTeamAnnId;

QStringList teamMenuEntries(const AdminUserRow* row)
{
    QStringList entries;
    for (const QAction* action : row->menu()->actions())
        entries.append(action->isSeparator() ? u"—"_s : action->text());
    return entries;
}

void chooseTeamMenuEntry(const AdminUserRow* row, const QString& text)
{
    for (QAction* action : row->menu()->actions()) {
        if (action->text() == text) {
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no entry " << text.toStdString();
}

class AdminSettingsTest : public ::testing::Test {
protected:
    // Signs in (unless told not to), answers the list and shows the screen.
    void open(const QByteArray& list, bool signedIn = true)
    {
        if (signedIn) {
            ASSERT_TRUE(backend.signIn());
        }
        backend.answer(u"GET"_s, kTeamUsersPath, {200, list});
        view = std::make_unique<AdminSettingsView>(backend.admin, toasts);
        view->resize(900, 600);
        view->show();
        ASSERT_TRUE(waitUntil([&] { return !view->model().isLoading(); }));
    }
    QList<FakeHttpPeer::Request> puts() const
    {
        QList<FakeHttpPeer::Request> found;
        for (const FakeHttpPeer::Request& request : backend.adminRequests()) {
            if (request.method == u"PUT")
                found.append(request);
        }
        return found;
    }
    QString toastText() const { return toasts.currentToast() ? toasts.currentToast()->message : QString(); }
    bool waitForToast() { return waitUntil([&] { return toasts.currentToast().has_value(); }); }

    TeamBackend backend;
    ToastManager toasts{std::chrono::minutes(1)};
    std::unique_ptr<AdminSettingsView> view;
};

}

TEST_F(AdminSettingsTest, AFailedLoadShowsTheErrorAndRetryLoadsAgain)
{
    ASSERT_TRUE(backend.signIn());
    backend.answer(u"GET"_s, kTeamUsersPath, {500, "backend down", {}, 0, false, "text/plain", {}, true});
    view = std::make_unique<AdminSettingsView>(backend.admin, toasts);
    view->show();
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));
    EXPECT_TRUE(view->loadingPanel()->isVisible());
    EXPECT_FALSE(view->listPanel()->isVisible());
    backend.release();
    ASSERT_TRUE(waitUntil([&] { return view->errorPanel()->isVisible(); }));
    EXPECT_EQ(view->errorText()->text(), u"HTTP 500: backend down"_s);
    EXPECT_FALSE(view->loadingPanel()->isVisible());
    EXPECT_FALSE(view->listPanel()->isVisible());
    ASSERT_TRUE(view->retryButton()->isVisible());

    backend.answer(u"GET"_s, kTeamUsersPath, {200, "[]"});
    view->retryButton()->click();
    ASSERT_TRUE(waitUntil([&] { return view->listPanel()->isVisible(); }));
    EXPECT_TRUE(view->noUsersText()->isVisible());
    EXPECT_EQ(view->noUsersText()->text(), u"No users found"_s);
    EXPECT_TRUE(view->rows().isEmpty());
    const QList<FakeHttpPeer::Request> sent = backend.adminRequests();
    ASSERT_EQ(sent.size(), 2);
    for (const FakeHttpPeer::Request& request : sent) {
        EXPECT_EQ(request.method, u"GET"_s);
        EXPECT_EQ(request.headerValues("Authorization"), QList<QByteArray>{"Bearer access-1"});
    }
}

TEST_F(AdminSettingsTest, RowsShowRoleStateAndOfferTheOtherRoles)
{
    open("[" + TeamBackend::userJson(kTeamAnnId, u"ann"_s, u"viewer"_s) + "," +
         TeamBackend::userJson(kTeamBoId, u"<b>Bo</b>"_s, u"shop owner"_s, false) + "]");
    ASSERT_EQ(view->rows().size(), 2);
    const AdminUserRow* ann = view->rows()[0];
    const AdminUserRow* bo = view->rows()[1];
    EXPECT_FALSE(view->noUsersText()->isVisible());
    EXPECT_EQ(teamMenuEntries(ann), (QStringList{u"Admin"_s, u"Manager"_s, u"User"_s, u"—"_s, u"Deactivate"_s}));
    EXPECT_EQ(teamMenuEntries(bo),
              (QStringList{u"Admin"_s, u"Manager"_s, u"User"_s, u"Viewer"_s, u"—"_s, u"Activate"_s}));
    EXPECT_EQ(ann->initial()->text(), u"A"_s);
    EXPECT_EQ(ann->roleBadge()->text(), u"Viewer"_s);
    EXPECT_EQ(bo->roleBadge()->text(), u"Shop Owner"_s);
    EXPECT_EQ(AdminUserRow::roleColor(u"shop owner"_s, *bo), AdminUserRow::roleColor(u"viewer"_s, *bo));
    EXPECT_EQ(AdminUserRow::roleColor(u"admin"_s, *bo), AppTheme::danger());
    EXPECT_FALSE(ann->inactiveBadge());
    ASSERT_TRUE(bo->inactiveBadge());
    EXPECT_EQ(bo->inactiveBadge()->text(), u"Inactive"_s);
    for (const QLabel* label : bo->findChildren<QLabel*>())
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
    EXPECT_EQ(bo->initial()->text(), u"<"_s);
}

TEST_F(AdminSettingsTest, ARoleChangeSendsOnlyTheRoleAndReplacesTheRow)
{
    open("[" + TeamBackend::userJson(kTeamAnnId, u"Ann"_s, u"viewer"_s) + "]");
    backend.answer(u"PUT"_s, kTeamAnnPath, {200, TeamBackend::userJson(kTeamAnnId, u"Ann"_s, u"manager"_s)});

    chooseTeamMenuEntry(view->rows()[0], u"Manager"_s);

    ASSERT_TRUE(waitForToast());
    EXPECT_EQ(toastText(), u"Role updated to Manager"_s);
    EXPECT_EQ(toasts.currentToast()->style, ToastStyle::Success);
    ASSERT_EQ(puts().size(), 1);
    EXPECT_EQ(puts()[0].body, R"({"role":"manager"})");
    EXPECT_EQ(puts()[0].path, kTeamAnnPath);
    ASSERT_EQ(view->rows().size(), 1);
    EXPECT_EQ(view->rows()[0]->roleBadge()->text(), u"Manager"_s);
    EXPECT_EQ(teamMenuEntries(view->rows()[0]).first(), u"Admin"_s);
    EXPECT_EQ(teamMenuEntries(view->rows()[0])[1], u"User"_s);
}

TEST_F(AdminSettingsTest, DeactivationAsksFirstAndTheToastFollowsTheReply)
{
    struct Case {
        bool stillActive;
        QString toast;
    };
    for (const Case& reply : {Case{false, u"User deactivated"_s}, Case{true, u"User activated"_s}}) {
        open("[" + TeamBackend::userJson(kTeamAnnId, u"Ann"_s, u"user"_s) + "]");
        backend.answer(u"PUT"_s, kTeamAnnPath,
                       {200, TeamBackend::userJson(kTeamAnnId, u"Ann"_s, u"user"_s, reply.stillActive)});
        const qsizetype sentBefore = puts().size();

        chooseTeamMenuEntry(view->rows()[0], u"Deactivate"_s);
        ASSERT_TRUE(view->deactivateAlert());
        EXPECT_EQ(view->deactivateAlert()->text(), u"Deactivate \"Ann\"? They will be unable to log in."_s);
        EXPECT_EQ(view->deactivateAlert()->textFormat(), Qt::PlainText);
        clickButton(view->deactivateAlert(), u"Cancel"_s);
        ASSERT_TRUE(waitUntil([&] { return !view->deactivateAlert(); }));
        EXPECT_FALSE(view->model().userToDeactivate());

        chooseTeamMenuEntry(view->rows()[0], u"Deactivate"_s);
        clickButton(view->deactivateAlert(), u"Deactivate"_s);
        EXPECT_FALSE(view->model().userToDeactivate()) << "cleared before the reply";
        ASSERT_TRUE(waitUntil([&] { return toastText() == reply.toast; }));
        ASSERT_EQ(puts().size(), sentBefore + 1) << "Cancel sent nothing";
        EXPECT_EQ(puts().last().body, R"({"is_active":false})");
        EXPECT_EQ(view->rows()[0]->inactiveBadge() == nullptr, reply.stillActive);
    }
}

TEST_F(AdminSettingsTest, ReturnOnTheDeactivationAlertCancels)
{
    open("[" + TeamBackend::userJson(kTeamAnnId, u"Ann"_s, u"user"_s) + "]");
    chooseTeamMenuEntry(view->rows()[0], u"Deactivate"_s);
    QMessageBox* alert = view->deactivateAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->defaultButton()->text(), u"Cancel"_s);
    QTest::keyClick(alert, Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return !view->deactivateAlert(); }));
    EXPECT_FALSE(view->model().userToDeactivate());
    QTest::qWait(50);
    EXPECT_TRUE(puts().isEmpty());
}

TEST_F(AdminSettingsTest, ATokenTheBackendStopsTakingIsRenewedAndTheTeamStillLists)
{
    open("[" + TeamBackend::userJson(kTeamAnnId, u"Ann"_s, u"user"_s) + "]");
    backend.revokeBearer("access-1");

    // The section chosen again: the hub builds the screen anew.
    view = std::make_unique<AdminSettingsView>(backend.admin, toasts);
    view->show();
    ASSERT_TRUE(waitUntil([&] { return !view->model().isLoading() && backend.adminRequests().size() == 3; }));
    EXPECT_TRUE(view->listPanel()->isVisible());
    EXPECT_FALSE(view->errorPanel()->isVisible());
    ASSERT_EQ(view->rows().size(), 1);
    EXPECT_EQ(backend.refreshCount(), 1);
    EXPECT_EQ(backend.adminRequests().last().headerValues("Authorization"), QList<QByteArray>{"Bearer access-2"});
}

TEST_F(AdminSettingsTest, ActivationAsksNothing)
{
    open("[" + TeamBackend::userJson(kTeamAnnId, u"Ann"_s, u"user"_s, false) + "]");
    backend.answer(u"PUT"_s, kTeamAnnPath, {200, TeamBackend::userJson(kTeamAnnId, u"Ann"_s, u"user"_s)});

    chooseTeamMenuEntry(view->rows()[0], u"Activate"_s);

    EXPECT_FALSE(view->deactivateAlert());
    ASSERT_TRUE(waitForToast());
    EXPECT_EQ(toastText(), u"User activated"_s);
    EXPECT_EQ(puts().last().body, R"({"is_active":true})");
}

TEST_F(AdminSettingsTest, AnIdentifierThatIsNoUuidFailsLocallyInTheErrorPanel)
{
    open("[" + TeamBackend::userJson(u"abc"_s, u"Ann"_s, u"user"_s) + "]");

    chooseTeamMenuEntry(view->rows()[0], u"Admin"_s);

    ASSERT_TRUE(waitUntil([&] { return view->errorPanel()->isVisible(); }));
    EXPECT_EQ(view->errorText()->text(), u"Invalid response from server"_s);
    EXPECT_FALSE(view->listPanel()->isVisible());
    EXPECT_TRUE(puts().isEmpty());
    EXPECT_FALSE(toasts.currentToast());
}

TEST_F(AdminSettingsTest, AddingAppendsTheUserAndResetsTheSheet)
{
    open("[" + TeamBackend::userJson(kTeamAnnId, u"Ann"_s, u"user"_s) + "]");
    backend.answer(u"POST"_s, kTeamUsersPath, {201, TeamBackend::userJson(kTeamBoId, u"Bo"_s, u"admin"_s)});

    view->addUserButton()->click();
    ASSERT_TRUE(view->addUserSheet());
    EXPECT_TRUE(view->addUserSheet()->windowModality() == Qt::WindowModal);
    auto* sheet = view->addUserSheet()->findChild<AddTeamUserSheet*>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->rolePicker()->currentIndex(), 2) << "user";
    EXPECT_FALSE(sheet->addButton()->isEnabled());
    QTest::keyClicks(sheet->emailField(), u"bo@shop.test"_s);
    EXPECT_FALSE(sheet->addButton()->isEnabled());
    QTest::keyClicks(sheet->nameField(), u" "_s);
    EXPECT_TRUE(sheet->addButton()->isEnabled()) << "blanks count as filled";
    QTest::keyClicks(sheet->nameField(), u"Bo"_s);
    sheet->rolePicker()->segment(0)->click();
    sheet->addButton()->click();

    ASSERT_TRUE(waitUntil([&] { return !view->addUserSheet(); }));
    const FakeHttpPeer::Request sent = backend.adminRequests().last();
    EXPECT_EQ(sent.method, u"POST"_s);
    EXPECT_EQ(QJsonDocument::fromJson(sent.body).object(),
              (QJsonObject{{u"email"_s, u"bo@shop.test"_s}, {u"display_name"_s, u" Bo"_s}, {u"role"_s, u"admin"_s}}));
    ASSERT_EQ(view->rows().size(), 2);
    EXPECT_EQ(view->rows()[1]->user().id, kTeamBoId);
    EXPECT_FALSE(toasts.currentToast()) << "an add shows no toast";

    view->addUserButton()->click();
    sheet = view->addUserSheet()->findChild<AddTeamUserSheet*>();
    EXPECT_TRUE(sheet->emailField()->text().isEmpty());
    EXPECT_TRUE(sheet->nameField()->text().isEmpty());
    EXPECT_EQ(sheet->rolePicker()->currentIndex(), 2);
}

TEST_F(AdminSettingsTest, AFailedAddKeepsTheSheetAndCancelClearsOnlyTheError)
{
    open("[]");
    backend.answer(u"POST"_s, kTeamUsersPath, {422, "email taken", {}, 0, false, "text/plain"});
    view->addUserButton()->click();
    auto* sheet = view->addUserSheet()->findChild<AddTeamUserSheet*>();
    QTest::keyClicks(sheet->emailField(), u"ann@shop.test"_s);
    QTest::keyClicks(sheet->nameField(), u"Ann"_s);
    sheet->addButton()->click();

    ASSERT_TRUE(waitUntil([&] { return sheet->errorText()->isVisible(); }));
    EXPECT_EQ(sheet->errorText()->text(), u"HTTP 422: email taken"_s);
    EXPECT_EQ(sheet->errorText()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(view->addUserSheet()->isVisible());
    EXPECT_EQ(sheet->emailField()->text(), u"ann@shop.test"_s);
    EXPECT_TRUE(view->rows().isEmpty());

    sheet->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !view->addUserSheet(); }));
    EXPECT_FALSE(view->model().addUserError());
    view->addUserButton()->click();
    sheet = view->addUserSheet()->findChild<AddTeamUserSheet*>();
    EXPECT_EQ(sheet->emailField()->text(), u"ann@shop.test"_s);
    EXPECT_EQ(sheet->nameField()->text(), u"Ann"_s);
    EXPECT_FALSE(sheet->errorText()->isVisible());
}

TEST_F(AdminSettingsTest, SignedOutTheScreenAsksForASignInOffersNothingAndSendsNothing)
{
    open("[]", false);

    EXPECT_TRUE(view->model().isSignedOut());
    EXPECT_TRUE(view->errorPanel()->isVisible());
    EXPECT_EQ(view->errorText()->text(), u"Sign in under Account to manage your team."_s);
    EXPECT_FALSE(view->findChild<QPushButton*>(u"retryUsers"_s)->isVisible());
    EXPECT_FALSE(view->findChild<QPushButton*>(u"addUser"_s)->isVisible());
    view->model().openAddUser();
    EXPECT_FALSE(view->model().showAddUser());
    EXPECT_TRUE(backend.adminRequests().isEmpty());

    // Signing in elsewhere brings the team.
    ASSERT_TRUE(backend.signIn());
    ASSERT_TRUE(waitUntil([&] { return !view->model().isSignedOut() && !view->model().isLoading(); }));
    EXPECT_TRUE(view->findChild<QPushButton*>(u"addUser"_s)->isVisible());
    EXPECT_FALSE(view->errorPanel()->isVisible());
    EXPECT_EQ(backend.adminRequests().size(), 1);
}

TEST_F(AdminSettingsTest, AReplyForAScreenThatIsGoneChangesNothing)
{
    open("[" + TeamBackend::userJson(kTeamAnnId, u"Ann"_s, u"viewer"_s) + "]");
    backend.answer(u"PUT"_s, kTeamAnnPath,
                   {200, TeamBackend::userJson(kTeamAnnId, u"Ann"_s, u"admin"_s), {}, 0, false, "application/json", {},
                    true});
    chooseTeamMenuEntry(view->rows()[0], u"Admin"_s);
    ASSERT_TRUE(waitUntil([&] { return backend.heldCount() == 1; }));

    QSignalSpy toastShown(&toasts, &ToastManager::currentToastChanged);
    view.reset();
    backend.release();

    EXPECT_FALSE(toastShown.wait(500)) << "no toast for a screen that is gone";
}
