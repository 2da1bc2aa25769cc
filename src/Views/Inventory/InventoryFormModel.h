#pragma once

#include "Services/Integrations/IntegrationService.h"
#include "Views/Inventory/InlineRecord.h"
#include "Views/Inventory/InventoryFormArguments.h"
#include "Views/Inventory/InventoryFormState.h"
#include "Views/Inventory/InventoryItemPush.h"
#include "Views/Shared/FileDialogs.h"
#include "Views/Shared/TaxonomyChoices.h"

#include <QDate>
#include <QDesktopServices>
#include <QList>
#include <QObject>

#include <functional>

class ModelContext;
class SyncManager;
class ToastManager;

// What the item form reaches outside itself; tests hand it fakes.
struct InventoryFormServices {
    ToastManager* toasts = nullptr;
    SyncManager* syncManager = nullptr;
    InventoryItemPush::Integration integration;
    // The picture chooser of the "Image" section.
    FileDialogs* fileDialogs = &FileDialogs::shared();
    // Opens a component value's web address in the default browser.
    std::function<bool(const QUrl&)> openUrl = &QDesktopServices::openUrl;
    // The providers' settings and store locations shown by "Tracking".
    IntegrationService* integrationService = &IntegrationService::shared();

    // The shared toasts, sync manager and integration service.
    static InventoryFormServices shared();
};

// The item form without its widgets: its state, the choice lists, the values
// derived from them and every action (loading, the code generators, saving).
// The sections edit state() directly and call edited(); the model announces
// its own changes (a load, a generated code) with changed().
class InventoryFormModel : public QObject {
    Q_OBJECT

public:
    InventoryFormModel(ModelContext& context, InventoryFormArguments arguments,
                       InventoryFormServices services = InventoryFormServices::shared(), QObject* parent = nullptr);

    const InventoryFormArguments& arguments() const { return m_arguments; }
    const InventoryFormServices& services() const { return m_services; }
    InventoryFormState& state() { return m_state; }
    const InventoryFormState& state() const { return m_state; }
    // How the form closes when no override is given: the sheet's own dismissal.
    void setDismiss(std::function<void()> dismiss) { m_dismiss = std::move(dismiss); }

    const QList<QBCategory*>& categories() const { return m_taxonomy.categories(); }
    const QList<QBSubcategory*>& allSubcategories() const { return m_taxonomy.allSubcategories(); }
    const QList<QBItemType*>& allItemTypes() const { return m_taxonomy.allItemTypes(); }
    const QList<QBInventoryItem*>& allItems() const { return m_allItems; }

    // A name and an SKU that are not blank; nothing else is checked.
    bool isValid() const;
    // The SKU hint shows while this holds.
    bool isSkuMissing() const;
    QList<QBSubcategory*> filteredSubcategories() const;
    QList<QBItemType*> filteredItemTypes() const;
    bool isComponentItem() const;
    bool isImportItem() const;
    bool hasDismissOverride() const { return bool(m_arguments.onDismissOverride); }
    // "Add Item", "Edit Item", "Add Internal Component" or "Edit Internal Component".
    QString title() const;
    // "Add" or "Save".
    QString confirmTitle() const;

    // The form came on screen: fetch the lists, then load, every time.
    void appear();
    void fetchFormData();
    void loadExistingData();

    void generateSKU();
    void generateInternalSKUPrefix();
    void generateInternalSKURandom();
    void generateBarcode();
    void toggleInternalSkuLock();
    // A code handed over by the barcode entry sheet.
    void applyScannedBarcode(const QString& code);

    // Writes the item and saves; on success reports, hands a new item to the
    // opener, starts the pushes and closes. Returns whether it saved.
    bool save();
    void cancel();

    // A section changed the state.
    void edited();

    // Classification. Once loading has finished, another category clears the
    // subcategory and the type, another subcategory clears the type, whoever
    // makes the change; setting the three in this order keeps all three.
    void setSelectedCategory(QBCategory* category);
    void setSelectedSubcategory(QBSubcategory* subcategory);
    void setType(const QString& type);

    // The prompts that create a category, subcategory, type or component
    // field on the spot. The typed name is kept until a creation or "Cancel".
    QString pendingName(InlineRecord record) const;
    void setPendingName(InlineRecord record, const QString& name);
    void setPromptShown(InlineRecord record, bool shown);
    // Creates the record from the trimmed pending name (a blank one creates
    // nothing), saves at once ignoring a failure, chooses it and refetches.
    void create(InlineRecord record);

    // A chosen picture, as read from its file: none (cancelled, unreadable)
    // keeps the current one; bytes that do not decode clear it.
    void choosePicture(const std::optional<QByteArray>& bytes);
    void removeImage();

    // Component values, by field name.
    QString componentValue(const QString& fieldName) const;
    void setComponentValue(const QString& fieldName, const QString& value);
    // The day the user picked, stored as "yyyy-MM-dd". Only a pick stores a
    // date: drawing an empty row stores nothing.
    void pickComponentDate(const QString& fieldName, QDate day);
    // The day a date row shows: the stored one, or today.
    QDate componentDate(const QString& fieldName) const;
    void setEditingLinkField(const std::optional<QString>& fieldName);
    // Opens the web address a link row shows.
    void openComponentLink(const QString& fieldName);

    // The imports and items the "Tracking" pickers offer, narrowed by their
    // searches (name or SKU containing the text, in any case), in name order.
    // Square imports tied to another item's SKU are left out.
    QList<QBInventoryItem*> availableSquareImports() const;
    QList<QBInventoryItem*> availableShopifyImports() const;
    // Every item but the edited one.
    QList<QBInventoryItem*> filteredLinkableItems() const;
    // The name of the configured store location, its id when the list does
    // not name it; none without a configured location.
    std::optional<QString> shopifyLocationName() const;
    std::optional<QString> squareLocationName() const;
    // "Square" for a Square import (first), "Shopify", or empty.
    QString importSource() const;
    // The local items an edited import can follow: no import, not itself.
    QList<QBInventoryItem*> availableLocalItems() const;

    // The reactions of "Tracking" and "Link to Local Item": a switch turned
    // off drops its choice; no retail item, or no longer wholesale, drops
    // the retail item; choosing a retail item copies its quantity, unit cost
    // and classification into the form.
    void setLinkToSquare(bool on);
    void setLinkToShopify(bool on);
    void setIsWholesale(bool on);
    void setNoRetailItem(bool on);
    void setWholesaleLinkedItem(QBInventoryItem* item);
    void setLinkToLocalItem(bool on);

Q_SIGNALS:
    void changed();

private:
    void loadItem(const QBInventoryItem& item);
    void close();
    void createCategory();
    void createSubcategory();
    void createType();
    void createComponentField();
    void fetchComponentFields();
    // The classification changes without announcing them.
    void applyCategory(QBCategory* category);
    void applySubcategory(QBSubcategory* subcategory);

    ModelContext& m_context;
    InventoryFormArguments m_arguments;
    InventoryFormServices m_services;
    InventoryFormState m_state;
    std::function<void()> m_dismiss;
    TaxonomyChoices m_taxonomy;
    QList<QBInventoryItem*> m_allItems;
};
