#pragma once

#include "Platform/Store/PersistentIdentifier.h"
#include "Platform/UserDefaults.h"
#include "Services/Integrations/GoogleSheets/GoogleSheetsRequests.h"
#include "Services/Integrations/IntegrationEndpoints.h"
#include "Services/Integrations/OAuth/LoopbackAuthServer.h"
#include "Services/Integrations/OAuth/OAuthError.h"
#include "Services/Integrations/OAuth/ProviderToken.h"
#include "Services/Integrations/OAuth/ProviderTokenDTO.h"
#include "Services/Integrations/OAuth/ProviderTokenRefresh.h"
#include "Services/Integrations/Shared/ProviderFailure.h"
#include "Services/Integrations/Shared/ProviderLane.h"
#include "Services/Integrations/Shared/ProviderRequestPolicy.h"
#include "Services/Integrations/Records/ExclusionDTO.h"
#include "Services/Integrations/Records/ImportPreviewItem.h"
#include "Services/Integrations/Records/LocationDTO.h"
#include "Services/Integrations/Records/ProviderConfigDTO.h"
#include "Services/Integrations/Shopify/ShopifyProduct.h"
#include "Services/Integrations/Square/SquareWireRecords.h"
#include "Services/Integrations/SyncFieldPrefs.h"
#include "Services/NetworkError.h"
#include "Services/Sync/SyncDirection.h"
#include "Services/Sync/SyncResult.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <QUrl>

#include <QCoroTask>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <variant>

class DevCredentials;
class KeychainService;
class ModelContainer;
class ModelContext;
class NetworkService;
class ShopifyAdminAPI;
class SupabaseAuthService;
struct GoogleTokenResponse;
struct SquareTokenResponse;
class QJsonObject;
class QBCustomer;
class QBInventoryItem;
class QBProductionField;
class QBSerializedUnit;
class QBSyncConfig;
struct RawReply;

// Connections to Shopify, Square and Google Sheets and the syncs over them.
//
// Two modes, chosen by "dev.useDirectOAuth" afresh at the start of every
// operation: through the maker's backend (the default), which keeps the
// provider tokens and settings and hands out a token when one is needed;
// or direct, with the tokens in the token store and the settings in
// "direct." user defaults. Either way the providers' APIs are called from
// here. Main thread only.
//
// Its parts: modes and tokens (IntegrationServiceModes.cpp), the connection
// status (IntegrationServiceStatus.cpp), settings and locations
// (IntegrationServiceConfig.cpp), direct token renewal
// (IntegrationServiceTokenRefresh.cpp), connecting and disconnecting
// (IntegrationServiceConnect.cpp, IntegrationServiceDirectOAuth.cpp,
// IntegrationServiceOAuthPrimitives.cpp), the provider clients
// (IntegrationServiceShopify.cpp, IntegrationServiceSquare.cpp,
// IntegrationServiceGoogleSheets.cpp), the inventory tab's row
// (IntegrationServiceGoogleSheetRow.cpp), the sync dispatch
// (IntegrationServiceSync.cpp), the provider runs
// (IntegrationServiceShopifyPush.cpp, IntegrationServiceSquarePush.cpp,
// IntegrationServiceGooglePush.cpp) and the Shopify pushes' stock step
// (IntegrationServiceShopifyStock.cpp), the Google Sheets pulls
// (IntegrationServiceGooglePull.cpp), the single-item push
// (IntegrationServiceItemPush.cpp, IntegrationServiceShopifyItemPush.cpp),
// the propagation to linked items (IntegrationServicePropagation.cpp), the
// remote listings and the import previews
// (IntegrationServiceRemoteItems.cpp, IntegrationServiceShopifyPreview.cpp,
// IntegrationServiceSquarePreview.cpp) and the import of preview rows
// (IntegrationServiceImport.cpp).
class IntegrationService : public QObject {
    Q_OBJECT

public:
    // One item a provider sync is processing: its name, its picture as the
    // provider has it (may be absent), its position from 1 and the total.
    // May be called from the sync's own thread.
    using ItemProgress = std::function<void(const QString& name, const std::optional<QByteArray>& imageData,
                                            int current, int total)>;

    // One row offered for import into production. Every cell is held as
    // text; the preview changes only the last four fields.
    struct ProductionImportUnit {
        // "<worksheet title>-<row index>" for a worksheet row.
        QString id;
        QString serialNumber;
        QString status;
        std::optional<QString> manufacturedDate;
        std::optional<QString> notes;
        std::optional<QString> itemColor;
        std::optional<QString> dealer;
        std::optional<QString> customer;
        std::optional<QString> revision;
        // Production field name to its value text.
        QMap<QString, QString> customFields;
        // The row of the file it was read from, the header being row 1; 0
        // when its source has no rows to name.
        qsizetype sourceRow = 0;
        // No live unit of the matched item has this serial number.
        bool isNew = true;
        // New, but a deleted unit of the matched item has the serial: the
        // shop deleted it. Comes unticked; ticked, it is made again beside
        // the deleted one.
        bool deletedInShop = false;
        bool selected = true;
        // A QBCustomer the user chose in the preview.
        std::optional<PersistentIdentifier> resolvedCustomerId;
        bool useCustomerAsText = false;
    };

    // The units of one worksheet, or of one item group of a production CSV
    // file, with the item they are to be imported into. Items are compared
    // by persistent identifier: they may come from different contexts.
    struct WorksheetImportGroup {
        QString id;
        QString worksheetName;
        QBInventoryItem* matchedItem = nullptr;
        // The items carrying the worksheet's name when several do.
        QList<QBInventoryItem*> candidateItems;
        bool needsMatch = true;
        // The matched item does not track serial numbers yet: the import turns it on.
        bool needsSerialization = false;
        QList<ProductionImportUnit> units;
        // Serial numbers found on more than one row, with those rows (the
        // header being row 1), the first included: `units` holds the first
        // row's unit alone, and the import names the rows in a warning.
        QMap<QString, QList<qsizetype>> repeatedSerials;
        // The reader's own context, kept alive while a group holds its items;
        // empty when they live in a context that outlives the group.
        std::shared_ptr<ModelContext> itemsContext;
    };

    // A product the store created for an item, with its one variant (0
    // when the store's reply named none).
    struct CreatedShopifyProduct {
        qint64 productId = 0;
        qint64 variantId = 0;
        std::optional<qint64> inventoryItemId;
    };
    // The permanent ids Square gave a new catalog item and its variation.
    struct CreatedSquareItem {
        QString catalogId;
        QString variationId;
    };
    // A variant's product and inventory item as the REST variant resource gives them.
    struct ShopifyVariantDetails {
        qint64 productId = 0;
        std::optional<qint64> inventoryItemId;
    };
    // Why a count could not be set at a location: the store's failure, and
    // whether it came while stocking the item there first.
    struct ShopifyStockFailure {
        ProviderFailure failure;
        bool whileActivating = false;
    };

