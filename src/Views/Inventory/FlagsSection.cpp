/*
 * Draws the sync, link and tracking switches of the item form and the groups that open beneath
 * some of them. The constructor builds every widget once; from then on refresh() shows, hides and
 * fills them from the model's state, whenever the model or the provider settings change. User
 * input goes the other way, either straight into a state field followed by edited(), or through a
 * setter of the model. Since refresh() writes to the same widgets, it blocks the check boxes'
 * signals, while the search fields and pickers are heard only through signals of user actions.
 */
#include "Views/Inventory/FlagsSection.h"

#include "Models/QBInventoryItem.h"
#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Inventory/FormSectionRows.h"
#include "Views/Inventory/InventoryFormModel.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/RecordPicker.h"
#include "Views/Shared/ThemedLabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kLinkIconSize = 14;
constexpr int kGroupIndent = 16;

// The SKU tells items of the same name apart: "Mug" with SKU "M-1" reads "Mug (M-1)".
QString entryText(const QBInventoryItem& item)
{
    return item.name() + QStringLiteral(" (") + item.sku() + u')';
}

RecordPicker::Entries itemEntries(const QList<QBInventoryItem*>& items, const QString& none)
{
    // "None" comes first and carries the value of a null pointer, the same value refresh() passes
    // when no item is chosen, so it can be matched as the current entry.
    RecordPicker::Entries entries{{none, RecordPicker::valueOf(nullptr)}};
    for (const QBInventoryItem* item : items)
        entries.append({entryText(*item), RecordPicker::valueOf(item)});
    return entries;
}

QLabel* iconLabel(QWidget* parent)
{
    auto* icon = new QLabel(parent);
    icon->setPixmap(SymbolImage::icon(QStringLiteral("link.circle.fill"), AppTheme::accent())
                        .pixmap(kLinkIconSize, kLinkIconSize));
    return icon;
}

}

