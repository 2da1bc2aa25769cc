#pragma once

#include "Views/Settings/Email/EmailSettingsModel.h"

#include <QList>
#include <QWidget>

class EmailFunctionRow;
class EmailTemplateEditorView;
class KeychainService;
class ModelContext;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class SupabaseAuthService;

// The e-mail section of the settings: the user's e-mail API key and sender
// address, a test message, and each e-mail function's switch, delivery
// method and format. "Edit Template" shows the template editor in place of
// the section, with a way back.
class EmailSettingsView : public QWidget {
    Q_OBJECT

public:
    EmailSettingsView(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                      KeychainService& tokenStore = defaultTokenStore(),
                      SupabaseAuthService& session = defaultSession(), QWidget* parent = nullptr);

    EmailSettingsModel& model() { return m_model; }
    const QList<EmailFunctionRow*>& rows() const { return m_rows; }
    // The open editor, null while the settings are shown.
    EmailTemplateEditorView* editor() const { return m_editor; }
    void openEditor(EmailFunction function);
    void closeEditor();

protected:
    void showEvent(QShowEvent* event) override;

private:
    static KeychainService& defaultTokenStore();
    static SupabaseAuthService& defaultSession();

    QWidget* buildSettingsPage();
    QWidget* buildResendSection();
    QWidget* buildFunctionsSection();
    QWidget* buildReferenceSection();
    void refresh();

    ModelContext& m_context;
    ToastManager& m_toasts;
    KeychainService& m_tokenStore;
    EmailSettingsModel m_model;
    QStackedWidget* m_pages = nullptr;
    QWidget* m_editorPage = nullptr;
    QLabel* m_editorTitle = nullptr;
    EmailTemplateEditorView* m_editor = nullptr;
    QLineEdit* m_apiKey = nullptr;
    QLineEdit* m_sender = nullptr;
    QWidget* m_testRow = nullptr;
    QPushButton* m_sendTest = nullptr;
    QProgressBar* m_testBusy = nullptr;
    QLabel* m_testResult = nullptr;
    QList<EmailFunctionRow*> m_rows;
};
