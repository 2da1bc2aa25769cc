/*
 * Holds the state of the item form and turns it into a stored item. appear() fetches the choices
 * and then fills the state from the edited item or the prefilled values; the generators change
 * single fields and emit changed() so that the form can refresh. save() writes the state to the
 * item, applies its links, saves the context and, if that succeeds, announces, pushes and closes.
 * Until the save has succeeded, every step on an existing item must be reversible.
 */
#include "Views/Inventory/InventoryFormModel.h"

#include "Models/QBCategory.h"
#include "Models/QBComponentField.h"
#include "Models/QBInventoryItem.h"
#include "Platform/Graphemes.h"
#include "Platform/SecureRandom.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Services/Labels/BarcodeGenerator.h"
#include "Services/SKUGenerator.h"
#include "Services/Sync/Manager/SyncManager.h"
#include "Views/Inventory/InventoryItemLinks.h"
#include "Views/Inventory/InventoryItemWriter.h"
#include "Views/Shared/LiveInNameOrder.h"
#include "Views/Shared/SaveFeedback.h"
#include "Views/Shared/ToastManager.h"
#include "Views/Shared/UnitChoices.h"

#include <QTimer>

InventoryFormServices InventoryFormServices::shared()
{
    return {&ToastManager::shared(), &SyncManager::shared(), InventoryItemPush::Integration::shared()};
}

InventoryFormModel::InventoryFormModel(ModelContext& context, InventoryFormArguments arguments,
                                       InventoryFormServices services, QObject* parent)
    : QObject(parent)
    , m_context(context)
    , m_arguments(std::move(arguments))
    , m_services(std::move(services))
{
}

bool InventoryFormModel::isValid() const
{
    // Both the name and the SKU must be more than blank; the internal SKU isn't checked, since
    // save() fills in a missing one.
    return !UserInput::isBlank(m_state.name) && !isSkuMissing();
}

bool InventoryFormModel::isSkuMissing() const
{
    return UserInput::isBlank(m_state.sku);
}

QList<QBSubcategory*> InventoryFormModel::filteredSubcategories() const
{
    return m_taxonomy.subcategoriesOf(m_state.selectedCategory);
}

QList<QBItemType*> InventoryFormModel::filteredItemTypes() const
{
    return m_taxonomy.itemTypesFor(m_state.selectedCategory, m_state.selectedSubcategory);
}

bool InventoryFormModel::isComponentItem() const
{
    // The opener's flag wins; without it, only an edited item can make this true, so adding an
    // ordinary item gives false.
    if (m_arguments.isComponent)
        return true;
    const QBInventoryItem* edited = m_arguments.mode.item();
    return edited && edited->isComponent();
}

bool InventoryFormModel::isImportItem() const
{
    const QBInventoryItem* edited = m_arguments.mode.item();
    return edited && (edited->isSquareImport() || edited->isShopifyImport());
}

QString InventoryFormModel::title() const
{
    if (m_arguments.mode.isEdit())
        return isComponentItem() ? tr("Edit Internal Component") : tr("Edit Item");
    return isComponentItem() ? tr("Add Internal Component") : tr("Add Item");
}

QString InventoryFormModel::confirmTitle() const
{
    return m_arguments.mode.isEdit() ? tr("Save") : tr("Add");
}

void InventoryFormModel::appear()
{
    // The fetch has to come first: loading an item looks up its links in m_allItems.
    fetchFormData();
    loadExistingData();
}

void InventoryFormModel::fetchFormData()
{
    m_taxonomy = TaxonomyChoices::fetch(m_context);
    m_allItems = LiveInNameOrder::fetch<QBInventoryItem>(m_context);
    fetchComponentFields();
    Q_EMIT changed();
}