// The initializers call toggle(), importNote() and chooser() while the object is still being
// built. That works because these helpers use only the widget base, as parent, and no member of
// this class; one that read a member declared later would find it uninitialized.
FlagsSection::FlagsSection(InventoryFormModel& model, QWidget* parent)
    : QGroupBox(tr("Tracking"), parent)
    , m_model(model)
    , m_syncToSquare(toggle(tr("Sync to Square"), "syncToSquare"))
    , m_squareNote(importNote(
          tr("Auto-linked to its Square catalog entry. Disabling sync may cause duplicates on next import."),
          "squareNote"))
    , m_linkToSquare(toggle(tr("Link to Square Item"), "linkToSquare"))
    , m_squareImport(chooser(tr("Search Square items..."), tr("Square Item"), "squareImport"))
    , m_syncToGoogle(toggle(tr("Sync to Google Sheets"), "syncToGoogle"))
    , m_syncToShopify(toggle(tr("Sync to Shopify"), "syncToShopify"))
    , m_shopifyNote(importNote(
          tr("Auto-linked to its Shopify product. Disabling sync may cause duplicates on next import."), "shopifyNote"))
    , m_linkToShopify(toggle(tr("Link to Shopify Item"), "linkToShopify"))
    , m_shopifyImport(chooser(tr("Search Shopify items..."), tr("Shopify Item"), "shopifyImport"))
    , m_isSerialized(toggle(tr("Track Serial Numbers"), "isSerialized"))
    , m_isManufactured(toggle(tr("Manufactured In-House"), "isManufactured"))
    , m_isWholesale(toggle(tr("Wholesale Item"), "isWholesale"))
{
    setObjectName(QStringLiteral("flagsSection"));
    // locationRow() returns the row and also sets the label member passed to it, so both are ready
    // for refresh().
    m_shopifyLocationRow = locationRow(tr("Shopify Location"), m_shopifyLocation, "shopifyLocation");
    m_squareLocationRow = locationRow(tr("Square Location"), m_squareLocation, "squareLocation");
    // Creates the "No Retail Item" switch, the retail chooser and the info labels, so it has to
    // run before the connections below and before refresh(), which use them.
    m_wholesaleGroup = wholesaleGroup();
    // Moves the switch and the chooser's widgets into a group and fills in the chooser's details
    // pointer, which refresh() needs.
    m_squareGroup = linkGroup(m_linkToSquare, m_squareImport);
    m_shopifyGroup = linkGroup(m_linkToShopify, m_shopifyImport);

    // A note lies in a row with its link icon; the row is what shows and hides.
    const auto noteRow = [](QLabel* note) { return note->property("noteRow").value<QWidget*>(); };
    auto* layout = new QVBoxLayout(this);
    // The order of this list is the order on screen. The casts give the entries one common type,
    // which the braced list needs.
    for (QWidget* row : {static_cast<QWidget*>(m_syncToSquare), noteRow(m_squareNote), m_squareGroup,
                         static_cast<QWidget*>(m_syncToGoogle), static_cast<QWidget*>(m_syncToShopify),
                         noteRow(m_shopifyNote), m_shopifyGroup, m_shopifyLocationRow, m_squareLocationRow})
        layout->addWidget(row);
    layout->addWidget(new Divider(this));
    for (QWidget* row : {static_cast<QWidget*>(m_isSerialized), static_cast<QWidget*>(m_isManufactured),
                         static_cast<QWidget*>(m_isWholesale), m_wholesaleGroup})
        layout->addWidget(row);

    // Serves the flags that are plain state fields: the pointer to member says which one to write,
    // and edited() then tells the model, which can't notice a direct write by itself.
    const auto flag = [this](QCheckBox* box, bool InventoryFormState::*field) {
        connect(box, &QCheckBox::toggled, this, [this, field](bool on) {
            m_model.state().*field = on;
            m_model.edited();
        });
    };
    flag(m_syncToSquare, &InventoryFormState::syncToSquare);
    flag(m_syncToGoogle, &InventoryFormState::syncToGoogle);
    flag(m_syncToShopify, &InventoryFormState::syncToShopify);
    flag(m_isSerialized, &InventoryFormState::isSerialized);
    flag(m_isManufactured, &InventoryFormState::isManufactured);
    // These four have a setter in the model, so the handlers write no state field here.
    connect(m_linkToSquare, &QCheckBox::toggled, &m_model, &InventoryFormModel::setLinkToSquare);
    connect(m_linkToShopify, &QCheckBox::toggled, &m_model, &InventoryFormModel::setLinkToShopify);
    connect(m_isWholesale, &QCheckBox::toggled, &m_model, &InventoryFormModel::setIsWholesale);
    connect(m_noRetailItem, &QCheckBox::toggled, &m_model, &InventoryFormModel::setNoRetailItem);

    // Listens to textEdited rather than textChanged, so the text that refresh() puts into a search
    // field isn't reported back as an edit.
    const auto search = [this](QLineEdit* field, QString InventoryFormState::*text) {
        connect(field, &QLineEdit::textEdited, this, [this, text](const QString& typed) {
            m_model.state().*text = typed;
            m_model.edited();
        });
    };
    search(m_squareImport.search, &InventoryFormState::squareImportSearch);
    search(m_shopifyImport.search, &InventoryFormState::shopifyImportSearch);
    search(m_retailItem.search, &InventoryFormState::wholesaleSearch);
    // The choice is read from the picker at the time of the pick. Being on activated, the handler
    // stays quiet when refresh() syncs the entries.
    connect(m_squareImport.picker, &QComboBox::activated, this, [this] {
        m_model.state().selectedSquareImport = RecordPicker::chosen<QBInventoryItem>(m_squareImport.picker);
        m_model.edited();
    });
    connect(m_shopifyImport.picker, &QComboBox::activated, this, [this] {
        m_model.state().selectedShopifyImport = RecordPicker::chosen<QBInventoryItem>(m_shopifyImport.picker);
        m_model.edited();
    });
    connect(m_retailItem.picker, &QComboBox::activated, this,
            [this] { m_model.setWholesaleLinkedItem(RecordPicker::chosen<QBInventoryItem>(m_retailItem.picker)); });

    connect(&m_model, &InventoryFormModel::changed, this, &FlagsSection::refresh);
    // A change of provider settings is no edit of this form, so it needs its own way to refresh().
    connect(m_model.services().integrationService, &IntegrationService::providerSettingsChanged, this,
            &FlagsSection::refresh);
    refresh();
}

