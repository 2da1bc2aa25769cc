/*
 * Builds the board column for one status: a tinted header with a count, a thin line, and below it
 * either a "No orders" text or the card list. refresh() asks the model for the rows of this status
 * and updates the count, the visible page and the cards together. The constructor calls it once;
 * nothing here listens to the model, so later changes show only when refresh() is called again.
 */
#include "Views/WorkOrders/WorkOrderColumnView.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/WorkOrders/StatusBadge.h"
#include "Views/WorkOrders/WorkOrderCardList.h"
#include "Views/WorkOrders/WorkOrderListModel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

WorkOrderColumnView::WorkOrderColumnView(WorkOrderStatus status, WorkOrderListModel& model, QWidget* parent)
    : QWidget(parent), m_status(status), m_model(model)
{
    setFixedWidth(kWidth);
    const QColor color = WorkOrderStatuses::color(status);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    auto* icon = new QLabel(this);
    // The icon is as tall as the heading's font, so both scale together.
    const int iconSize = QFontMetrics(AppTheme::subheading()).height();
    icon->setPixmap(SymbolImage::pixmap(WorkOrderStatuses::icon(status), color, iconSize, devicePixelRatioF()));
    auto* title = new QLabel(StatusBadge::localizedName(status), this);
    title->setFont(AppTheme::subheading());
    ThemedText::apply(title, ThemedText::Level::Primary);
    m_count = new QLabel(this);
    m_count->setObjectName(QStringLiteral("columnCount"));
    m_count->setFont(AppTheme::monoCaption());
    QColor tint = color;
    tint.setAlphaF(0.15f);
    // The text colour is written without alpha, while the background uses the form that keeps its
    // 15% opacity.
    m_count->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 4px; padding: 2px 8px;")
                               .arg(color.name(), tint.name(QColor::HexArgb)));
    header->addWidget(icon);
    header->addWidget(title);
    header->addStretch(1);
    header->addWidget(m_count);
    column->addLayout(header);

    auto* divider = new QWidget(this);
    divider->setFixedHeight(1);
    QColor line = color;
    line.setAlphaF(0.5f);
    divider->setStyleSheet(QStringLiteral("background: %1;").arg(line.name(QColor::HexArgb)));
    column->addWidget(divider);

    // Only one of the two pages is visible at a time, and both take the same space under the
    // header.
    m_content = new QStackedWidget(this);
    m_empty = new QLabel(tr("No orders"), this);
    m_empty->setFont(AppTheme::font(AppTheme::TextStyle::Caption));
    m_empty->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_empty->setContentsMargins(0, 24, 0, 24);
    ThemedText::apply(m_empty, ThemedText::Level::Tertiary);
    m_cards = new WorkOrderCardList(model, this);
    m_content->addWidget(m_empty);
    m_content->addWidget(m_cards);
    column->addWidget(m_content, 1);
    // Comes last because it uses the count label, both pages and the stack.
    refresh();
}

void WorkOrderColumnView::refresh()
{
    const QList<QBWorkOrder*> rows = m_model.workOrders(m_status);
    m_count->setText(QString::number(rows.size()));
    // The cast gives both branches one type, since QLabel and WorkOrderCardList pointers have no
    // implicit conversion to each other.
    m_content->setCurrentWidget(rows.isEmpty() ? static_cast<QWidget*>(m_empty) : m_cards);
    // An empty list is passed on as well; it makes the card list hide its cards and drop the
    // previous work orders.
    m_cards->setWorkOrders(rows);
}

// Reads the label and not the model, so it gives the number from the last refresh().
QString WorkOrderColumnView::countText() const
{
    return m_count->text();
}

bool WorkOrderColumnView::showsEmptyText() const
{
    return m_content->currentWidget() == m_empty;
}