void InventoryFormModel::loadExistingData()
{
    if (QBInventoryItem* item = m_arguments.mode.item()) {
        loadItem(*item);
        Q_EMIT changed();
        // Queued, so the pickers' change signals for the loaded category and
        // subcategory (emitted while changed() is handled) find loading still
        // under way and leave the loaded subcategory and type alone.
        QTimer::singleShot(0, this, [this] { m_state.didLoadExistingData = true; });
        return;
    }
    // Only an empty code is filled, so calling appear() again keeps the one already given.
    if (m_state.internalSku.isEmpty())
        m_state.internalSku = QBInventoryItem::newInternalSku();
    if (m_arguments.prefillName)
        m_state.name = *m_arguments.prefillName;
    if (m_arguments.prefillSerialized)
        m_state.isSerialized = true;
    if (m_arguments.prefillManufactured)
        m_state.isManufactured = true;
    // Set before the signal, unlike in edit mode: there is no loaded category or subcategory to
    // protect from the pickers.
    m_state.didLoadExistingData = true;
    Q_EMIT changed();
}

void InventoryFormModel::loadItem(const QBInventoryItem& item)
{
    InventoryFormState& s = m_state;
    s.name = item.name();
    s.sku = item.sku();
    s.internalSku = item.internalSku().value_or(QString());
    s.barcode = item.barcode().value_or(QString());
    s.itemDescription = item.itemDescription().value_or(QString());
    // Through the classification reactions, in this order, so a repeated
    // load ends with the item's own three whatever they clear on the way.
    applyCategory(item.category());
    applySubcategory(item.subcategory());
    s.type = item.type().value_or(QString());
    s.quantity = item.quantity();
    s.unitCostString = item.unitCost().toString();
    // An item without a sale price gets an empty field, which keeps it apart from a price of zero.
    s.salePriceString = item.salePrice() ? item.salePrice()->toString() : QString();
    s.reorderPoint = item.reorderPoint();
    s.reorderQuantity = item.reorderQuantity();
    // A unit outside the standard list selects the custom marker in the picker, and its own text
    // goes to customUOM.
    if (UnitChoices::standardUnits().contains(item.unitOfMeasure())) {
        s.unitOfMeasure = item.unitOfMeasure();
    } else {
        s.unitOfMeasure = UnitChoices::kCustomMarker.toString();
        s.customUOM = item.unitOfMeasure();
    }
    s.unitsPerPackage = item.unitsPerPackage();
    s.location = item.location().value_or(QString());
    s.isSerialized = item.isSerialized();
    s.isWholesale = item.isWholesale();
    s.isManufactured = item.isManufactured();
    s.syncToGoogle = item.syncToGoogle();
    s.syncToSquare = item.syncToSquare();
    s.syncToShopify = item.syncToShopify();
    s.wholesaleLinkedItem = item.wholesaleLinkedItem();
    // Not stored on the item but derived: a wholesale item without a link loads with this on, any
    // other item with it off.
    s.noRetailItem = item.isWholesale() && !item.wholesaleLinkedItem();
    s.itemImageData = item.imageData();
    s.componentFieldValues = item.componentFields();
    InventoryItemLinks::load(item, m_allItems, s);
}

void InventoryFormModel::generateSKU()
{
    // A missing category or type is passed as no value rather than as an empty text.
    const std::optional<QString> category =
        m_state.selectedCategory ? std::optional(m_state.selectedCategory->name()) : std::nullopt;
    const std::optional<QString> type = m_state.type.isEmpty() ? std::nullopt : std::optional(m_state.type);
    m_state.sku = SKUGenerator::generate(SKUFormat::Auto, m_state.name, category, type);
    Q_EMIT changed();
}

void InventoryFormModel::generateInternalSKUPrefix()
{
    // Category "Hardware" with type "Bolt" gives "HAR-B-"; with neither chosen the result is
    // "GEN-X-". The closing dash leaves room for the rest of the code.
    const QString category =
        m_state.selectedCategory ? Graphemes::leading(m_state.selectedCategory->name(), 3) : QStringLiteral("GEN");
    const QString type = m_state.type.isEmpty() ? QStringLiteral("X") : Graphemes::leading(m_state.type, 1);
    m_state.internalSku = category.toUpper() + u'-' + type.toUpper() + u'-';
    Q_EMIT changed();
}