// Leaves the box unchecked; its real position comes from the state in refresh().
QCheckBox* FlagsSection::toggle(const QString& title, const char* objectName)
{
    auto* box = new QCheckBox(title, this);
    box->setObjectName(QLatin1String(objectName));
    return box;
}

// Returns the label, though it is the row around it that goes into the layout. The label carries
// that row in its "noteRow" property, where the constructor and refresh() pick it up again.
QLabel* FlagsSection::importNote(const QString& text, const char* objectName)
{
    QLabel* note = ThemedLabel::make(QString(), AppTheme::caption2Adaptive(), ThemedText::Level::Tertiary, this);
    note->setObjectName(QLatin1String(objectName));
    note->setWordWrap(true);
    note->setText(text);
    auto* holder = FormSectionRows::row({iconLabel(this), note}, this, 0);
    static_cast<QHBoxLayout*>(holder->layout())->setSpacing(4);
    static_cast<QHBoxLayout*>(holder->layout())->addStretch(1);
    // The row shows and hides with its note.
    note->setProperty("noteRow", QVariant::fromValue(holder));
    return note;
}

// Makes the widgets without placing them: linkGroup() or wholesaleGroup() does that. The details
// pointer stays null until linkGroup() sets it, and in the retail chooser it is never set, so
// refresh() must not use it there. A name of "squareImport" yields "squareImportSearch",
// "squareImportPicker" and "squareImportNote".
FlagsSection::ItemChooser FlagsSection::chooser(const QString& placeholder, const QString& title, const char* name)
{
    ItemChooser chooser{new QLineEdit(this), new QComboBox(this), nullptr, nullptr};
    chooser.search->setObjectName(QLatin1String(name) + QStringLiteral("Search"));
    chooser.search->setPlaceholderText(placeholder);
    chooser.search->setFont(AppTheme::captionAdaptive());
    chooser.picker->setObjectName(QLatin1String(name) + QStringLiteral("Picker"));
    chooser.picker->setAccessibleName(title);
    chooser.picker->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    chooser.note = ThemedLabel::make(QString(), AppTheme::captionAdaptive(), ThemedText::Level::Secondary, this);
    chooser.note->setObjectName(QLatin1String(name) + QStringLiteral("Note"));
    chooser.note->setTextFormat(Qt::PlainText);
    // The title labels the picker's row.
    chooser.search->setProperty("pickerTitle", title);
    return chooser;
}

// The switch sits in the group but outside the details. Turning it off hides only the search,
// picker and note, and the switch itself stays in reach to be turned on again.
QWidget* FlagsSection::linkGroup(QCheckBox* linkToggle, ItemChooser& chooser)
{
    auto* group = new QWidget(this);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(kGroupIndent, 0, 0, 0);
    // The switch was created as a child of the section; as a child of the group it hides along
    // with it.
    linkToggle->setParent(group);
    layout->addWidget(linkToggle);
    auto* details = new QWidget(group);
    chooser.details = details;
    details->setObjectName(linkToggle->objectName() + QStringLiteral("Details"));
    auto* detailsLayout = new QVBoxLayout(details);
    detailsLayout->setContentsMargins(0, 0, 0, 0);
    chooser.search->setParent(details);
    detailsLayout->addWidget(chooser.search);
    detailsLayout->addWidget(FormSectionRows::labelled(chooser.search->property("pickerTitle").toString(),
                                                       chooser.picker, details));
    QWidget* noteRow = FormSectionRows::row({iconLabel(details), chooser.note}, details, 0);
    static_cast<QHBoxLayout*>(noteRow->layout())->addStretch(1);
    // Same property as in importNote(), so that showNote() in refresh() works for both sorts of
    // note.
    chooser.note->setProperty("noteRow", QVariant::fromValue(noteRow));
    detailsLayout->addWidget(noteRow);
    layout->addWidget(details);
    return group;
}

