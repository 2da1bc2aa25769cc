#include "Views/Inventory/QuickAddNewItemCard.h"

#include "Models/QBCategory.h"
#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Inventory/QuickAddCardFrame.h"
#include "Views/Inventory/QuickInventoryAddModel.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/LineEdits.h"
#include "Views/Shared/WholeNumberField.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kNewItemSymbolSize = 18;
constexpr int kNewItemQuantityWidth = 70;
constexpr int kCostWidth = 90;

QLineEdit* field(const QString& objectName, const QString& placeholder, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    edit->setPlaceholderText(placeholder);
    return edit;
}

void showText(QLineEdit* edit, const QString& text)
{
    if (edit->text() != text)
        edit->setText(text);
}

}

QuickAddNewItemCard::QuickAddNewItemCard(QuickInventoryAddModel& model, QWidget* parent)
    : QFrame(parent)
    , m_model(model)
    , m_title(new QLabel(this))
    , m_name(field(QStringLiteral("quickAddName"), tr("Item Name *"), this))
    , m_sku(field(QStringLiteral("quickAddSku"), tr("SKU *"), this))
    , m_generate(new QPushButton(tr("Generate"), this))
    , m_quantity(new WholeNumberField(this))
    , m_cost(field(QStringLiteral("quickAddCost"), LineEdits::amountPlaceholder(), this))
    , m_category(new QComboBox(this))
    , m_location(field(QStringLiteral("quickAddLocation"), tr("Location"), this))
    , m_create(new QPushButton(tr("Create Item"), this))
{
    setObjectName(QStringLiteral("quickAddNewItemCard"));
    const QColor warning = AppTheme::warning();
    auto* header = new QHBoxLayout;
    auto* symbol = new QLabel(this);
    symbol->setPixmap(SymbolImage::pixmap(QStringLiteral("questionmark.circle.fill"), warning, kNewItemSymbolSize,
                                          devicePixelRatioF()));
    header->addWidget(symbol);
    m_title->setObjectName(QStringLiteral("quickAddNotFoundTitle"));
    m_title->setTextFormat(Qt::PlainText);
    m_title->setWordWrap(true);
    m_title->setFont(AppTheme::font(AppTheme::TextStyle::Headline, QFont::DemiBold));
    m_title->setStyleSheet(QStringLiteral("color: %1;").arg(StyleProperty::colorText(warning)));
    header->addWidget(m_title, 1);

    auto* hint = new QLabel(tr("Quick add a new item with this barcode:"), this);
    hint->setFont(AppTheme::font(AppTheme::TextStyle::Subheadline));
    ThemedText::apply(hint, ThemedText::Level::Secondary);

    m_sku->setFont(AppTheme::monoBody());
    m_generate->setObjectName(QStringLiteral("quickAddGenerate"));
    m_generate->setAutoDefault(false);
    auto* skuRow = new QHBoxLayout;
    skuRow->addWidget(m_sku, 1);
    skuRow->addWidget(m_generate);

    m_category->setObjectName(QStringLiteral("quickAddCategory"));
    auto* categoryRow = new QHBoxLayout;
    categoryRow->addWidget(new QLabel(tr("Category"), this));
    categoryRow->addWidget(m_category, 1);

    m_create->setObjectName(QStringLiteral("quickAddCreate"));
    m_create->setAutoDefault(false);
    m_create->setMinimumHeight(36);
    ProminentButtonStyle::apply(m_create, "plus.circle.fill");

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->addLayout(header);
    layout->addWidget(new Divider(this));
    layout->addWidget(hint);
    layout->addWidget(m_name);
    layout->addLayout(skuRow);
    layout->addWidget(buildAmountsRow());
    layout->addLayout(categoryRow);
    layout->addWidget(m_location);
    layout->addWidget(m_create);
    QuickAddCardFrame::apply(this, warning);

    connect(m_name, &QLineEdit::textEdited, &m_model, &QuickInventoryAddModel::setName);
    connect(m_sku, &QLineEdit::textEdited, &m_model, &QuickInventoryAddModel::setSku);
    connect(m_generate, &QPushButton::clicked, &m_model, &QuickInventoryAddModel::generateSku);
    connect(m_quantity, &WholeNumberField::valueEdited, &m_model, &QuickInventoryAddModel::setQuantity);
    connect(m_cost, &QLineEdit::textEdited, &m_model, &QuickInventoryAddModel::setUnitCostString);
    connect(m_location, &QLineEdit::textEdited, &m_model, &QuickInventoryAddModel::setLocation);
    // Choice 0 is "None"; choice i is the model's category i - 1.
    connect(m_category, &QComboBox::activated, this, [this](int index) {
        const QList<QBCategory*>& categories = m_model.categories();
        m_model.setSelectedCategory(index >= 1 && index <= categories.size() ? categories[index - 1] : nullptr);
    });
    connect(m_create, &QPushButton::clicked, &m_model, &QuickInventoryAddModel::createNewItem);
    reloadCategories();
}

QWidget* QuickAddNewItemCard::buildAmountsRow()
{
    auto* row = new QWidget(this);
    auto* quantityLabel = new QLabel(tr("Qty"), row);
    ThemedText::apply(quantityLabel, ThemedText::Level::Secondary);
    m_quantity->setObjectName(QStringLiteral("quickAddQuantity"));
    m_quantity->setPlaceholderText(QStringLiteral("1"));
    m_quantity->setFixedWidth(kNewItemQuantityWidth);
    m_quantity->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_quantity->setFont(AppTheme::monoBody());
    auto* costLabel = new QLabel(tr("Cost"), row);
    ThemedText::apply(costLabel, ThemedText::Level::Secondary);
    m_cost->setFixedWidth(kCostWidth);
    m_cost->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cost->setFont(AppTheme::monoBody());

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(quantityLabel);
    layout->addWidget(m_quantity);
    layout->addSpacing(16);
    layout->addWidget(costLabel);
    layout->addWidget(m_cost);
    layout->addStretch(1);
    return row;
}

void QuickAddNewItemCard::reloadCategories()
{
    const QSignalBlocker block(m_category);
    m_category->clear();
    m_category->addItem(tr("None"));
    for (const QBCategory* category : m_model.categories())
        m_category->addItem(category->name());
    refresh();
}

void QuickAddNewItemCard::refresh()
{
    m_title->setText(m_model.notFoundTitle());
    showText(m_name, m_model.name());
    showText(m_sku, m_model.sku());
    m_quantity->setValue(m_model.quantity());
    showText(m_cost, m_model.unitCostString());
    showText(m_location, m_model.location());
    const int chosen = int(m_model.categories().indexOf(m_model.selectedCategory())) + 1;
    if (chosen != m_category->currentIndex()) {
        const QSignalBlocker block(m_category);
        m_category->setCurrentIndex(chosen);
    }
    m_create->setEnabled(m_model.canCreate());
}
