#include "Views/Inventory/QuickAddFoundCard.h"

#include "Models/QBCategory.h"
#include "Models/QBInventoryItem.h"
#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Inventory/QuickAddCardFrame.h"
#include "Views/Inventory/QuickInventoryAddModel.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/ThemedLabel.h"
#include "Views/Shared/WholeNumberField.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kFoundSymbolSize = 18;
constexpr int kLocationSymbolSize = 12;
constexpr int kAmountWidth = 60;

QLabel* plainLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QPushButton* symbolButton(const QString& symbol, const QColor& color, const QString& accessibleName, QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setIcon(SymbolImage::icon(symbol, color));
    button->setIconSize(QSize(22, 22));
    button->setFlat(true);
    button->setAutoDefault(false);
    button->setAccessibleName(accessibleName);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}

QuickAddFoundCard::QuickAddFoundCard(QuickInventoryAddModel& model, QWidget* parent)
    : QFrame(parent)
    , m_model(model)
    , m_name(plainLabel(this))
    , m_sku(plainLabel(this))
    , m_category(plainLabel(this))
    , m_locationRow(new QWidget(this))
    , m_location(plainLabel(m_locationRow))
    , m_locationSymbol(new QLabel(m_locationRow))
    , m_quantity(plainLabel(this))
    , m_amount(new WholeNumberField(this))
    , m_lower(symbolButton(QStringLiteral("minus.circle.fill"), AppTheme::textSecondary().resolved(*this),
                           tr("Decrease"), this))
    , m_raise(symbolButton(QStringLiteral("plus.circle.fill"), AppTheme::accent(), tr("Increase"), this))
    , m_action(new QPushButton(this))
{
    setObjectName(QStringLiteral("quickAddFoundCard"));
    const QColor success = AppTheme::success();
    auto* header = new QHBoxLayout;
    header->addWidget(ThemedLabel::symbol(QStringLiteral("checkmark.circle.fill"), success, kFoundSymbolSize, this));
    auto* title = new QLabel(tr("Item Found"), this);
    title->setFont(AppTheme::font(AppTheme::TextStyle::Headline, QFont::DemiBold));
    title->setStyleSheet(QStringLiteral("color: %1;").arg(StyleProperty::colorText(success)));
    header->addWidget(title);
    header->addStretch(1);

    m_action->setObjectName(QStringLiteral("quickAddAdjust"));
    m_action->setAutoDefault(false);
    m_action->setMinimumHeight(36);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(12);
    layout->addLayout(header);
    layout->addWidget(new Divider(this));
    layout->addWidget(buildItemRow());
    layout->addWidget(new Divider(this));
    layout->addWidget(buildAmountRow());
    layout->addWidget(m_action);
    QuickAddCardFrame::apply(this, success);

    refreshThemedSymbols();

    connect(m_lower, &QPushButton::clicked, &m_model, &QuickInventoryAddModel::lowerAdjustQuantity);
    connect(m_raise, &QPushButton::clicked, &m_model, &QuickInventoryAddModel::raiseAdjustQuantity);
    connect(m_amount, &WholeNumberField::valueEdited, &m_model, &QuickInventoryAddModel::setAdjustQuantity);
    connect(m_action, &QPushButton::clicked, this, [this] { m_model.addToExisting(m_model.matchedItem()); });
}