// The label goes out through the reference to a pointer, because the caller needs it later to set
// the text, while the returned row is what shows and hides.
QWidget* FlagsSection::locationRow(const QString& title, QLabel*& value, const char* objectName)
{
    value = ThemedLabel::make(QString(), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Tertiary, this);
    value->setObjectName(QLatin1String(objectName));
    QLabel* label = ThemedLabel::make(title, font(), ThemedText::Level::Secondary, this);
    auto* row = FormSectionRows::row({label, value}, this);
    return row;
}

QWidget* FlagsSection::wholesaleGroup()
{
    auto* group = new QWidget(this);
    auto* layout = new QVBoxLayout(group);
    layout->setContentsMargins(kGroupIndent, 0, 0, 0);
    m_noRetailItem = new QCheckBox(tr("No Retail Item"), group);
    m_noRetailItem->setObjectName(QStringLiteral("noRetailItem"));
    // Uses the common chooser but lays it out here, as this group has no link switch and "No
    // Retail Item" takes effect by disabling the widgets, not by hiding them.
    m_retailItem = chooser(tr("Search items..."), tr("Linked Retail Item"), "retailItem");
    m_retailItem.search->setParent(group);
    layout->addWidget(m_noRetailItem);
    layout->addWidget(m_retailItem.search);
    layout->addWidget(FormSectionRows::labelled(tr("Linked Retail Item"), m_retailItem.picker, group));
    // This chooser's note is put into no layout; left visible, it would lie over the section's top
    // left corner.
    m_retailItem.note->hide();

    m_retailInfo = new QWidget(group);
    m_retailInfo->setObjectName(QStringLiteral("retailInfo"));
    auto* info = new QVBoxLayout(m_retailInfo);
    info->setContentsMargins(0, 4, 0, 0);
    info->addWidget(ThemedLabel::make(tr("Linked Item Info").toUpper(), AppTheme::captionAdaptive(),
                                      ThemedText::Level::Tertiary, m_retailInfo));
    // The figures start out empty and are filled by refreshWholesaleInfo() once an item is linked.
    const auto figure = [this](const char* name) {
        QLabel* label = ThemedLabel::make(QString(), AppTheme::monoCaptionAdaptive(), ThemedText::Level::Secondary,
                                          m_retailInfo);
        label->setObjectName(QLatin1String(name));
        return label;
    };
    m_retailQuantity = figure("retailQuantity");
    m_retailCost = figure("retailCost");
    m_retailReorder = figure("retailReorder");
    auto* stacked = new QWidget(m_retailInfo);
    auto* stackedLayout = new QVBoxLayout(stacked);
    stackedLayout->setContentsMargins(0, 0, 0, 0);
    stackedLayout->addWidget(m_retailQuantity);
    stackedLayout->addWidget(m_retailCost);
    QWidget* figures = FormSectionRows::row({stacked, m_retailReorder}, m_retailInfo, 0);
    // The stretch takes the spare width, so the figures stay together on the left.
    static_cast<QHBoxLayout*>(figures->layout())->addStretch(1);
    info->addWidget(figures);
    QLabel* note = ThemedLabel::make(tr("Note: Quantity and unit cost are linked. Sale price is independent — "
                                        "wholesale items typically have their own pricing."),
                                     AppTheme::caption2Adaptive(), ThemedText::Level::Tertiary, m_retailInfo);
    note->setWordWrap(true);
    info->addWidget(note);
    layout->addWidget(m_retailInfo);
    return group;
}