    static IntegrationService& shared();

    // The HTTP client, the token store and the sign-in session it works
    // with, where the providers are, and what waits between retries
    // (ProviderRequestPolicy::realSleeper() in the application; tests
    // record the waits instead). Creating one moves the tokens older
    // versions kept in the user defaults into the token store, once per
    // user-defaults store.
    IntegrationService(NetworkService& network, KeychainService& keychain, SupabaseAuthService& auth,
                       IntegrationEndpoints endpoints, ProviderRequestPolicy::Sleeper sleeper);
    ~IntegrationService() override;

    // "dev.useDirectOAuth": direct mode; off when absent. No screen writes it.
    static const Setting<bool>& directOAuthSetting();
    static bool usesDirectOAuth();
    // "com.quenbridge.tokenMigrationComplete": the legacy tokens have moved.
    static const Setting<bool>& tokenMigrationSetting();
    // "dev.backend.url": where the relay calls go instead, when not empty.
    static const Setting<QString>& backendURLSetting();
    // The base address of the backend's integration relay: "dev.backend.url"
    // when not empty, else the cloud-sync address, unless that names this
    // machine (localhost, 127.0.0.1, ::1), which becomes the built-in one.
    static QString serverURL();
    // The Square API's base address ("https://…", no trailing "/"): the
    // sandbox in direct mode while the developer environment is "sandbox",
    // production otherwise.
    QString squareBaseURL() const;

    // Marks each unit against the units of `item` (none: every unit new),
    // by exact serial text: an update where a live unit has the serial,
    // what the import then updates in place; else new, and "deleted in the
    // shop" where only a deleted unit has it. Those are unticked, so an
    // import brings nothing back unasked; a unit that stops being one is
    // ticked again.
    static void markKnownSerials(QList<ProductionImportUnit>& units, const QBInventoryItem* item);
    // The item's units that are not soft-deleted, in store order.
    static QList<QBSerializedUnit*> liveUnits(const QBInventoryItem& item);
    // The first customer whose full name equals the text, letter case
    // aside: how a unit's customer text finds its customer when the user
    // chose none.
    static QBCustomer* customerNamed(const QList<QBCustomer*>& customers, const QString& name);

    ModelContainer* modelContainer() const { return m_container; }
    void setModelContainer(ModelContainer* container) { m_container = container; }

    // False until the first refreshStatus(). A write of the value held
    // announces nothing.
    bool googleConnected() const { return m_googleConnected; }
    bool squareConnected() const { return m_squareConnected; }
    bool shopifyConnected() const { return m_shopifyConnected; }
    void setGoogleConnected(bool connected);
    void setSquareConnected(bool connected);
    void setShopifyConnected(bool connected);
    // Shopify refused the access token at the last answer it gave: the
    // connection needs the shop owner to connect again. Cleared by an
    // answer that took the token, a new token and a disconnect; announced
    // as a change of the connections.
    bool shopifyTokenRefused() const { return m_shopifyTokenRefused; }
    // The integration layer's last error, whichever provider it concerned.
    std::optional<QString> errorMessage() const { return m_errorMessage; }
    // What the provider's page shows: the provider's own last error, else
    // the last one that concerns every provider (the relay's status).
    std::optional<QString> errorMessage(const QString& provider) const;
    // An error of every provider; none clears it.
    void setErrorMessage(const std::optional<QString>& message);
    // The provider's own error; none clears it.
    void setErrorMessage(const QString& provider, const std::optional<QString>& message);

    // The providers' settings and store locations, as the connection screens
    // load them; absent and empty until then.
    std::optional<ProviderConfigDTO> googleConfig() const { return m_googleConfig; }
    std::optional<ProviderConfigDTO> shopifyConfig() const { return m_shopifyConfig; }
    std::optional<ProviderConfigDTO> squareConfig() const { return m_squareConfig; }
    QList<LocationDTO> shopifyLocations() const { return m_shopifyLocations; }
    QList<LocationDTO> squareLocations() const { return m_squareLocations; }
    void setGoogleConfig(const std::optional<ProviderConfigDTO>& config);
    void setShopifyConfig(const std::optional<ProviderConfigDTO>& config);
    void setSquareConfig(const std::optional<ProviderConfigDTO>& config);
    void setShopifyLocations(const QList<LocationDTO>& locations);
    void setSquareLocations(const QList<LocationDTO>& locations);

    // A direct-mode token renewal of the provider is under way.
    bool isRefreshingGoogle() const { return m_googleRefresh.isRunning(); }
    bool isRefreshingSquare() const { return m_squareRefresh.isRunning(); }

    // The application URL that ends a backend OAuth flow
    // ("…://integration-callback?provider=square&status=success"). Any web
    // page can open such an address, so it proves nothing: success only
    // starts refreshStatus(), and the backend's answer decides the flags;
    // when it confirms that provider the error message is cleared. Other
    // statuses, other URLs and callbacks without a provider or status
    // change nothing.
    void handleCallback(const QUrl& url);
    // Brings the three connection flags and settings up to date: in direct
    // mode from the token store and "direct." settings; in backend mode from
    // the relay's status, asking nothing without a sign-in. A failed status
    // sets the error message ("Failed to load integration status: …") and
    // changes no flag. Never fails.
    QCoro::Task<> refreshStatus();
    // The provider's token from the relay; none, with the error message set,
    // without a sign-in ("<Provider> requires authentication — please sign
    // in first", asking nothing) or when the relay gives none ("<Provider>
    // token unavailable — try disconnecting and reconnecting").
    QCoro::Task<std::optional<ProviderTokenDTO>> fetchProviderToken(QString provider);

    // Stores the present fields of `config` as the provider's settings: in
    // direct mode in "direct.<provider>.<field>" user defaults (the merchant
    // in the token store; a shop domain is not kept), shown after the next
    // refreshStatus(); in backend mode on the relay, merged into the
    // settings shown once it accepts them. Without a sign-in nothing is
    // stored. A failure sets "Config update failed: …".
    QCoro::Task<> updateConfig(QString provider, ProviderConfigDTO config);
    // The store locations of "square" or "shopify", kept as the provider's
    // list; empty for another provider and on failure ("Failed to load
    // locations: …"). When there is exactly one and no location is set, it
    // becomes the provider's location.
    QCoro::Task<QList<LocationDTO>> getLocations(QString provider);

