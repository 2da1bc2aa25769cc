#include "Views/Settings/Account/AdminSettingsView.h"

#include "Services/Account/AdminService.h"
#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Views/Settings/Account/AddTeamUserSheet.h"
#include "Views/Settings/Account/AdminSettingsModel.h"
#include "Views/Settings/Account/AdminUserRow.h"
#include "Views/Shared/BusyIndicator.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/Shared/ScrollingPage.h"
#include "Views/Shared/ThemedLabel.h"
#include "Views/Shared/ToastManager.h"

#include <QDialog>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTeamPanelMargin = 20;
constexpr int kTeamErrorSymbolSize = 28;
constexpr int kTeamLoadingBarWidth = 120;

QVBoxLayout* teamPanelColumn(QWidget* panel)
{
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(kTeamPanelMargin, kTeamPanelMargin, kTeamPanelMargin, kTeamPanelMargin);
    column->setSpacing(8);
    return column;
}

}

AdminSettingsView::AdminSettingsView(QWidget* parent)
    : AdminSettingsView(AdminService::shared(), ToastManager::shared(), parent)
{
}

AdminSettingsView::AdminSettingsView(AdminService& service, ToastManager& toasts, QWidget* parent)
    : QWidget(parent), m_model(new AdminSettingsModel(service, toasts, this))
{
    setObjectName(QStringLiteral("adminSettings"));
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("adminSettingsPage"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addLayout(buildHeader(page));
    column->addWidget(buildLoadingPanel(page));
    column->addWidget(buildErrorPanel(page));
    column->addWidget(buildListPanel(page));
    column->addStretch(1);
    ScrollingPage::wrap(this, page);

    connect(m_model, &AdminSettingsModel::usersChanged, this, &AdminSettingsView::refresh);
    connect(m_model, &AdminSettingsModel::sheetChanged, this, &AdminSettingsView::syncSheet);
    connect(m_model, &AdminSettingsModel::deactivationChanged, this, &AdminSettingsView::syncDeactivation);
    connect(m_addUser, &QPushButton::clicked, m_model, &AdminSettingsModel::openAddUser);
    connect(m_retry, &QPushButton::clicked, m_model, &AdminSettingsModel::loadUsers);
    refresh();
}

AdminSettingsView::~AdminSettingsView()
{
    delete m_sheet;
    delete m_alert;
}

QLayout* AdminSettingsView::buildHeader(QWidget* page)
{
    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(ThemedLabel::make(tr("Team & Users"), AppTheme::heading(), ThemedText::Level::Primary, page));
    titles->addWidget(ThemedLabel::make(tr("Manage users and roles for your organization"),
                                        AppTheme::captionAdaptive(), ThemedText::Level::Secondary, page));
    header->addLayout(titles);
    header->addStretch(1);
    m_addUser = new QPushButton(tr("Add User"), page);
    m_addUser->setObjectName(QStringLiteral("addUser"));
    m_addUser->setAutoDefault(false);
    ProminentButtonStyle::apply(m_addUser, AppTheme::accent(), "person.badge.plus");
    header->addWidget(m_addUser);
    return header;
}

QWidget* AdminSettingsView::buildLoadingPanel(QWidget* page)
{
    m_loading = new QWidget(page);
    m_loading->setObjectName(QStringLiteral("loadingUsers"));
    QVBoxLayout* column = teamPanelColumn(m_loading);
    column->addWidget(BusyIndicator::make(tr("Loading users..."), kTeamLoadingBarWidth, m_loading), 0,
                      Qt::AlignHCenter);
    column->addWidget(ThemedLabel::make(tr("Loading users..."), AppTheme::captionAdaptive(),
                                        ThemedText::Level::Secondary, m_loading),
                      0, Qt::AlignHCenter);
    return m_loading;
}

QWidget* AdminSettingsView::buildErrorPanel(QWidget* page)
{
    m_errorPanel = new QWidget(page);
    m_errorPanel->setObjectName(QStringLiteral("usersError"));
    QVBoxLayout* column = teamPanelColumn(m_errorPanel);
    column->addWidget(ThemedLabel::symbol(QStringLiteral("exclamationmark.triangle.fill"), AppTheme::warning(),
                                          kTeamErrorSymbolSize, m_errorPanel),
                      0, Qt::AlignHCenter);
    m_errorText = ThemedLabel::make(QString(), AppTheme::captionAdaptive(), ThemedText::Level::Secondary, m_errorPanel);
    m_errorText->setObjectName(QStringLiteral("usersErrorText"));
    m_errorText->setWordWrap(true);
    m_errorText->setAlignment(Qt::AlignHCenter);
    column->addWidget(m_errorText);
    m_retry = new QPushButton(tr("Retry"), m_errorPanel);
    m_retry->setObjectName(QStringLiteral("retryUsers"));
    m_retry->setAutoDefault(false);
    column->addWidget(m_retry, 0, Qt::AlignHCenter);
    return m_errorPanel;
}

QWidget* AdminSettingsView::buildListPanel(QWidget* page)
{
    m_listPanel = new QWidget(page);
    m_listPanel->setObjectName(QStringLiteral("usersList"));
    auto* column = new QVBoxLayout(m_listPanel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(16);
    m_rowsLayout = new QVBoxLayout;
    m_rowsLayout->setSpacing(16);
    column->addLayout(m_rowsLayout);
    m_noUsers = ThemedLabel::make(tr("No users found"), AppTheme::captionAdaptive(), ThemedText::Level::Tertiary,
                                  m_listPanel);
    m_noUsers->setObjectName(QStringLiteral("noUsers"));
    m_noUsers->setAlignment(Qt::AlignHCenter);
    m_noUsers->setContentsMargins(kTeamPanelMargin, kTeamPanelMargin, kTeamPanelMargin, kTeamPanelMargin);
    column->addWidget(m_noUsers);
    return m_listPanel;
}

void AdminSettingsView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The hub builds the screen anew each time its section is chosen.
    if (!m_hasLoaded) {
        m_hasLoaded = true;
        m_model->loadUsers();
    }
}

void AdminSettingsView::refresh()
{
    const bool signedOut = m_model->isSignedOut();
    const bool loading = m_model->isLoading();
    const bool failed = !loading && m_model->errorMessage().has_value();
    m_loading->setVisible(loading);
    // Signed out, the panel asks for a sign-in: nothing here can help, so no Retry.
    m_errorPanel->setVisible(failed || signedOut);
    m_errorText->setText(signedOut ? AdminSettingsModel::signedOutMessage()
                                   : m_model->errorMessage().value_or(QString()));
    m_retry->setVisible(!signedOut);
    m_addUser->setVisible(!signedOut);
    m_listPanel->setVisible(!loading && !failed && !signedOut);
    rebuildRows();
}

void AdminSettingsView::rebuildRows()
{
    LayoutRows::clear(m_rowsLayout);
    m_rows.clear();
    for (const AdminUser& user : m_model->users()) {
        auto* row = new AdminUserRow(user, m_listPanel);
        const QString userId = user.id;
        connect(row, &AdminUserRow::roleChosen, m_model,
                [this, userId](const QString& role) { m_model->updateRole(userId, role); });
        connect(row, &AdminUserRow::activationChosen, m_model, [this, user] {
            if (user.isActive)
                m_model->requestDeactivation(user);
            else
                m_model->toggleActive(user);
        });
        m_rowsLayout->addWidget(row);
        m_rows.append(row);
    }
    m_noUsers->setVisible(m_model->users().isEmpty());
}

void AdminSettingsView::syncSheet()
{
    if (m_model->showAddUser() && !m_sheet) {
        m_sheet = AddTeamUserSheet::present(this, *m_model);
        connect(m_sheet, &QDialog::finished, m_model, &AdminSettingsModel::cancelAddUser);
    } else if (!m_model->showAddUser() && m_sheet) {
        m_sheet->close();
    }
}

void AdminSettingsView::syncDeactivation()
{
    const std::optional<AdminUser>& pending = m_model->userToDeactivate();
    if (pending && !m_alert) {
        m_alert = ConfirmationAlert::open(this, tr("Deactivate User"),
                                          AdminSettingsModel::deactivateMessage(pending->displayName),
                                          tr("Deactivate"),
                                          [this](bool confirmed) { m_model->answerDeactivation(confirmed); });
        // A name is shown as typed, never read as markup.
        m_alert->setTextFormat(Qt::PlainText);
    }
}

void AdminSettingsView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Rows take their colours when built.
    if (event->type() == QEvent::PaletteChange)
        rebuildRows();
}