void FlagsSection::refresh()
{
    const InventoryFormState& state = m_model.state();
    // Null when the form isn't working on an existing item, hence the checks before each use
    // below.
    const QBInventoryItem* edited = m_model.arguments().mode.item();
    const bool squareImport = edited && edited->isSquareImport();
    const bool shopifyImport = edited && edited->isShopifyImport();
    const bool importItem = m_model.isImportItem();
    for (auto [box, on] : {std::pair{m_syncToSquare, state.syncToSquare}, std::pair{m_syncToGoogle, state.syncToGoogle},
                           std::pair{m_syncToShopify, state.syncToShopify}, std::pair{m_linkToSquare, state.linkToSquare},
                           std::pair{m_linkToShopify, state.linkToShopify}, std::pair{m_isSerialized, state.isSerialized},
                           std::pair{m_isManufactured, state.isManufactured}, std::pair{m_isWholesale, state.isWholesale},
                           std::pair{m_noRetailItem, state.noRetailItem}}) {
        // setChecked() emits toggled when the position changes, which would run the handlers above
        // and report a redraw as an edit. The blocker lives for one turn of the loop, so each box
        // is heard again right after it is set.
        const QSignalBlocker block(box);
        box->setChecked(on);
    }
    const auto showNote = [](QLabel* note, bool shown) { note->property("noteRow").value<QWidget*>()->setVisible(shown); };
    // The note needs both: the item came from Square and sync is on. The link group below asks for
    // sync on an item that is no import. So with sync on, an item that is neither kind of import
    // shows the group and not the note.
    showNote(m_squareNote, state.syncToSquare && squareImport);
    showNote(m_shopifyNote, state.syncToShopify && shopifyImport);
    m_squareGroup->setVisible(state.syncToSquare && !importItem);
    m_shopifyGroup->setVisible(state.syncToShopify && !importItem);

    const QString none = tr("None");
    // Both shops take the same steps, so each tuple brings its chooser along with the state and
    // the items to offer. The chooser goes in as a pointer, so that the members themselves are
    // updated and not copies.
    for (auto [chooser, on, chosen, items] :
         {std::tuple{&m_squareImport, state.linkToSquare, state.selectedSquareImport, m_model.availableSquareImports()},
          std::tuple{&m_shopifyImport, state.linkToShopify, state.selectedShopifyImport,
                     m_model.availableShopifyImports()}}) {
        chooser->details->setVisible(on);
        RecordPicker::sync(chooser->picker, itemEntries(items, none), RecordPicker::valueOf(chosen));
        // With nothing chosen the note's row is hidden, so its old text can stay until the next
        // choice.
        showNote(chooser->note, chosen != nullptr);
        if (chosen)
            chooser->note->setText(tr("Will link to: ") + chosen->name());
    }
    FormSectionRows::setText(m_squareImport.search, state.squareImportSearch);
    FormSectionRows::setText(m_shopifyImport.search, state.shopifyImportSearch);

    const std::optional<QString> shopifyLocation = m_model.shopifyLocationName();
    // A location needs a known name and a reason to show it: sync is on, or the item came from
    // that shop. An imported item therefore keeps showing its location after sync is turned off.
    m_shopifyLocationRow->setVisible(shopifyLocation && (state.syncToShopify || shopifyImport));
    m_shopifyLocation->setText(shopifyLocation.value_or(QString()));
    const std::optional<QString> squareLocation = m_model.squareLocationName();
    m_squareLocationRow->setVisible(squareLocation && (state.syncToSquare || squareImport));
    m_squareLocation->setText(squareLocation.value_or(QString()));

    m_wholesaleGroup->setVisible(state.isWholesale);
    // With "No Retail Item" on, search and picker stay in view but can't be used; what they hold
    // is still synced below.
    m_retailItem.search->setEnabled(!state.noRetailItem);
    m_retailItem.picker->setEnabled(!state.noRetailItem);
    FormSectionRows::setText(m_retailItem.search, state.wholesaleSearch);
    RecordPicker::sync(m_retailItem.picker, itemEntries(m_model.filteredLinkableItems(), none),
                       RecordPicker::valueOf(state.wholesaleLinkedItem));
    refreshWholesaleInfo();
}

// Runs at the end of each refresh() and shows the linked retail item's figures. With no item
// linked it hides the block and returns before the pointer is used, leaving the old texts unseen.
void FlagsSection::refreshWholesaleInfo()
{
    const QBInventoryItem* retail = m_model.state().wholesaleLinkedItem;
    m_retailInfo->setVisible(retail != nullptr);
    if (!retail)
        return;
    m_retailQuantity->setText(tr("Qty: ") + retail->formattedQuantity());
    m_retailCost->setText(tr("Cost: ") + LocaleFormatter::shared().currency(retail->unitCost()));
    // A reorder quantity below 1 counts as not set: 5 shows "Reorder: 5", while 0 hides the label,
    // whose text is still written.
    m_retailReorder->setVisible(retail->reorderQuantity() >= 1);
    m_retailReorder->setText(tr("Reorder: ") + QString::number(retail->reorderQuantity()));
}