void InventoryFormModel::generateInternalSKURandom()
{
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    QString code;
    // Eight independent draws from 36 characters, so a character may repeat; that makes about 2.8
    // trillion possible codes.
    for (int i = 0; i < 8; ++i)
        code += alphabet.at(qsizetype(SecureRandom::below(quint32(alphabet.size()))));
    m_state.internalSku = code;
    Q_EMIT changed();
}

void InventoryFormModel::generateBarcode()
{
    // "ITM" replaces only an empty name; one made of spaces is passed on as it is.
    m_state.barcode = BarcodeGenerator::generate(m_state.name.isEmpty() ? QStringLiteral("ITM") : m_state.name);
    Q_EMIT changed();
}

void InventoryFormModel::toggleInternalSkuLock()
{
    m_state.internalSkuLocked = !m_state.internalSkuLocked;
    Q_EMIT changed();
}

void InventoryFormModel::applyScannedBarcode(const QString& code)
{
    m_state.barcode = code;
    Q_EMIT changed();
}

// Returns true only once the item is stored. On false the form stays open with its state intact,
// so the user can try again.
bool InventoryFormModel::save()
{
    // The confirm action is disabled meanwhile; a shortcut must not get past it.
    if (!isValid())
        return false;
    QBInventoryItem* item = m_arguments.mode.item();
    // Filled before the item is written, so that the item receives it; the signal lets the form
    // show the code even if the save then fails.
    if (m_state.internalSku.isEmpty()) {
        m_state.internalSku = item ? item->internalSkuToGive() : QBInventoryItem::newInternalSku();
        Q_EMIT changed();
    }
    QList<PersistentModel*> inserted;
    std::function<void()> undoItem;
    QString previousSku;
    if (item) {
        // The restorer and the old SKU must both be taken before write() replaces the item's
        // values.
        undoItem = InventoryItemWriter::restorer(*item);
        previousSku = item->sku();
        InventoryItemWriter::write(m_state, isComponentItem(), *item);
    } else {
        // A new item has no earlier values to restore, so undoItem stays empty and the item is
        // handed to SaveFeedback in `inserted` instead.
        item = m_context.insert(InventoryItemWriter::create(m_state));
        InventoryItemWriter::write(m_state, isComponentItem(), *item);
        inserted.append(item);
    }
    // Runs after write(), on the item's new values; previousSku carries the old SKU along and is
    // empty for a new item.
    std::function<void()> undoImports = InventoryItemLinks::apply(
        {m_state, m_arguments.mode.isEdit(), isImportItem(), m_allItems, previousSku}, *item);
    if (m_arguments.mode.isEdit())
        item->markModified();
    // Undoes in reverse order: the links, applied last, are taken back first. Both functions are
    // captured by value, so the closure doesn't depend on these locals.
    const auto undo = [undoItem, undoImports] {
        undoImports();
        if (undoItem)
            undoItem();
    };
    if (!SaveFeedback::save(m_context, inserted, undo, *m_services.toasts))
        return false;

    const bool added = !m_arguments.mode.isEdit();
    m_services.toasts->show(added ? QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Item created"))
                                  : QStringLiteral(QT_TRANSLATE_NOOP("Toast", "Item saved")),
                            QStringLiteral("checkmark.circle.fill"), ToastStyle::Success);
    // Called only after a successful save, so the receiver gets an item that is already stored.
    if (added && m_arguments.onItemCreated)
        m_arguments.onItemCreated(item);
    // The targets come from the form's three sync switches.
    InventoryItemPush::run(item, {m_state.syncToGoogle, m_state.syncToSquare, m_state.syncToShopify},
                           *m_services.syncManager, m_services.integration, m_services.toasts);
    // Comes last, when the callback and the push have been given what they need from the state.
    close();
    return true;
}

void InventoryFormModel::cancel()
{
    close();
}

void InventoryFormModel::close()
{
    // The opener's override replaces m_dismiss rather than adding to it; with neither set, closing
    // does nothing.
    if (m_arguments.onDismissOverride)
        m_arguments.onDismissOverride();
    else if (m_dismiss)
        m_dismiss();
}

void InventoryFormModel::edited()
{
    // Changes nothing itself; it only announces an edit already made to the state.
    Q_EMIT changed();
}
