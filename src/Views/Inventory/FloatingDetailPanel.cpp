/*
 * Builds the page of one item from the item's current values and rebuilds it whole whenever the
 * context reports that item as updated. The constructor sets up the fixed parts, the title bar and
 * the scroll area, and rebuild() then fills them with a new page made by the section methods.
 * Those methods share the small label and row helpers below, and panelField() records the value
 * labels in m_fields so that fieldText() can find them. Edit and close leave through callbacks,
 * while deletion goes through a confirmation first. The item, context and toast manager are held
 * by reference, so they must outlive the panel.
 */
#include "Views/Inventory/FloatingDetailPanel.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Models/QBSubcategory.h"
#include "Platform/LocaleFormatter.h"
#include "Platform/OptionalText.h"
#include "Platform/Store/ModelContext.h"
#include "Theme/AppTheme.h"
#include "Theme/CardStyle.h"
#include "Views/Inventory/ImportSourceBadge.h"
#include "Views/Inventory/InventoryImageCache.h"
#include "Views/Inventory/InventoryListModel.h"
#include "Views/Shared/ColumnScrollArea.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/ElidedLabel.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/ThemedLabel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using OptionalText::orDash;

// Width of the item's picture in pixels; the height follows from the picture's own proportions.
constexpr int kPictureWidth = 100;

// Writes a colour in style sheet form, with red, green and blue from 0 to 255 and the alpha as a
// fraction, so an opaque colour ends in 1. The placeholders carry no L, which keeps a decimal
// point in the alpha whatever the locale.
QString colorRule(const QColor& color)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alphaF());
}

// A text on a tinted rounded background: the category badge, "B/O" and the flag pills.
QLabel* tintedLabel(const QString& text, const QFont& font, const QColor& ink, const QColor& background,
                    QMargins insets, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    // The two colours fill %1 and %2 together, then each further arg() takes the lowest
    // placeholder left. Style sheet padding runs top, right, bottom, left, unlike the QMargins
    // constructor: QMargins(8, 3, 8, 3) becomes "3px 8px 3px 8px".
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; background-color: %2; border-radius: 4px; "
                                        "padding: %3px %4px %5px %6px; }")
                             .arg(colorRule(ink), colorRule(background))
                             .arg(insets.top())
                             .arg(insets.right())
                             .arg(insets.bottom())
                             .arg(insets.left()));
    // Keeps a layout from stretching the label, so the tint stays as wide as the text and its
    // padding.
    label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    return label;
}

// For inks that are plain colours; text in a theme level goes through ThemedLabel instead.
QLabel* coloredLabel(const QString& text, const QFont& font, const QColor& ink, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; }").arg(colorRule(ink)));
    return label;
}

// Puts ready-made widgets side by side without outer margins. The row takes over the parts,
// whatever parent they were made with, and deletes them with itself.
QWidget* detailRow(QWidget* parent, int spacing, const QList<QWidget*>& parts, bool trailingStretch = true)
{
    auto* holder = new QWidget(parent);
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget* part : parts) {
        part->setParent(holder);
        layout->addWidget(part);
    }
    // The stretch packs the parts to the left; without it the row is no wider than its parts ask
    // for, which the flag pills need.
    if (trailingStretch)
        layout->addStretch();
    return holder;
}

// Amounts are written as US dollars; the item has no say in the currency here.
QString money(const Decimal& amount)
{
    return LocaleFormatter::shared().currency(amount, u"USD");
}

}

FloatingDetailPanel::StockBadge FloatingDetailPanel::stockBadge(const QBInventoryItem& item)
{
    // Tested first, so a quantity of -2 gives Backorder even if the item also counts as low. A
    // quantity of 0 is no backorder and depends on isLowStock().
    if (item.quantity() < 0)
        return StockBadge::Backorder;
    if (item.isLowStock())
        return StockBadge::LowStock;
    return StockBadge::None;
}

bool FloatingDetailPanel::showsDanger(const QBInventoryItem& item)
{
    // True exactly when stockBadge() returns something other than None; a change to one condition
    // must be made in both.
    return item.quantity() < 0 || item.isLowStock();
}

