#include "Views/Production/ProductionOrderCard.h"

#include "Models/QBInventoryItem.h"
#include "Models/QBProductionOrder.h"
#include "Models/QBProductionOrderItem.h"
#include "Models/QBProgressTag.h"
#include "Platform/Clock.h"
#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Theme/StyleProperty.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Production/OrderStatusBadge.h"
#include "Views/Production/ProductionOrderListModel.h"
#include "Views/Shared/ElidedLabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kCardInset = 12;
constexpr int kCardCornerRadius = 8;
constexpr int kMenuSize = 36;
constexpr int kMenuIconSize = 20;

QLabel* textLabel(const QFont& font, ThemedText::Level level, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFont(font);
    label->setTextFormat(Qt::PlainText);
    ThemedText::apply(label, level);
    return label;
}

}

ProductionOrderCard::ProductionOrderCard(std::function<void(QBProductionOrder*)> onEdit,
                                         std::function<void(QBProductionOrder*)> onDelete, QWidget* parent)
    : QFrame(parent)
    , m_onEdit(std::move(onEdit))
    , m_onDelete(std::move(onDelete))
{
    setObjectName(QStringLiteral("productionOrderCard"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kHeight);

    m_number = textLabel(AppTheme::monoBody(), ThemedText::Level::Primary, this);
    m_badge = new OrderStatusBadge(QString(), nullptr, this);
    auto* title = new QHBoxLayout;
    title->setSpacing(8);
    title->addWidget(m_number);
    title->addWidget(m_badge);
    title->addStretch(1);

    m_kindIcon = new QLabel(this);
    m_kind = textLabel(AppTheme::captionAdaptive(), ThemedText::Level::Secondary, this);
    auto* kind = new QHBoxLayout;
    kind->setSpacing(4);
    kind->addWidget(m_kindIcon);
    kind->addWidget(m_kind);
    kind->addStretch(1);

    m_items = new ElidedLabel(this);
    m_items->setFont(AppTheme::caption2Adaptive());
    ThemedText::apply(m_items, ThemedText::Level::Tertiary);

    auto* left = new QVBoxLayout;
    left->setSpacing(4);
    left->addLayout(title);
    left->addLayout(kind);
    left->addWidget(m_items);

    m_due = textLabel(AppTheme::captionAdaptive(), ThemedText::Level::Secondary, this);
    m_count = textLabel(AppTheme::monoCaptionAdaptive(), ThemedText::Level::Tertiary, this);
    m_submitted = textLabel(AppTheme::caption2Adaptive(), ThemedText::Level::Tertiary, this);
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    for (QLabel* label : {m_due, m_count, m_submitted})
        right->addWidget(label, 0, Qt::AlignRight);

    m_menuButton = new QToolButton(this);
    m_menuButton->setAutoRaise(true);
    m_menuButton->setFixedSize(kMenuSize, kMenuSize);
    m_menuButton->setIconSize(QSize(kMenuIconSize, kMenuIconSize));
    m_menuButton->setIcon(SymbolImage::icon(QStringLiteral("ellipsis.circle.fill"), AppTheme::textSecondary().current()));
    m_menuButton->setPopupMode(QToolButton::InstantPopup);
    m_menuButton->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
    m_menuButton->setAccessibleName(tr("Actions"));
    m_menu = new QMenu(m_menuButton);
    connect(m_menu->addAction(SymbolImage::icon(QStringLiteral("pencil"), AppTheme::textSecondary().current()),
                              tr("Edit Order")),
            &QAction::triggered, this, [this] {
                if (m_order)
                    m_onEdit(m_order);
            });
    m_menu->addSeparator();
    connect(m_menu->addAction(SymbolImage::icon(QStringLiteral("trash"), AppTheme::danger()), tr("Delete Order")),
            &QAction::triggered, this, [this] {
                if (m_order)
                    m_onDelete(m_order);
            });
    m_menuButton->setMenu(m_menu);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kCardInset, kCardInset, kCardInset, kCardInset);
    row->setSpacing(12);
    row->addLayout(left, 1);
    row->addLayout(right);
    row->addWidget(m_menuButton, 0, Qt::AlignVCenter);
}

bool ProductionOrderCard::isOverdue(const QBProductionOrder& order, const QDateTime& now)
{
    const auto due = order.dateDue();
    return !order.isTBD() && due && *due < now && !ProductionOrderListModel::isClosedStatus(order.statusRaw());
}

QBProgressTag* ProductionOrderCard::statusTag(const QBProductionOrder& order,
                                              const QList<QBProgressTag*>& progressTags)
{
    const QString status = order.statusRaw();
    for (QBProgressTag* tag : progressTags) {
        if (tag->name() == status)
            return tag;
    }
    return nullptr;
}

QString ProductionOrderCard::itemCountText(qint64 count)
{
    const QString number = LocaleFormatter::shared().integer(count);
    return count == 1 ? tr("%1 item").arg(number) : tr("%1 items").arg(number);
}

QStringList ProductionOrderCard::itemNames(const QBProductionOrder& order)
{
    QStringList names;
    for (const QBProductionOrderItem* line : order.items()) {
        if (line->syncStatus() == SyncStatus::Deleted)
            continue;
        if (const QBInventoryItem* item = line->inventoryItem())
            names.append(item->name());
    }
    return names;
}

void ProductionOrderCard::setOrder(QBProductionOrder* order, const QList<QBProgressTag*>& progressTags)
{
    m_order = order;
    if (!order)
        return;
    m_number->setText(order->orderNumber());
    m_badge->setStatus(order->statusRaw(), statusTag(*order, progressTags));

    const bool forCustomer = order->orderType() == ProductionOrderType::Customer;
    const QString customer = order->displayCustomer();
    m_kind->setText(!forCustomer ? tr("Stock Order") : customer.isEmpty() ? tr("No Customer") : customer);
    const int iconSize = QFontMetrics(AppTheme::captionAdaptive()).height();
    m_kindIcon->setPixmap(SymbolImage::pixmap(forCustomer ? QStringLiteral("person") : QStringLiteral("archivebox"),
                                              AppTheme::textSecondary().current(), iconSize, devicePixelRatioF()));

    const QStringList names = itemNames(*order);
    m_items->setFullText(names.join(QStringLiteral(", ")));
    m_items->setVisible(!names.isEmpty());

    const auto due = order->dateDue();
    m_due->setStyleSheet(QString());
    if (order->isTBD()) {
        m_due->setText(tr("Due: TBD"));
        ThemedText::apply(m_due, ThemedText::Level::Tertiary);
    } else if (due) {
        m_due->setText(tr("Due: %1").arg(LocaleFormatter::shared().abbreviatedDate(*due)));
        ThemedText::apply(m_due, ThemedText::Level::Secondary);
        if (isOverdue(*order, Clock::now()))
            m_due->setStyleSheet(QStringLiteral("color: %1;").arg(StyleProperty::colorText(AppTheme::danger())));
    }
    m_due->setVisible(order->isTBD() || due);

    m_count->setText(itemCountText(order->itemCount()));
    m_submitted->setText(LocaleFormatter::shared().abbreviatedDate(order->dateSubmitted()));
    setAccessibleName(order->orderNumber());
}

void ProductionOrderCard::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && m_order && rect().contains(event->position().toPoint()))
        m_onEdit(m_order);
}

void ProductionOrderCard::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), kCardCornerRadius, kCardCornerRadius);
    painter.fillPath(shape, AppTheme::surface().resolved(*this));
    painter.end();
    QFrame::paintEvent(event);
}