    // Starts a connection of "google", "square" or "shopify". In backend
    // mode: the consent page the relay prepared, for the caller to open in
    // the browser; the URL callback ends the flow. Only an "https" address
    // with a host is given; without a sign-in or on a failure none, with
    // the error message set. In direct mode: runs connectDirect() and
    // gives no address; success shows the toast "<Provider> connected via
    // direct OAuth" (successToast()).
    QCoro::Task<std::optional<QUrl>> connectURL(QString provider);
    // Ends the provider's connection and forgets its settings and locations
    // here ("direct." settings stay). Direct mode drops the provider's
    // entries from the token store; backend mode asks the relay, and
    // without a sign-in does nothing. A refusal sets "Disconnect failed: …"
    // and changes nothing.
    QCoro::Task<> disconnect(QString provider);
    // The direct OAuth connection: checks the developer credentials, binds
    // the provider's loopback listener, opens its consent page through the
    // DocumentOpener, waits for the redirect, checks its state (and for
    // Shopify its signature and shop), exchanges the code and stores the
    // tokens. True once the tokens are stored and the flag set; a failure
    // sets "Direct OAuth failed: …". A new attempt for the same provider
    // ends the one waiting, which then gives false and says nothing.
    QCoro::Task<bool> connectDirect(QString provider);

    // A PKCE code verifier (RFC 7636): 64 bytes of the secure random source
    // in unpadded base64url, 86 characters; none when the source fails.
    static std::optional<QString> generateCodeVerifier();
    // Its S256 challenge: SHA-256 in unpadded base64url, 43 characters.
    static QString generateCodeChallenge(const QString& verifier);
    // Whether the redirect's "hmac" is the lower-case hexadecimal
    // HMAC-SHA256, keyed with the Shopify app's secret, of the other
    // parameters sorted by name as "name=value" joined by "&". False
    // without "hmac" or without a stored secret; compared in constant time.
    bool validateShopifyHMAC(const QMap<QString, QString>& params) const;
    // Trades a Shopify authorization code at the configured shop (never a
    // shop the redirect names) for the access token and stores it as
    // "shopify"/"accessToken". The HTTP client's failure when refused; a
    // shop that is no Shopify host fails before anything is sent.
    QCoro::Task<std::optional<NetworkFailure>> exchangeShopifyCode(QString code, QString redirectURI);

    // One sync of "google", "square" or "shopify" in `direction`, reporting
    // each item to `onItemProgress` when given. Never throws: failures come
    // back inside the result. In backend mode the relay's token is in the
    // token store for the run alone. A provider's syncs and single-item
    // pushes run one at a time: while a sync of the provider runs or waits
    // another is refused with "Sync already in progress".
    QCoro::Task<SyncResult> sync(QString provider, SyncDirection direction, ItemProgress onItemProgress = {});
    // The provider runs, with the access token of the token store.
    //
    // Shopify: every live item flagged for Shopify goes to the store, found
    // by its stored variant or by SKU, else created (made again, once, when
    // the store says its product or variant is gone); the stock changed
    // here since its baseline goes to the chosen location, stocking it
    // there first (pushShopifyStock()), and the ids and pushed quantity are
    // saved, in a context of its own. An item whose stock the
    // store refused is a failure of that item, pushed quantity unmoved. A
    // refused token stops the run. A pull does nothing: Shopify data comes
    // in through the import preview.
    QCoro::Task<SyncResult> syncShopifyDirect(SyncDirection direction, ItemProgress onItemProgress);
    // Square: every live item flagged for Square goes to the catalog, by its
    // stored catalog item or by SKU (the last variation listed with it),
    // else created; then the pushed items whose stock changed here get
    // Square's count plus that change at the chosen location
    // (pushSquareCounts()), and each item's pushed quantity moves only when
    // Square took its count. An import whose count was never read sends
    // none; without a location none is sent, with a warning. One save at the end, also after a
    // creation ended the run, so the catalog items made keep their ids.
    // Without the catalog only stored items go ("Catalog read failed: …").
    // A pull does nothing: Square data comes in through the import preview.
    QCoro::Task<SyncResult> syncSquareDirect(SyncDirection direction, ItemProgress onItemProgress);
    // Google Sheets, "Google": every live item flagged for Google Sheets
    // (one marked deleted is not written, its row left as it is) gets an
    // internal SKU when it has none (stamped and saved before anything is
    // sent) and its row in the inventory tab, over the first row holding
    // its internal SKU, else over a row copied by hand from another item's
    // that carries its SKU, else appended; the header goes on row 1 and
    // rows no item owns are left untouched. A tab whose first row is not
    // the header (a column inserted by hand) is not written: the run fails
    // naming the column. Then each serialized item's live units go to the
    // worksheet titled with its name, which must exist and whose header,
    // when it has one, must be the units' (a production field's column may
    // bear any field's name); days as "yyyy-MM-dd"; what the worksheet held
    // below them in their columns is written empty, columns beside them
    // are left as they are. An item named as the inventory tab is passed
    // over with a warning. The token comes from refreshGoogleTokenIfNeeded(),
    // else the token store. A pull only checks the token, the container and
    // the spreadsheet id. A failure stops the run as "Push failed: …" (a
    // token refused even after a renewal: "Push failed: Google token
    // expired — …"), counting the items pushed once the tab is written. A
    // success stamps lastPushAt on the "google_sheets" settings row.
    QCoro::Task<SyncResult> syncGoogleDirect(SyncDirection direction, ItemProgress onItemProgress);

    // Applies the rows whose `selected` is set to the inventory, in order,
    // for provider "shopify", "square" or "google" (any other applies none
    // and succeeds): each updates the item it stands for (a Shopify variant
    // id, a Square variation id, a Sheets internal SKU and then SKU) or
    // creates one. Stock moves by the remote count's change since the
    // item's baseline, never below 0 but where the remote count itself is
    // (importedQuantity()); a Square count with a fraction moves nothing
    // and is named in the warnings. A matched item keeps its name, SKU and
    // sync state. All in one context of its own and one save, which
    // also stamps lastPullAt on the provider's settings row when there is
    // one; a failed lookup or save stores nothing ("Import failed: …",
    // with the rows applied until then). Checks the container first
    // ("Model container not available"). Never throws.
    QCoro::Task<SyncResult> importSelectedItems(QList<ImportPreviewItem> items, QString provider);