// The title bar and scroll area are made once and kept; what depends on the item's values is left
// to rebuild().
FloatingDetailPanel::FloatingDetailPanel(QBInventoryItem& item, ModelContext& context, ToastManager& toasts,
                                         std::function<void()> onClose, std::function<void()> onEdit, QWidget* host)
    : FloatingPanel(kCardSize, 8, std::move(onClose), host)
    , m_item(item)
    , m_context(context)
    , m_toasts(toasts)
    , m_onEdit(std::move(onEdit))
{
    setObjectName(QStringLiteral("floatingDetailPanel"));
    QHBoxLayout* bar = titleBarLayout();
    bar->addWidget(makeDragHandle());
    // Stays empty until rebuild() sets the name, so a renamed item is followed without touching
    // the title bar.
    m_name = new ElidedLabel(titleBar());
    m_name->setFont(AppTheme::subheading());
    ThemedText::apply(m_name, ThemedText::Level::Primary);
    // The stretch gives the name all spare width, which pushes the buttons to the right end.
    bar->addWidget(m_name, 1);
    auto* edit = new IconActionButton(QStringLiteral("pencil"), std::nullopt, AppTheme::accent(), titleBar());
    auto* remove = new IconActionButton(QStringLiteral("trash"), std::nullopt, AppTheme::danger(), titleBar());
    QToolButton* close = makeCloseButton();
    // Escape works by clicking the button, so it ends in requestClose() just as the mouse does.
    close->setShortcut(QKeySequence(Qt::Key_Escape));
    // The list needs one common pointer type, hence the casts. The title bar shows an open hand
    // that its children would inherit, so the buttons set the arrow back.
    for (QToolButton* button : {static_cast<QToolButton*>(edit), static_cast<QToolButton*>(remove), close}) {
        button->setCursor(Qt::ArrowCursor);
        bar->addWidget(button);
    }
    m_edit = edit;
    m_delete = remove;
    m_close = close;
    // onEdit must be callable, whereas onClose may be empty because requestClose() tests it.
    connect(edit, &QToolButton::clicked, this, [this] { m_onEdit(); });
    connect(remove, &QToolButton::clicked, this, &FloatingDetailPanel::askToDelete);
    cardLayout()->addWidget(new Divider(card()));

    m_scroll = new ColumnScrollArea(card());
    // A bar that is always there keeps the page's width the same when a rebuild makes it longer or
    // shorter.
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cardLayout()->addWidget(m_scroll, 1);
    connect(&m_context, &ModelContext::objectsDidChange, this, &FloatingDetailPanel::contextChanged);
    // Comes last because it writes to m_name and m_scroll.
    rebuild();
}

// The page is replaced by rebuild(), so the pointer must not be kept across a change of the item.
QWidget* FloatingDetailPanel::content() const
{
    return m_scroll->widget();
}

// Looks the label up as it was passed to panelField(), translated but not yet in capitals. An
// unknown label gives an empty string.
QString FloatingDetailPanel::fieldText(const QString& label) const
{
    const QLabel* value = m_fields.value(label);
    return value ? value->text() : QString();
}

void FloatingDetailPanel::contextChanged(const ChangeSet& changes)
{
    // Changes to other objects are ignored, which spares a rebuild for each unrelated edit in the
    // context.
    if (changes.updated.contains(m_item.persistentModelID()))
        rebuild();
}

// Makes a complete new page before the old one goes, so nothing has to be updated label by label
// and sections can appear or vanish with the item's data.
void FloatingDetailPanel::rebuild()
{
    m_name->setFullText(m_item.name());
    // The old labels die with the old page below, so their pointers are dropped before the
    // sections enter the new ones.
    m_fields.clear();
    // Has no parent yet; the scroll area takes ownership in setWidget().
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("detailContent"));
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);
    column->addWidget(headerSection());
    column->addWidget(pricingSection());
    // A missing description and an empty one are treated alike: the section is left out.
    if (const auto description = m_item.itemDescription(); description && !description->isEmpty())
        column->addWidget(descriptionSection());
    column->addWidget(flagsSection());
    // Holds the sections at the top when the page is shorter than the scroll area.
    column->addStretch();
    // takeWidget() hands the old page back without deleting it. On the first run there is none,
    // and deleting null does nothing.
    delete m_scroll->takeWidget();
    m_scroll->setWidget(page);
}

