#pragma once

#include <QString>
#include <QWidget>

class ProviderSettingsModel;
class QCheckBox;
class QLabel;
class QVBoxLayout;

// The frame every provider's settings page shares: the switch of the
// integration with "Enabled" or "Disabled" at the trailing edge; below it,
// while enabled, the connection section and, only while the provider is
// connected, the page's other sections in the order added; while disabled,
// the notice in their place.
class ProviderSettingsFrame : public QWidget {
    Q_OBJECT

public:
    // What the page shows while the integration is switched off.
    struct DisabledNotice {
        QString symbol;
        QString title;
        QString caption;
    };

    ProviderSettingsFrame(ProviderSettingsModel& model, const DisabledNotice& notice, QWidget* parent = nullptr);

    void setConnectionSection(QWidget* section);
    void addConnectedSection(QWidget* section);

    QCheckBox* enabledSwitch() const { return m_switch; }
    QLabel* enabledStatus() const { return m_status; }
    QWidget* disabledNotice() const { return m_disabled; }
    // The sections shown while enabled, the connection first.
    QWidget* enabledContent() const { return m_enabledContent; }
    QWidget* connectedSections() const { return m_connected; }

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildDisabledNotice(const DisabledNotice& notice);
    void refresh();

    ProviderSettingsModel& m_model;
    QCheckBox* m_switch = nullptr;
    QLabel* m_status = nullptr;
    QWidget* m_enabledContent = nullptr;
    QVBoxLayout* m_enabledColumn = nullptr;
    QWidget* m_connected = nullptr;
    QVBoxLayout* m_connectedColumn = nullptr;
    QWidget* m_disabled = nullptr;
    QLabel* m_disabledSymbol = nullptr;
    QString m_disabledSymbolName;
};