    // Pushes one saved item to "google", "square" or "shopify", reading it
    // afresh by its identity in a context of its own, so the caller saves
    // first. Checks, in order: the container ("Model container not
    // available"), the item ("Item not found"), the provider ("Unknown
    // provider: " and the key). Runs in the provider's lane, after any sync
    // or push of it under way. Writes only ids, the provider's switch and
    // its pushed quantity onto the item, none of which makes it due for
    // cloud sync. An item the provider does not know yet, standing behind
    // imports of that provider (their linkedToLocalItemId is its internal
    // SKU), is pushed through them instead: they take its quantity, cost
    // and price, are stamped and pushed one by one, and the
    // result gathers their errors. Never throws: failures come back inside
    // the result, each entry the failure's own description.
    QCoro::Task<SyncResult> pushSingleItem(QBInventoryItem* item, QString provider);
    // Brings the items linked to this saved item in line with it, in a
    // context of its own: the items naming its internal SKU as
    // linkedToLocalItemId take its quantity, cost and price (and, as
    // imports, the pushed quantity), are stamped and saved, then pushed to
    // each provider they are an import of and flagged for; its wholesale
    // items take its quantity, cost, category, subcategory and type and
    // are stamped and saved. Items marked deleted are left as they are.
    // Reports nothing; an item the store does not hold yet is left alone.
    QCoro::Task<> propagateAndPushLinkedItems(QBInventoryItem* item);
    // Whether `candidate` is an import of "shopify" or "square" standing for
    // the local item whose internal SKU is `internalSku` (exact text).
    static bool isLinkedImport(const QBInventoryItem& candidate, const QString& internalSku, QStringView provider);

    // The unit worksheets of the connected spreadsheet as import groups, in
    // its order: every worksheet but the inventory tab (a title trimmed of
    // spaces equal to the tab's name, letter case aside), read with its
    // header, cells by position, the sixth header cell on naming production
    // fields. A group's candidates are the live items whose trimmed name is
    // the trimmed title, letter case aside (the deleted ones only when no
    // live item bears it), matched when there is one; its units are the rows
    // with a serial number, "<title>-<k>" with k counted from 0 under the
    // header, marked by markKnownSerials(). The groups keep the context
    // their items live in. Without a token, a container or a spreadsheet,
    // nothing and nothing said; a worksheet that cannot be read is left
    // out. Never throws: a failed list of worksheets or item fetch sets
    // errorMessage() ("Production preview failed: " and why) and gives no
    // group.
    QCoro::Task<QList<WorksheetImportGroup>> fetchProductionPreview();
    // Creates or updates the selected units of every group that has an
    // item, in a context of its own. A serial number repeated in a group
    // (on later rows of a worksheet or a file) makes or updates one unit,
    // from its first row, and the result warns of each such serial with its
    // rows. Never throws: failures come back inside the result.
    QCoro::Task<SyncResult> importProductionUnits(QList<WorksheetImportGroup> groups);
    // "Import failed: ", the lead of the import's errors.
    static QString importFailedLead();
    // "Preview failed: " and why, in the interface language.
    static QString previewFailed(const QString& reason);
    // What every Google Sheets push, single-item push and auto-apply
    // answers while no spreadsheet id is set or it was cleared: "No Sheet
    // ID configured — enter it in Google Sheets settings".
    static QString noSheetIdMessage();
    // The source rows of the values importProductionUnits() will not be able
    // to read (a status no status has, a date in none of parseDate()'s
    // forms), one entry a value, in the order of the groups: those values
    // are not taken, a unit keeps what it has or its default, and the user
    // is to be told. Only the units the import takes are looked at.
    static QList<qsizetype> unreadProductionValues(const QList<WorksheetImportGroup>& groups);

    // A worksheet or CSV date: "yyyy-MM-dd", "MM/dd/yyyy" or "M/d/yyyy", else
    // the abbreviated date unit worksheets were once written in, in the
    // user's language or any interface language ("Jan 5, 2025",
    // "05.01.2025", "2025/01/05"), read as local midnight of that day; none
    // for anything else. Main thread only.
    static std::optional<QDateTime> parseDate(const QString& text);
    // Writes the values by production field name onto the unit, updating
    // the value it has for a field or adding one. A name no field bears is
    // dropped; fields are looked up in the order given.
    static void updateCustomFields(QBSerializedUnit& unit, const QMap<QString, QString>& customFields,
                                   const QList<QBProductionField*>& productionFields, ModelContext& context);

    // Which item fields take part in a sync of "shopify", "square" or
    // "google" (the "google_sheets" settings row), read from the
    // provider's QBSyncConfig row in `context`; all four on for any other
    // provider, without a row, or when the row cannot be read.
    static SyncFieldPrefs syncFieldPrefs(const QString& provider, ModelContext& context);
    // The provider's QBSyncConfig row in `context`; none for another
    // provider, without a row, or when the rows cannot be read.
    static QBSyncConfig* syncConfigRow(const QString& provider, ModelContext& context);
    // The remote items imports of the provider leave unticked, in the
    // order saved; empty when none were saved or the stored list does not
    // read.
    QList<ExclusionDTO> getExclusions(const QString& provider) const;
    // Replaces the provider's list.
    void updateExclusions(const QString& provider, const QList<ExclusionDTO>& exclusions);
    // Every remote product of "shopify" (one entry per variant, each named
    // as the preview names it and carrying its product's id) or "square"
    // (one per catalog item, "<name> (<first variation's SKU>)"), in the
    // provider's order: the candidates for the exclusion list. Empty for
    // any other provider. None when the listing could not be had (no
    // token or shop, a failed read), so that a caller storing the list
    // never takes a failure for an empty shop; one that only shows it
    // shows nothing. Sets no error message.
    QCoro::Task<std::optional<QList<ExclusionDTO>>> fetchAllRemoteItems(QString provider);
    // The import preview of the Shopify store: a row per variant of every
    // product in the store's order, NEW or linked by its variant id alone
    // to the first local item carrying it, whose price and stock it shows.
    // Its count is the on-hand count at the location the pushes set stock
    // at; none for a variant not stocked there (a failed read of the
    // location's counts fails the preview).
    // Rows of excluded products come unticked. Reads the store only.
    // Without a token, a container or a shop, an empty list and nothing
    // said; a failed read or lookup gives an empty list and sets the error
    // message "Preview failed: …".
    QCoro::Task<QList<ImportPreviewItem>> fetchShopifyPreview();
    // The import preview of the Google Sheets inventory tab: a row
    // "google-row-<position>" (positions from 0 under the header, skipped
    // rows keeping theirs) for each data row of two cells or more, cells
    // read by position, matched by internal SKU and then by SKU (exact
    // text, live items only) to the item whose stock, cost and price it
    // shows. The first row holding an internal SKU owns it: a later one
    // under another SKU is a copy made for a new item, offered without the
    // key and matched by its SKU alone; one under the same SKU comes
    // unticked. A row whose internal SKU only a deleted item carries comes
    // unticked, deleted in the shop. Remarks tell of both and of figure
    // cells that hold no number. Reads the sheet and the store only.
    // Without a token, a container or a spreadsheet id an empty list and
    // nothing said; a failed read, or a first row that is not the header,
    // sets "Preview failed: …" and gives an empty list. Never clears the
    // error message.
    QCoro::Task<QList<ImportPreviewItem>> fetchGooglePreview();
    // Writes the inventory tab's quantities, unit costs and sale prices
    // into the live items its rows name (by internal SKU; by SKU only for a
    // row without one), each only where it reads as a number that differs;
    // an empty cell never clears a value, one that holds no number is
    // warned of by row, and no item is made. Only the first row holding an
    // internal SKU is applied; a later one is warned of. A tab whose first
    // row is not the header changes nothing and fails naming the column.
    // Each changed item is stamped. One save in a context of its own, with
    // lastPullAt on the "google_sheets" settings row; `itemsPulled` counts
    // the rows that changed an item. Fails with "Not connected — no access
    // token", "Model container not available", noSheetIdMessage() or
    // "Auto-apply failed: …". Never throws.
    QCoro::Task<SyncResult> autoApplyGoogleChanges();
    // The import preview of the Square catalog: a row per variation of
    // every live catalog item in listing order, named "<item> — <variation>"
    // unless the variation is "Regular" or unnamed, priced at its amount
    // over 100, counted at the chosen location, NEW or linked by its
    // variation id to a local item (a live one first), whose price and stock
    // it shows. Rows of excluded items come unticked. Reads the store only.
    // Without a token or a container an empty list and nothing said; a
    // failed catalog read or lookup gives an empty list and sets "Preview
    // failed: …". Counts not read (no location, or a failed read, which
    // sets "Stock counts could not be read: …") mark every row
    // `quantityUnknown`.
    QCoro::Task<QList<ImportPreviewItem>> fetchSquarePreview();