// Lays the picture, if there is one, to the left of a column that holds the classification and
// stock above the identifiers.
QWidget* FloatingDetailPanel::headerSection()
{
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("detailHeaderSection"));
    auto* layout = new QHBoxLayout(section);
    layout->setSpacing(12);
    layout->setAlignment(Qt::AlignTop);
    // An item without picture data, or with data the cache returns no image for, gets no picture
    // label, and the text then starts at the left edge.
    if (const auto bytes = m_item.imageData()) {
        if (const auto image = InventoryImageCache::shared().image(*bytes)) {
            auto* picture = new QLabel(section);
            picture->setObjectName(QStringLiteral("detailPicture"));
            // Fitted to the width at most; the decoded image stays in the shared cache.
            picture->setPixmap(QPixmap::fromImage(image->scaledToWidth(kPictureWidth, Qt::SmoothTransformation)));
            picture->setAlignment(Qt::AlignTop);
            layout->addWidget(picture, 0, Qt::AlignTop);
        }
    }
    auto* text = new QWidget(section);
    auto* textColumn = new QVBoxLayout(text);
    textColumn->setContentsMargins(0, 0, 0, 0);
    textColumn->setSpacing(8);

    auto* classification = new QWidget(text);
    auto* classColumn = new QVBoxLayout(classification);
    classColumn->setContentsMargins(0, 0, 0, 0);
    classColumn->setSpacing(4);
    // Category and subcategory are tested separately, so either can be shown without the other.
    if (const QBCategory* category = m_item.category()) {
        QLabel* badge = tintedLabel(category->name(), AppTheme::captionAdaptive(), AppTheme::accent(),
                                    AppTheme::withOpacity(QColor(0xF5, 0x9E, 0x0B), 0.15), QMargins(8, 3, 8, 3), classification);
        badge->setObjectName(QStringLiteral("detailCategory"));
        classColumn->addWidget(badge);
    }
    if (const QBSubcategory* subcategory = m_item.subcategory()) {
        QLabel* line = ThemedLabel::make(subcategory->name(), AppTheme::captionAdaptive(), ThemedText::Level::Tertiary,
                                         classification);
        line->setObjectName(QStringLiteral("detailSubcategory"));
        classColumn->addWidget(line);
    }
    classColumn->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(classification, 0, Qt::AlignTop);
    top->addStretch();
    top->addWidget(stockColumn(), 0, Qt::AlignTop);
    textColumn->addLayout(top);
    // Two columns put SKU and Internal SKU in the first row, Barcode and Type in the second. The
    // last value of an entry asks for the monospaced font, used here for the codes.
    textColumn->addWidget(fieldGrid({{tr("SKU"), m_item.sku(), true},
                                     {tr("Internal SKU"), orDash(m_item.internalSku()), true},
                                     {tr("Barcode"), orDash(m_item.barcode()), true},
                                     {tr("Type"), orDash(m_item.type()), false}},
                                    2));
    // Gives the text all the width that the picture leaves.
    layout->addWidget(text, 1);
    CardStyle::apply(section);
    return section;
}

// Stacks the quantity over at most one badge, both aligned to the right edge of the header.
QWidget* FloatingDetailPanel::stockColumn()
{
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    const QString text = tr("Qty: %1").arg(m_item.formattedQuantity());
    const QFont font = AppTheme::fontOfSize(22, QFont::Bold, true);
    // Uses the same test as the "danger" property below, so the colour and the property agree.
    QLabel* quantity = showsDanger(m_item) ? coloredLabel(text, font, AppTheme::danger(), column)
                                           : ThemedLabel::make(text, font, ThemedText::Level::Primary, column);
    quantity->setObjectName(QStringLiteral("detailQuantity"));
    quantity->setProperty("danger", showsDanger(m_item));
    layout->addWidget(quantity, 0, Qt::AlignRight);
    // The backorder and low-stock rows share one object name, since no more than one of them
    // exists at a time.
    switch (stockBadge(m_item)) {
    case StockBadge::Backorder: {
        QLabel* badge = tintedLabel(tr("B/O"), AppTheme::fontOfSize(10, QFont::Bold), Qt::white, AppTheme::danger(),
                                    QMargins(5, 2, 5, 2), column);
        QWidget* line = detailRow(column, 4, {badge, coloredLabel(tr("Backordered"), AppTheme::captionAdaptive(),
                                                            AppTheme::danger(), column)});
        line->setObjectName(QStringLiteral("detailStockBadge"));
        layout->addWidget(line, 0, Qt::AlignRight);
        break;
    }
    case StockBadge::LowStock: {
        // The symbol is as high as the caption font, so it keeps pace with the text beside it.
        const int size = QFontMetrics(AppTheme::captionAdaptive()).height();
        QWidget* line = detailRow(column, 4,
                            {ThemedLabel::symbol(QStringLiteral("exclamationmark.triangle.fill"), AppTheme::danger(),
                                                 size, column),
                             coloredLabel(tr("Low Stock"), AppTheme::captionAdaptive(), AppTheme::danger(), column)});
        line->setObjectName(QStringLiteral("detailStockBadge"));
        layout->addWidget(line, 0, Qt::AlignRight);
        break;
    }
    case StockBadge::None:
        break;
    }
    return column;
}