QWidget* QuickAddFoundCard::buildItemRow()
{
    auto* row = new QWidget(this);
    m_name->setFont(AppTheme::font(AppTheme::TextStyle::Headline, QFont::DemiBold));
    m_name->setWordWrap(true);
    m_sku->setFont(AppTheme::monoCaption());
    ThemedText::apply(m_sku, ThemedText::Level::Secondary);
    m_category->setFont(AppTheme::font(AppTheme::TextStyle::Caption));
    QColor badge = AppTheme::accent();
    badge.setAlphaF(0.15f);
    m_category->setStyleSheet(QStringLiteral("color: %1; background-color: %2; border-radius: 4px; padding: 1px 6px;")
                                  .arg(StyleProperty::colorText(AppTheme::accent()), StyleProperty::colorText(badge)));
    auto* skuRow = new QHBoxLayout;
    skuRow->addWidget(m_sku);
    skuRow->addWidget(m_category);
    skuRow->addStretch(1);

    m_location->setFont(AppTheme::font(AppTheme::TextStyle::Caption2));
    ThemedText::apply(m_location, ThemedText::Level::Tertiary);
    auto* locationLayout = new QHBoxLayout(m_locationRow);
    locationLayout->setContentsMargins(0, 0, 0, 0);
    locationLayout->setSpacing(4);
    locationLayout->addWidget(m_locationSymbol);
    locationLayout->addWidget(m_location);
    locationLayout->addStretch(1);

    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addWidget(m_name);
    left->addLayout(skuRow);
    left->addWidget(m_locationRow);

    auto* currentTitle = new QLabel(tr("Current Qty"), row);
    currentTitle->setFont(AppTheme::font(AppTheme::TextStyle::Caption));
    ThemedText::apply(currentTitle, ThemedText::Level::Tertiary);
    currentTitle->setAlignment(Qt::AlignRight);
    m_quantity->setObjectName(QStringLiteral("quickAddCurrentQty"));
    m_quantity->setFont(AppTheme::font(AppTheme::TextStyle::Title2, QFont::Bold, true));
    m_quantity->setAlignment(Qt::AlignRight);
    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    right->addWidget(currentTitle);
    right->addWidget(m_quantity);
    right->addStretch(1);

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    return row;
}

QWidget* QuickAddFoundCard::buildAmountRow()
{
    auto* row = new QWidget(this);
    auto* label = new QLabel(tr("Adjust Quantity:"), row);
    ThemedText::apply(label, ThemedText::Level::Secondary);
    m_amount->setObjectName(QStringLiteral("quickAddAmount"));
    m_amount->setPlaceholderText(QStringLiteral("0"));
    m_amount->setFixedWidth(kAmountWidth);
    m_amount->setAlignment(Qt::AlignCenter);
    m_amount->setFont(AppTheme::font(AppTheme::TextStyle::Body, QFont::Bold, true));
    m_lower->setObjectName(QStringLiteral("quickAddLower"));
    m_raise->setObjectName(QStringLiteral("quickAddRaise"));

    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addStretch(1);
    layout->addWidget(m_lower);
    layout->addWidget(m_amount);
    layout->addWidget(m_raise);
    return row;
}

void QuickAddFoundCard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        refreshThemedSymbols();
    QFrame::changeEvent(event);
}

// The symbols in text colours follow the appearance like the texts do.
void QuickAddFoundCard::refreshThemedSymbols()
{
    m_lower->setIcon(SymbolImage::icon(QStringLiteral("minus.circle.fill"), AppTheme::textSecondary().resolved(*this)));
    m_locationSymbol->setPixmap(SymbolImage::pixmap(QStringLiteral("mappin"), AppTheme::textTertiary().resolved(*this),
                                                    kLocationSymbolSize, devicePixelRatioF()));
}

void QuickAddFoundCard::refresh()
{
    const QBInventoryItem* item = m_model.matchedItem();
    if (!item)
        return;
    m_name->setText(item->name());
    m_sku->setText(item->sku());
    const QBCategory* category = item->category();
    m_category->setVisible(category != nullptr);
    m_category->setText(category ? category->name() : QString());
    const std::optional<QString> location = item->location();
    m_locationRow->setVisible(location && !location->isEmpty());
    m_location->setText(location.value_or(QString()));
    m_quantity->setText(QString::number(item->quantity()));
    if (item->isLowStock()) {
        m_quantity->setStyleSheet(QStringLiteral("color: %1;").arg(StyleProperty::colorText(AppTheme::danger())));
    } else {
        m_quantity->setStyleSheet(QString());
        ThemedText::apply(m_quantity, ThemedText::Level::Primary);
    }

    m_amount->setValue(m_model.adjustQuantity());
    m_lower->setEnabled(m_model.canLowerAdjustQuantity());
    m_raise->setEnabled(m_model.canRaiseAdjustQuantity());
    const bool removal = m_model.isRemoval();
    m_action->setText(m_model.adjustButtonTitle());
    if (m_styledAsRemoval != removal) {
        m_styledAsRemoval = removal;
        if (removal)
            ProminentButtonStyle::apply(m_action, AppTheme::danger(), "minus.circle.fill");
        else
            ProminentButtonStyle::apply(m_action, "plus.circle.fill");
    }
    m_action->setEnabled(m_model.canAdjust(*item));
}