    // The Shopify Admin API. `shop` is the store's host name: one that is
    // not "<name>.myshopify.com" fails with "Invalid shop hostname: …"
    // before anything is sent. Each call goes through the provider request
    // policy; the HTTP client's failures pass through as they came. An
    // `item` is read while the call runs, so it outlives the call.
    //
    // Every product with all its variants, in the store's order; nothing
    // when any page fails.
    QCoro::Task<ProviderResult<QList<ShopifyProduct>>> fetchShopifyProducts(QString shop, QString token);
    // Sets the variant's SKU and, when prices take part, its price. Returns
    // the variant's inventory item id (`inventoryItemId` when given), none
    // when the reply names none. A product or variant the store no longer
    // has is refused with status 404; the stock goes by
    // setShopifyInventoryGraphQL(), so a refused count is told apart.
    QCoro::Task<ProviderResult<std::optional<qint64>>>
    updateShopifyVariant(QString shop, QString token, qint64 variantId, const QBInventoryItem& item,
                         SyncFieldPrefs prefs, std::optional<qint64> inventoryItemId);
    // Creates a product with one variant for the item; never sent twice
    // unless the store refused it unapplied.
    QCoro::Task<ProviderResult<CreatedShopifyProduct>> createShopifyProduct(QString shop, QString token,
                                                                           const QBInventoryItem& item,
                                                                           SyncFieldPrefs prefs);
    // Brings the on-hand count at the location in line with the local
    // `quantity`, never over what changed at the store: with a `baseline`
    // (the local count the store's count stood for at the last sync) the
    // count set is the store's plus the local change since, compared
    // against the baseline; without one, `quantity` itself, compared
    // against the level read first. A level that moved meanwhile
    // (COMPARE_QUANTITY_STALE), or a set whose answer was lost, is read
    // again and set once more against what was read, unless it already
    // reads the count sent. An item the store does not stock there is
    // stocked first (inventoryActivate) and takes `quantity` whole. None
    // once the count is set.
    QCoro::Task<std::optional<ShopifyStockFailure>>
    setShopifyInventoryGraphQL(QString shop, QString token, qint64 inventoryItemId, qint64 locationId, qint64 quantity,
                               std::optional<qint64> baseline = std::nullopt);
    // One inventory item's on-hand count at the location; none where it is
    // not stocked there.
    QCoro::Task<ProviderResult<std::optional<qint64>>> fetchShopifyLevel(QString shop, QString token,
                                                                         qint64 inventoryItemId, qint64 locationId);
    // The on-hand counts of the items stocked at the location, by inventory
    // item id; an item not stocked there is absent.
    QCoro::Task<ProviderResult<QHash<qint64, qint64>>> fetchShopifyLevels(QString shop, QString token,
                                                                          qint64 locationId);
    // None when the store's reply does not name the variant's product.
    QCoro::Task<ProviderResult<std::optional<ShopifyVariantDetails>>>
    fetchShopifyVariantDetails(QString shop, QString token, qint64 variantId);
    QCoro::Task<ProviderResult<std::optional<qint64>>> fetchShopifyInventoryItemId(QString shop, QString token,
                                                                                  qint64 variantId);
    // The first 50 locations, in the store's order.
    QCoro::Task<ProviderResult<QList<LocationDTO>>> fetchShopifyLocations(QString shop, QString token);

    // The Google Sheets API v4. `sheetId` is the spreadsheet's id: one
    // that is not letters, digits, "-" and "_" fails as an invalid URL
    // before anything is sent. `sheetName` is a worksheet's title, naming
    // that whole worksheet whatever it holds ("TS9", "Bob's/Shop"). Each
    // request carries "Authorization: Bearer <token>" and goes through the
    // provider request policy; the HTTP client's failures pass through as
    // they came, and a reply that does not read fails with the decoder's
    // words.
    //
    // Every row of the worksheet, the first included, as sent: trailing
    // empty cells are missing, so rows differ in length. Read unformatted,
    // each cell a text (GoogleSheetValuesResponse::cellText()): numbers as
    // plain digits in any spreadsheet locale, days as the sheet shows them.
    QCoro::Task<ProviderResult<QList<QStringList>>> fetchGoogleSheetRowsWithHeader(QString sheetId, QString sheetName,
                                                                                   QString token);
    // Lays `rows` over the worksheet from its first cell, each text stored
    // as that text; a cell given as none and everything outside the rows
    // stay as they are.
    QCoro::Task<ProviderResult<std::monostate>> writeGoogleSheetRows(QString sheetId, QString sheetName,
                                                                     GoogleSheetWriteRows rows, QString token);
    // The worksheets' titles in the spreadsheet's order, exactly as sent;
    // a worksheet reported without a title is left out.
    QCoro::Task<ProviderResult<QStringList>> fetchGoogleWorksheetTitles(QString sheetId, QString token);