QWidget* FloatingDetailPanel::pricingSection()
{
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("detailPricingSection"));
    auto* layout = new QVBoxLayout(section);
    layout->setSpacing(8);
    layout->addWidget(sectionTitle(tr("Pricing & Stock")));
    const LocaleFormatter& format = LocaleFormatter::shared();
    // A missing sale price shows as "-", while a price of zero is still formatted as an amount.
    const std::optional<Decimal> sale = m_item.salePrice();
    // Three columns put the money values in the first row and the reorder values with the location
    // in the second.
    layout->addWidget(fieldGrid({{tr("Unit Cost"), money(m_item.unitCost()), true},
                                 {tr("Sale Price"), sale ? money(*sale) : QStringLiteral("-"), true},
                                 {tr("Total Value"), money(m_item.totalValue()), true},
                                 {tr("Reorder Point"), format.integer(m_item.reorderPoint()), true},
                                 {tr("Reorder Qty"), format.integer(m_item.reorderQuantity()), true},
                                 {tr("Location"), orDash(m_item.location()), false}},
                                3));
    CardStyle::apply(section);
    return section;
}

QWidget* FloatingDetailPanel::descriptionSection()
{
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("detailDescriptionSection"));
    auto* layout = new QVBoxLayout(section);
    layout->setSpacing(8);
    layout->addWidget(sectionTitle(tr("Description")));
    // rebuild() calls this only for an item with a description; value_or() covers the optional
    // without a second test.
    QLabel* text = ThemedLabel::make(m_item.itemDescription().value_or(QString()), font(), ThemedText::Level::Secondary,
                                     section);
    text->setWordWrap(true);
    layout->addWidget(text);
    CardStyle::apply(section);
    return section;
}

QWidget* FloatingDetailPanel::flagsSection()
{
    auto* section = new QWidget;
    section->setObjectName(QStringLiteral("detailFlagsSection"));
    auto* layout = new QVBoxLayout(section);
    layout->setSpacing(8);
    layout->addWidget(sectionTitle(tr("Tracking")));
    // One row per flag: text, symbol name and the item's current state. Square and Shopify are
    // names and not marked for translation; tr() returns a text as it stands when it has no
    // translation.
    const struct {
        const char* text;
        const char* symbol;
        bool active;
    } pills[] = {
        {QT_TR_NOOP("Serialized"), "number", m_item.isSerialized()},
        {QT_TR_NOOP("Wholesale"), "cart.fill", m_item.isWholesale()},
        {"Square", "arrow.triangle.2.circlepath", m_item.syncToSquare()},
        {"Shopify", "cart", m_item.syncToShopify()},
        {QT_TR_NOOP("Sheets"), "tablecells", m_item.syncToGoogle()},
    };
    QList<QWidget*> parts;
    for (const auto& pill : pills) {
        // Inactive flags are not left out; they stay in the row in muted colours, so a flag keeps
        // its place.
        const QColor ink = pill.active ? AppTheme::accent() : AppTheme::textTertiary().resolved(*this);
        const QColor wash = pill.active ? AppTheme::withOpacity(AppTheme::accent(), 0.15) : AppTheme::surfaceElevated().resolved(*this);
        QLabel* icon = ThemedLabel::symbol(QString::fromLatin1(pill.symbol), ink, 9, section);
        QLabel* text = coloredLabel(tr(pill.text), AppTheme::fontOfSize(10, QFont::Medium), ink, section);
        // No trailing stretch, so the pill's background ends right after its text.
        QWidget* body = detailRow(section, 4, {icon, text}, false);
        body->setObjectName(QStringLiteral("flagPill"));
        body->setProperty("active", pill.active);
        // Makes the plain widget draw the background given in its style sheet.
        body->setAttribute(Qt::WA_StyledBackground);
        // The rule names the pill itself, which keeps the background and rounding off the icon and
        // text inside it.
        body->setStyleSheet(QStringLiteral("#flagPill { background-color: %1; border-radius: 4px; }").arg(colorRule(wash)));
        // Replaces the zero margins set by detailRow(), so the tint reaches past the text.
        body->layout()->setContentsMargins(6, 3, 6, 3);
        parts.append(body);
    }
    layout->addWidget(detailRow(section, 8, parts));
    // The row appears if either source applies and carries both badges if both do.
    if (m_item.isSquareImport() || m_item.isShopifyImport()) {
        QList<QWidget*> imported{ThemedLabel::make(tr("Imported from:"), AppTheme::captionAdaptive(),
                                                   ThemedText::Level::Tertiary, section)};
        if (m_item.isSquareImport())
            imported.append(new ImportSourceBadge(ImportSource::Square, section));
        if (m_item.isShopifyImport())
            imported.append(new ImportSourceBadge(ImportSource::Shopify, section));
        QWidget* line = detailRow(section, 8, imported);
        line->setObjectName(QStringLiteral("detailImportRow"));
        layout->addWidget(line);
    }
    CardStyle::apply(section);
    return section;
}

