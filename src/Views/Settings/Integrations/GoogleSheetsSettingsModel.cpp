/*
 * Holds what the Google Sheets page edits and carries each change onward. A setter stores the
 * value, calls saveConfig() and emits changed; the hooks writeProviderFields() and didSave() put
 * the values into the row and into a request for the config sender, while copyProviderFields()
 * reads a row back. Both writers take the id from chosenSheetId(), so the row and the service
 * agree on it. Push, pull and import are passed on to ProviderSyncActions.
 */
#include "Views/Settings/Integrations/GoogleSheetsSettingsModel.h"

#include "Models/QBSyncConfig.h"
#include "Platform/DocumentOpener.h"
#include "Services/Integrations/Records/ProviderConfigDTO.h"
#include "Views/Settings/Integrations/GoogleConfigSender.h"
#include "Views/Settings/Integrations/ProviderSyncActions.h"

#include <QUrl>

#include <optional>
#include <utility>

namespace {

const QString kDefaultTabName = QStringLiteral("Inventory");

}

QString GoogleSheetsSettingsModel::webHost()
{
    return QStringLiteral("docs.google.com");
}

QString GoogleSheetsSettingsModel::resolveSheetId(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (!trimmed.contains(webHost() + QStringLiteral("/spreadsheets/d/")))
        return trimmed;
    // With "/spreadsheets/d/abc/edit#gid=0" after the host this gives "abc/edit#gid=0", and the
    // cut at the next slash leaves "abc".
    const QString afterMarker = trimmed.section(QStringLiteral("/d/"), 1, 1);
    return afterMarker.section(u'/', 0, 0);
}

// The settle hook is set in the body because m_configSender is initialised after m_syncActions.
// The hook holds its own shared pointer to the sender; the preview function holds only a reference
// to integrations, which must outlive it.
GoogleSheetsSettingsModel::GoogleSheetsSettingsModel(ModelContext& context, IntegrationService& integrations,
                                                     SyncManager& syncManager, ToastManager& toasts, QObject* parent)
    : ProviderSettingsModel(QStringLiteral("google"), context, integrations, syncManager, toasts, parent),
      m_sheetName(kDefaultTabName),
      m_syncActions(new ProviderSyncActions(
          *this, [&integrations] { return integrations.fetchGooglePreview(); }, this)),
      m_configSender(GoogleConfigSender::of(integrations))
{
    // A push runs on the settings the service holds: it waits for the
    // sheet the field shows to get there.
    m_syncActions->setSettle([sender = m_configSender] { return GoogleConfigSender::settled(sender); });
}

GoogleSheetsSettingsModel::~GoogleSheetsSettingsModel() = default;

void GoogleSheetsSettingsModel::setTextAndSave(QString& field, const QString& text)
{
    if (field == text)
        return;
    field = text;
    saveConfig();
    Q_EMIT changed();
}

void GoogleSheetsSettingsModel::setSheetIdOrURL(const QString& text)
{
    // Raised before the save, because the saved id comes from chosenSheetId(): typing "abc" and
    // then clearing the field must give "", not nullopt.
    if (text != m_sheetIdOrURL)
        m_sheetIdChosen = true;
    setTextAndSave(m_sheetIdOrURL, text);
}

std::optional<QString> GoogleSheetsSettingsModel::chosenSheetId() const
{
    const QString id = resolvedSheetId();
    if (id.isEmpty() && !m_sheetIdChosen)
        return std::nullopt;
    return id;
}

void GoogleSheetsSettingsModel::setSheetName(const QString& name)
{
    setTextAndSave(m_sheetName, name);
}

void GoogleSheetsSettingsModel::setAutoApplyGoogleChanges(bool apply)
{
    if (m_autoApplyGoogleChanges == apply)
        return;
    m_autoApplyGoogleChanges = apply;
    saveConfig();
    Q_EMIT changed();
}

bool GoogleSheetsSettingsModel::offersOpenInBrowser() const
{
    return m_sheetIdOrURL.contains(webHost());
}

QString GoogleSheetsSettingsModel::sheetIdLine() const
{
    const QString id = resolvedSheetId();
    if (id.isEmpty() || !offersOpenInBrowser())
        return {};
    return tr("Sheet ID: ") + id;
}

// Only the spreadsheet's own site: a pasted "file:" or other address that
// merely mentions the host is not handed to the desktop.
void GoogleSheetsSettingsModel::openSheetInBrowser() const
{
    const QUrl address(m_sheetIdOrURL.trimmed(), QUrl::StrictMode);
    // QUrl gives the scheme and host in lower case, so the case typed does not matter here, and
    // the host has to match whole rather than in part.
    if (!address.isValid() || address.scheme() != u"https" || address.host() != webHost())
        return;
    DocumentOpener::shared().open(address);
}

void GoogleSheetsSettingsModel::performSync()
{
    m_syncActions->push();
}

void GoogleSheetsSettingsModel::loadPreview()
{
    m_syncActions->pull();
}

void GoogleSheetsSettingsModel::importItems(const QList<ImportPreviewItem>& rows)
{
    m_syncActions->importItems(rows);
}

// The row holds the id alone: a pasted address that still resolves to it
// stays in the field as the user left it.
void GoogleSheetsSettingsModel::copyProviderFields(const QBSyncConfig& row)
{
    const QString storedId = row.sheetId().value_or(QString());
    // With an address resolving to "abc" in the field, a stored "abc" changes nothing, a stored
    // "xyz" replaces the address, and a row with no id empties the field.
    if (storedId != resolvedSheetId())
        m_sheetIdOrURL = storedId;
    // A load can raise the flag but not lower it. A stored "" counts as chosen, so a cleared
    // spreadsheet is still a cleared one after the page is opened again.
    m_sheetIdChosen = m_sheetIdChosen || row.sheetId().has_value();
    m_sheetName = row.sheetName().value_or(kDefaultTabName);
    m_autoApplyGoogleChanges = row.autoApplyGoogleChanges();
}

void GoogleSheetsSettingsModel::writeProviderFields(QBSyncConfig& row) const
{
    row.setSheetId(chosenSheetId());
    row.setSheetName(m_sheetName);
    row.setAutoApplyGoogleChanges(m_autoApplyGoogleChanges);
}

void GoogleSheetsSettingsModel::didSave()
{
    // The choice to apply changes automatically goes to the row only; it is not set in this
    // request.
    ProviderConfigDTO config;
    config.sheetId = chosenSheetId();
    config.sheetName = m_sheetName;
    m_configSender->send(config);
}