    // The inventory tab's 18 column titles, "Name" to "Units Per Package".
    static const QStringList& googleSheetHeader();
    // The item's inventory-tab row: always 18 texts in the header's order,
    // integers plain, decimals as Decimal::toString() gives them ("19.9",
    // "0"), flags "Yes" or "No", an absent value or link "".
    static QStringList buildGoogleSheetRow(const QBInventoryItem& item);

    // The Square API. `baseURL` is squareBaseURL() or the production host.
    // Every request goes through the provider request policy and may be
    // sent again: writes keep their body and idempotency key, so Square
    // applies them once. The HTTP client's failures pass through as they
    // came; a reply of another shape fails as a decoding error.
    //
    // Every catalog item with its variations, page after page; nothing when
    // any page fails.
    QCoro::Task<ProviderResult<QList<SquareCatalogObject>>> fetchSquareCatalogItems(QString baseURL, QString token);
    // The merchant's locations, whatever their status.
    QCoro::Task<ProviderResult<QList<LocationDTO>>> fetchSquareLocations(QString baseURL, QString token);
    // The id of the item's first variation; none, without an error, when
    // the reply does not hold one where an item has it.
    QCoro::Task<ProviderResult<std::optional<QString>>> fetchSquareVariationId(QString baseURL, QString token,
                                                                              QString catalogId);
    // Creates a catalog item with one variation for the item, read before
    // it is sent. Fails as "Create catalog item failed: HTTP <status>" and
    // Square's words for a status Square refused it with, with status 0 and
    // the HTTP client's words for its other failures (401, 429) and for a
    // reply naming no permanent ids; a broken connection and a reply that
    // does not read come back as they are.
    QCoro::Task<ProviderResult<CreatedSquareItem>> createSquareCatalogItem(QString baseURL, QString token,
                                                                          const QBInventoryItem& item,
                                                                          SyncFieldPrefs prefs);
    // Writes the item's SKU, and its name, description and price as the
    // switches select, onto its linked catalog item as Square holds it now:
    // whatever else Square keeps there (category, taxes, pictures, other
    // variations, barcodes) is sent back as retrieved, so the whole-object
    // write keeps it (SquareItemUpdate). An item shared with other
    // variations keeps its name and description. The item is read once
    // Square's copy has arrived. Nothing is sent for an item without both
    // ids. A variation Square no longer holds is added to the same item
    // anew: its new permanent id is the result, which the caller stores
    // (none when the variation stood). Fails as "Fetch catalog item failed:
    // …" or "Update catalog item failed: …" with the HTTP client's words and
    // Square's (reason()), the status only for a status Square refused with;
    // a retrieved copy that does not read comes back as the decoder's error.
    QCoro::Task<ProviderResult<std::optional<QString>>> updateSquareCatalogItem(QString baseURL, QString token,
                                                                                const QBInventoryItem& item,
                                                                                SyncFieldPrefs prefs);
    // The update failed because Square no longer holds the catalog item: its
    // read answered 404. A write refused with 404 says no such thing.
    static bool isSquareItemGone(const ProviderFailure& failure);
    // Sets the counts 100 to a request, all stamped with one time. Never
    // fails: one message per refused batch ("Inventory batch (items
    // 101-200) failed: …"), the other batches still sent.
    QCoro::Task<QStringList> batchSetSquareInventoryCounts(QString baseURL, QString token,
                                                           QList<SquareInventoryChange> changes);
    // What batchSetSquareInventoryCounts() came to, change by change.
    struct SquareCountsSent {
        QStringList messages;
        // One per change, in order: Square accepted the batch holding it.
        QList<bool> accepted;
    };
    QCoro::Task<SquareCountsSent> sendSquareInventoryCounts(QString baseURL, QString token,
                                                            QList<SquareInventoryChange> changes);
    // A count a Square push brings in line: the item, its variation and the
    // count Square's stood for (none: the variation is new to the item).
    struct SquareCountPending {
        QBInventoryItem* item = nullptr;
        QString variationId;
        std::optional<qint64> baseline;
    };
    struct SquareStockSent {
        QStringList errors;
        QStringList warnings;
    };
    // Reads the variations' counts at the location, then sets each to
    // Square's count plus the local change since its baseline, 100 to a
    // request; an item whose count Square took has its local count as its
    // baseline. A count with a fraction is left alone, with a warning;
    // counts that could not be read send nothing ("Stock counts could not
    // be read: …").
    QCoro::Task<SquareStockSent> pushSquareCounts(QString baseURL, QString token, QString location,
                                                  QList<SquareCountPending> pending);
    // One pushed item's count, as pushSquareCounts() sets them: true once
    // Square's count stands for the local one (set, or nothing changed
    // here), false when a fraction left it alone (said in `warnings`).
    QCoro::Task<ProviderResult<bool>> pushSquareItemCount(QString baseURL, QString token, QString location,
                                                          const QBInventoryItem& item, QString variationId,
                                                          std::optional<qint64> baseline, QStringList& warnings);
    // For each change whose answer never came, or was a failure, whether
    // Square holds its count all the same: a set carried out before its
    // answer was lost. Sending the change again over it would count it twice.
    QCoro::Task<QList<bool>> squareCountsHeld(QString baseURL, QString token, QString location,
                                              QList<SquareInventoryChange> changes);
    // "Stock counts could not be read: <reason>; no stock was sent".
    static QString stockCountsUnread(const QString& reason);
    // A failure comes back as "Set inventory count failed: …", with the HTTP
    // status when Square answered one other than 401 and 429.
    QCoro::Task<ProviderResult<std::monostate>> setSquareInventoryCount(QString baseURL, QString token,
                                                                        QString variationId, QString locationId,
                                                                        qint64 quantity);
    // The in-stock counts of the objects at the location as Square keeps
    // them, fractions and all, summed per object (a count that is no number
    // as 0), read 1,000 objects a request, page by page; an object Square
    // counts nothing for is absent. Nothing when any request fails.
    QCoro::Task<ProviderResult<QMap<QString, Decimal>>>
    fetchSquareStockCounts(QString baseURL, QString token, QStringList catalogObjectIds, QString locationId);
    // When a count was taken, in UTC whole seconds; a time more than a day
    // past becomes now.
    static QString squareOccurredAt(const QDateTime& time);

Q_SIGNALS:
    void connectionsChanged();
    void errorMessageChanged();
    // A provider's settings or its list of locations changed.
    void providerSettingsChanged();
    // A success the user is told of by a toast with this message and icon;
    // the application shows it through the toast manager.
    void successToast(const QString& message, const QString& icon);

protected:
    // The process's instance and the screens' tests' stand-ins: they work
    // with the shared HTTP client, token store and sign-in session, and
    // the real providers.
    IntegrationService();

private:
    friend class IntegrationServiceTestAccess;

