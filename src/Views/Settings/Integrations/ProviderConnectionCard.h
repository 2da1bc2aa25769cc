#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class ColorDot;
class ProviderSettingsModel;
class QLabel;
class QPushButton;
class QVBoxLayout;
class RoundedBox;

// The connection section of a provider's settings page: a card with the
// connection's dot and status, an optional detail after it (Square's
// merchant, Shopify's shop), and "Disconnect" or "Connect" at its trailing
// edge; under the card, the integration layer's last error as plain text,
// whichever provider it concerns. A connection that needs attention (the
// provider refused its token) reads "Needs Attention" in the warning
// colour, offers "Reconnect" beside "Disconnect" and says why under the
// card when no other error is shown.
class ProviderConnectionCard : public QWidget {
    Q_OBJECT

public:
    using Detail = std::function<std::optional<QString>()>;

    // `tintsWhileConnected`: the outline turns the success colour, faint,
    // while connected; otherwise it stays the border colour.
    ProviderConnectionCard(ProviderSettingsModel& model, Detail detail, bool tintsWhileConnected,
                           QWidget* parent = nullptr);

    // The status while connected: "Connected" unless set.
    void setConnectedText(const QString& text);
    // The connect button's text: "Connect" unless set.
    void setConnectText(const QString& text);
    // The card's own column, for lines a provider adds under the status.
    QVBoxLayout* cardColumn() const { return m_cardColumn; }
    ColorDot* dot() const { return m_dot; }
    QLabel* statusLabel() const { return m_status; }
    QLabel* detailLabel() const { return m_detail; }
    QPushButton* connectButton() const { return m_connect; }
    QPushButton* disconnectButton() const { return m_disconnect; }
    QLabel* errorLabel() const { return m_error; }

private:
    void refresh();

    ProviderSettingsModel& m_model;
    Detail m_detailText;
    QString m_connectedText;
    QString m_connectText;
    RoundedBox* m_card = nullptr;
    QVBoxLayout* m_cardColumn = nullptr;
    ColorDot* m_dot = nullptr;
    QLabel* m_status = nullptr;
    QLabel* m_detail = nullptr;
    QPushButton* m_connect = nullptr;
    QPushButton* m_disconnect = nullptr;
    QLabel* m_error = nullptr;
};
