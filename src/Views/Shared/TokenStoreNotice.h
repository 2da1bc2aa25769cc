#pragma once

#include <QPointer>
#include <QWidget>

class KeychainService;
class QLabel;
class QMessageBox;
class QPushButton;

// The notice the account and e-mail settings show while the token store keeps
// sign-in tokens and API keys in memory only. When the keyring holds no key
// for tokens stored earlier, it offers to start over with a new key. A token
// file that could not be read is told once: by the first notice shown.
class TokenStoreNotice : public QWidget {
    Q_OBJECT

public:
    explicit TokenStoreNotice(KeychainService& tokenStore, QWidget* parent = nullptr);

    QLabel* message() const { return m_message; }
    QLabel* setAsideMessage() const { return m_setAside; }
    QPushButton* startOverButton() const { return m_startOver; }
    // The open confirmation, null when none is open.
    QMessageBox* confirmation() const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void refresh();
    void confirmStartOver();

    KeychainService& m_tokenStore;
    QLabel* m_message;
    QLabel* m_setAside;
    // This notice is the one that tells of the set-aside file, while shown.
    bool m_tellsSetAside = false;
    QLabel* m_startOverNote;
    QPushButton* m_startOver;
    QPointer<QMessageBox> m_confirmation;
};