    NetworkService& network() const;
    KeychainService& keychain() const;
    SupabaseAuthService& auth() const;
    ShopifyAdminAPI& shopifyAPI();
    DevCredentials devCredentials() const;
    void setShopifyTokenRefused(bool refused);

    // The state and verifier of the provider's direct attempt in progress,
    // and its listener, which a newer attempt stops; the states of the
    // attempts it replaced, whose consent windows may still send their
    // redirects.
    struct DirectAttempt {
        std::optional<QString> stateNonce;
        std::optional<QString> codeVerifier;
        std::shared_ptr<LoopbackAuthServer> listener;
        QStringList replacedStates;
    };
    // What a direct attempt's steps fail with: the text after "Direct OAuth
    // failed: ", or Stopped when a newer attempt took over.
    using DirectFailure = std::variant<OAuthError, NetworkFailure, LoopbackAuthServer::Stopped>;

    QCoro::Task<std::optional<DirectFailure>> runDirectAttempt(QString provider, DirectAttempt& attempt);
    std::optional<OAuthError> checkDirectCredentials(const QString& provider) const;
    std::optional<QUrl> authorizeURL(const QString& provider, const QString& state,
                                     const std::optional<QString>& challenge, const QString& redirectURI) const;
    std::optional<OAuthError> checkCallback(const QString& provider, DirectAttempt& attempt,
                                            const QMap<QString, QString>& params) const;
    QCoro::Task<std::optional<NetworkFailure>> exchangeCode(QString provider, QString code, QString redirectURI);
    QCoro::Task<std::optional<NetworkFailure>> exchangeGoogleCode(QString code, QString redirectURI);
    QCoro::Task<std::optional<NetworkFailure>> exchangeSquareCode(QString code, QString redirectURI);
    void resetLocalState(const QString& provider);
    // Square's ObtainToken, for a code or a renewal, with these body members.
    QCoro::Task<NetworkResult<SquareTokenResponse>> obtainSquareToken(QJsonObject fields);
    // The access token, its expiry from now when the reply gives a lifetime,
    // and the refresh token only when `withRefreshToken`.
    void storeGoogleTokens(const GoogleTokenResponse& tokens, bool withRefreshToken);
    // The access token and each present field of the reply, as received;
    // the merchant only when `withMerchant`.
    void storeSquareTokens(const SquareTokenResponse& tokens, bool withMerchant);

    void migrateTokensIfNeeded();
    // serverURL() and the relay's path ("status", "square/token").
    static QString relayAddress(const QString& path);
    // The bearer token of relay calls: the session's, renewed when it has
    // expired; none without a sign-in or when the renewal fails.
    QCoro::Task<std::optional<QString>> authParams();
    // refreshStatus(), clearing the error message when the status shows
    // `confirming` connected.
    QCoro::Task<> refreshStatusConfirming(std::optional<QString> confirming);
    // Whether the relay's status arrived and was applied.
    QCoro::Task<bool> refreshBackendStatus();
    void applyDirectStatus();
    bool isConnected(const QString& provider) const;
    // The provider's access token for a call of its API, with the Shopify
    // shop when known.
    QCoro::Task<ProviderToken> resolveProviderToken(QString provider);
    // The shop the relay's token names ("shop_domain"), else the Shopify
    // settings' shop.
    std::optional<QString> shopDomainOf(const ProviderTokenDTO& token) const;
    // Direct mode's settings of "google", "square" or "shopify", fields
    // absent where nothing is stored; none for another provider.
    std::optional<ProviderConfigDTO> getDirectConfig(const QString& provider) const;
    // The spreadsheet and inventory tab every Google Sheets operation
    // works on, read afresh: "direct.google.sheetId", else the Google
    // settings, else "" (nothing to work on); the tab likewise, else
    // "Inventory". A spreadsheet id stored empty is a cleared one and wins,
    // so nothing is worked on; a tab name stored empty counts as absent, as
    // no worksheet is titled "".
    struct GoogleSheetTarget {
        QString spreadsheetId;
        QString tabName;
    };
    GoogleSheetTarget googleSheetTarget() const;
    void saveDirectConfig(const QString& provider, const ProviderConfigDTO& config);
    void mergeConfig(const QString& provider, const ProviderConfigDTO& config);
    QCoro::Task<QList<LocationDTO>> getLocationsDirect(QString provider);
    // Keeps a successful load and applies the single-location rule; a
    // failure sets the error message. Direct mode clears it on success.
    QCoro::Task<QList<LocationDTO>> keepLocations(QString provider, ProviderResult<QList<LocationDTO>> loaded,
                                                  bool clearsError);
    // The stored access token, renewed first when it is near its expiry;
    // none outside direct mode or without a stored token. A failed renewal
    // gives the stored token: the caller's own request then says why.
    QCoro::Task<std::optional<QString>> refreshGoogleTokenIfNeeded();
    QCoro::Task<std::optional<QString>> refreshSquareTokenIfNeeded();
    // Trades the refresh token for a new access token, stored and given;
    // the `stored` token when that fails, with why in `failed` when given.
    QCoro::Task<QString> renewGoogleToken(QString stored, QString refreshToken,
                                          std::shared_ptr<std::optional<NetworkFailure>> failed = {});
    // The Google token to send again after the Sheets API refused `refused`
    // with 401, although it had not expired here (revoked there, or the
    // clocks disagree): the stored token when a renewal already replaced
    // it, else the one a renewal with the stored refresh token gives, one
    // renewal at a time. In direct mode only: the relay's token is the
    // relay's to renew. Without a refresh token, or when Google refuses the
    // renewal, the unauthorized failure: the user has to reconnect. A
    // renewal that could not be had otherwise fails with why.
    QCoro::Task<NetworkResult<QString>> renewRefusedGoogleToken(QString refused);
    QCoro::Task<QString> renewSquareToken(QString stored, QString refreshToken);
    // One Square or Sheets request with its bearer header, through the
    // provider request policy, sent again whenever the policy allows: each
    // of these requests does, run twice, what it does once (Square's writes
    // carry their idempotency key, a Sheets write sets the same cells).
    QCoro::Task<NetworkResult<RawReply>> bearerRequest(QString url, QString method, QString token,
                                                       std::optional<QByteArray> body = std::nullopt);
    // A Sheets request: bearerRequest(), sent once more with the renewed
    // token after a 401 (renewRefusedGoogleToken()). A token a renewal has
    // replaced goes out as its successor at once, so the later requests of
    // a run that began with it are not refused one by one.
    QCoro::Task<NetworkResult<RawReply>> googleRequest(QString url, QString method, QString token,
                                                       std::optional<QByteArray> body = std::nullopt);

