#pragma once

#include <QString>
#include <QWidget>

class AutoSyncSection;
class ImportSelectionModel;
class ImportSelectionSection;
class LastSyncSection;
class ProviderLocationSection;
class ProviderSettingsModel;
class ProviderSyncActions;
class QCheckBox;
class SyncActionsSection;
class SyncFieldsSection;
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

    // The sections every provider shows below its connection, in order.
    struct StandardSections {
        ProviderLocationSection* location = nullptr;
        SyncFieldsSection* syncFields = nullptr;
        SyncActionsSection* syncActions = nullptr;
        ImportSelectionSection* importSelection = nullptr;
        AutoSyncSection* autoSync = nullptr;
        LastSyncSection* lastSync = nullptr;
    };

    void setConnectionSection(QWidget* section);
    void addConnectedSection(QWidget* section);
    // Adds the standard sections; `fieldsCaption` and `nameToggle` are the
    // provider's words for the fields a push writes.
    StandardSections addStandardSections(ProviderSyncActions& actions, ImportSelectionModel& selection,
                                         const QString& fieldsCaption, const QString& nameToggle);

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
