#pragma once

#include "Views/Settings/BusinessSettingsModel.h"
#include "Views/Shared/FileDialogs.h"

#include <QWidget>

class ModelContext;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The business profile: names, contact details and logo. Texts are edited
// here and written by "Save"; the logo is stored as soon as it is chosen or
// removed. The settings hub builds a new one each time its section is shown.
class BusinessSettingsView : public QWidget {
    Q_OBJECT

public:
    static constexpr QSize kPreviewSize{120, 80};

    explicit BusinessSettingsView(ModelContext& context, ToastManager& toasts = ToastManager::shared(),
                                  FileDialogs& dialogs = FileDialogs::shared(), QWidget* parent = nullptr);

    BusinessSettingsModel& model() { return m_model; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildLogoCard();
    QWidget* buildPreview();
    void restylePlaceholder();
    QWidget* buildInfoForm();
    void showForm();
    void readForm();
    void refreshLogo();
    void chooseLogo();

    BusinessSettingsModel m_model;
    FileDialogs& m_dialogs;
    QLabel* m_logoImage = nullptr;
    QWidget* m_noLogo = nullptr;
    QLabel* m_noLogoSymbol = nullptr;
    QPushButton* m_removeLogo = nullptr;
    QLineEdit* m_businessName = nullptr;
    QLineEdit* m_dbaName = nullptr;
    QCheckBox* m_useDBA = nullptr;
    QPlainTextEdit* m_address = nullptr;
    QLineEdit* m_phone = nullptr;
    QLineEdit* m_email = nullptr;
    QLineEdit* m_website = nullptr;
};