    // Why a Google Sheets run cannot start, in the order it is checked: no
    // token, no container, no spreadsheet id (noSheetIdMessage()); none
    // when it can.
    std::optional<QString> googleRunBlocker(const QString& token, const GoogleSheetTarget& target) const;
    // The unit worksheets of the serialized items among `items` that have
    // units; none, or why the run stops there. Skipped worksheets add a
    // warning.
    QCoro::Task<std::optional<QString>> writeUnitSheets(ModelContext& context, QList<QBInventoryItem*> items,
                                                        GoogleSheetTarget target, QString token,
                                                        QStringList& warnings);

    // The provider's lane, made on first use.
    ProviderLane& laneOf(const QString& provider);

    // The items a push is sending, the outermost first: a linked-import
    // redirection passes over them, so links that lead back to an item
    // already being pushed (an import naming its own internal SKU) end.
    using PushChain = QList<PersistentIdentifier>;
    // pushSingleItem() inside the lane it already holds.
    QCoro::Task<SyncResult> pushItem(PersistentIdentifier identity, QString provider, PushChain chain);
    QCoro::Task<SyncResult> pushItemToShopify(ModelContext& context, QBInventoryItem& item, SyncFieldPrefs prefs,
                                              PushChain chain);
    QCoro::Task<SyncResult> pushItemToSquare(ModelContext& context, QBInventoryItem& item, SyncFieldPrefs prefs,
                                             PushChain chain);
    // The item's row of the inventory tab, its own row and the titles
    // written, every other cell left as the tab holds it.
    QCoro::Task<SyncResult> pushItemToGoogle(ModelContext& context, QBInventoryItem& item);
    // A push's token for Square or Google: the renewed direct-mode token,
    // else resolveProviderToken(); empty when there is none.
    QCoro::Task<QString> refreshedProviderToken(QString provider);
    // The redirection of a push to the imports of `provider` standing for
    // the item; none when no live one that is not on the chain does.
    QCoro::Task<std::optional<SyncResult>> pushThroughLinkedImports(ModelContext& context, QBInventoryItem& item,
                                                                    QString provider, PushChain chain);
    // A push's closing save: success, or its failure as the one error.
    static SyncResult savedPush(ModelContext& context, const QString& integration);
    // Saves; when that fails, the context is rolled back and the failure
    // ("Save failed: " and why) is the push's result.
    static std::optional<SyncResult> failedSave(ModelContext& context, const QString& integration);
    // The inventory item of `identity` in `context`; none for another type
    // or a record the store does not hold.
    static QBInventoryItem* inventoryItem(ModelContext& context, const PersistentIdentifier& identity);
    // The live items whose linkedToLocalItemId is `internalSku`, in store order.
    static QList<QBInventoryItem*> itemsLinkedTo(ModelContext& context, const QString& internalSku);
    // A linked import takes the stock, cost and price of the item it stands
    // for, its provider's baseline left where it was, and goes out next.
    static void takeLinkedValues(QBInventoryItem& linked, const QBInventoryItem& source);
    QCoro::Task<SyncResult> runProviderSync(QString provider, SyncDirection direction, ItemProgress onItemProgress);
    // The close of a provider run, pushed or stopped: a run without errors
    // stamps lastPushAt on its provider's settings row (by the result's
    // integration name); then the one save, whose failure rolls the context
    // back and adds "Push failed: …"; then success and the time.
    static SyncResult closedPushRun(ModelContext& context, SyncResult result);
    // Sends the item's stock change since `baseline` to its level at the
    // location (setShopifyInventoryGraphQL()) when quantities take part,
    // the location and its inventory item are known and the count changed
    // here; true when the store's count now stands for the local one (sent,
    // or nothing changed), false when no count could be sent. A `baseline`
    // of none sends the local count whole: the variant is new to the item.
    // What the store refused comes back as a refusal of
    // this item in the shop owner's words, naming the item and the location
    // ("Shop Floor does not stock “Mug”; it could not be activated: …",
    // "The stock of “Mug” at Shop Floor could not be set: …"); a store that
    // could not be asked, as the failure it was.
    QCoro::Task<ProviderResult<bool>> pushShopifyStock(QString shop, QString token, const QBInventoryItem& item,
                                                       SyncFieldPrefs prefs, std::optional<qint64> location,
                                                       std::optional<qint64> baseline);
    // The location's name as the store lists it, the list loaded once
    // when it does not hold the location; "Location <id>" when none.
    QCoro::Task<QString> shopifyLocationName(QString shop, QString token, qint64 locationId);
    // Where a push sets stock: the first of the provider's sources that
    // holds a text. Shopify's: in direct mode "direct.shopify.locationId",
    // in backend mode the relay's settings; then the "shopify" settings
    // row; then the first of the store's locations, whatever its status,
    // loaded from `shop` once when none are known. Its number; none when
    // that is no decimal number.
    QCoro::Task<std::optional<qint64>> chosenShopifyLocation(ModelContext& context, QString shop, QString token);
    // Square's: "direct.square.locationId", then the Square settings.
    std::optional<QString> chosenSquareLocation() const;

    // Null in the shared instance until first use, which takes the shared ones.
    NetworkService* m_network = nullptr;
    KeychainService* m_keychain = nullptr;
    SupabaseAuthService* m_auth = nullptr;
    IntegrationEndpoints m_endpoints;
    ProviderRequestPolicy::Sleeper m_sleeper;
    std::unique_ptr<ShopifyAdminAPI> m_shopifyAPI;

    ModelContainer* m_container = nullptr;
    bool m_googleConnected = false;
    bool m_squareConnected = false;
    bool m_shopifyConnected = false;
    bool m_shopifyTokenRefused = false;
    std::optional<QString> m_errorMessage;
    // By provider; "" for what concerns every provider.
    std::map<QString, QString> m_errors;
    std::optional<ProviderConfigDTO> m_googleConfig;
    std::optional<ProviderConfigDTO> m_shopifyConfig;
    std::optional<ProviderConfigDTO> m_squareConfig;
    QList<LocationDTO> m_shopifyLocations;
    QList<LocationDTO> m_squareLocations;
    ProviderTokenRefresh m_googleRefresh;
    ProviderTokenRefresh m_squareRefresh;
    // The Google token the last renewal after a refusal replaced, and its successor.
    std::optional<std::pair<QString, QString>> m_googleTokenSuccessor;
    // By provider; a map, so an attempt's reference stays valid while
    // another provider's begins.
    std::map<QString, DirectAttempt> m_directAttempts;
    // By provider, as named by the callers.
    std::map<QString, ProviderLane> m_lanes;
};