QLabel* FloatingDetailPanel::sectionTitle(const QString& title)
{
    // Made without a parent; the section's layout adopts the label when it is added. The capitals
    // are applied after translation.
    return ThemedLabel::make(title.toUpper(), AppTheme::label(), ThemedText::Level::Secondary, nullptr);
}

QWidget* FloatingDetailPanel::panelField(const QString& label, const QString& value, bool mono)
{
    auto* field = new QWidget;
    auto* layout = new QVBoxLayout(field);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(2);
    layout->addWidget(ThemedLabel::make(label.toUpper(), AppTheme::caption2Adaptive(), ThemedText::Level::Tertiary, field));
    QLabel* shown = ThemedLabel::make(value, mono ? AppTheme::monoCaptionAdaptive() : AppTheme::captionAdaptive(),
                                      ThemedText::Level::Primary, field);
    // Lets the user select a value with the mouse, for instance to copy a SKU.
    shown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(shown);
    // Keyed by the label before it is put in capitals. A label must be unique on the page, since a
    // second one would replace the first entry.
    m_fields.insert(label, shown);
    return field;
}

// Fills the grid row by row, left to right, in the order of the list; columns must be at least 1.
QWidget* FloatingDetailPanel::fieldGrid(const QList<std::tuple<QString, QString, bool>>& fields, int columns)
{
    auto* grid = new QWidget;
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setVerticalSpacing(4);
    for (int column = 0; column < columns; ++column) {
        // Equal stretch shares the width evenly, so values line up in columns whatever their
        // length allows.
        layout->setColumnStretch(column, 1);
        layout->setColumnMinimumWidth(column, 10);
    }
    for (qsizetype at = 0; at < fields.size(); ++at) {
        const auto& [label, value, mono] = fields[at];
        // Division gives the row and the remainder the column: with 3 columns, entry 4 goes to row
        // 1, column 1, both counted from 0.
        layout->addWidget(panelField(label, value, mono), int(at / columns), int(at % columns), Qt::AlignCenter);
    }
    return grid;
}

void FloatingDetailPanel::askToDelete()
{
    // m_deleteAlert is a guarded pointer, so deleteAlert() returns null once the message box is
    // destroyed.
    m_deleteAlert = ConfirmationAlert::open(this, tr("Delete Item"), InventoryListModel::deleteItemMessage(m_item.name()),
                                            tr("Delete"), [this](bool confirmed) {
                                                // Cancelling leaves the item and the panel as they
                                                // are.
                                                if (!confirmed)
                                                    return;
                                                InventoryListModel::softDelete(m_context, m_item, m_toasts);
                                                // Called last, because the owner's callback may
                                                // destroy the panel; nothing may use its members
                                                // afterwards.
                                                requestClose();
                                            });
}
