/*
 * Builds a board card whose frame, title, status menu and buttons are created once, while its
 * detail rows are made anew for each record. setWorkOrder() stores the record, points the status
 * menu at it and calls rebuild(), which replaces the rows under m_details. The buttons, clicks and
 * context menu look up m_workOrder when used and pass it to the shared list model, so a reused
 * card acts on the record it currently holds. The selection outline is separate state that needs
 * only a repaint.
 */
#include "Views/WorkOrders/WorkOrderCardView.h"

#include "Models/QBProgressTag.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Color.h"
#include "Platform/LocaleFormatter.h"
#include "Services/Email/EmailService.h"
#include "Theme/AppTheme.h"
#include "Theme/CardStyle.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/WorkOrders/QuickStatusMenu.h"
#include "Views/WorkOrders/WorkOrderListModel.h"
#include "Views/WorkOrders/WorkOrderMenus.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The icon's size follows the small caption font, but the label is fixed at 14 px so that the
// texts of all rows start at the same x. The pixmap is made for the parent's pixel ratio to stay
// sharp on dense screens.
QLabel* cardIconLabel(const QString& icon, const QColor& color, QWidget* parent)
{
    auto* label = new QLabel(parent);
    const int size = QFontMetrics(AppTheme::font(AppTheme::TextStyle::Caption2)).height();
    label->setPixmap(SymbolImage::pixmap(icon, color, size, parent->devicePixelRatioF()));
    label->setFixedWidth(14);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

// The colour is written into the style sheet with its alpha and stays as it was when the label was
// made.
QLabel* coloredText(const QString& text, const QColor& color, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(AppTheme::font(AppTheme::TextStyle::Caption));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(color.name(QColor::HexArgb)));
    return label;
}

QLabel* themedText(const QString& text, ThemedText::Level level, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setFont(AppTheme::font(AppTheme::TextStyle::Caption));
    ThemedText::apply(label, level);
    return label;
}

// The row always carries a QHBoxLayout, which is what lets rebuild() cast layout() back to that
// type to add a stretch.
QWidget* cardRow(QWidget* parent, int spacing)
{
    auto* line = new QWidget(parent);
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return line;
}

QWidget* tagChip(const QBProgressTag& tag, QWidget* parent)
{
    const QColor color = Color::fromHex(tag.colorHex());
    auto* chip = new QLabel(parent);
    chip->setText(QStringLiteral("\u25CF ") + tag.name());
    chip->setFont(AppTheme::fontOfSize(9, QFont::Medium));
    QColor tint = color;
    tint.setAlphaF(0.12f);
    // The text takes the tag's colour without alpha, while the background needs the #AARRGGBB form
    // to keep its 12% opacity.
    chip->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 4px; padding: 2px 5px;")
                            .arg(color.name(), tint.name(QColor::HexArgb)));
    return chip;
}

}

WorkOrderCardView::WorkOrderCardView(WorkOrderListModel& model, QWidget* parent)
    : QFrame(parent), m_model(model)
{
    setObjectName(QStringLiteral("workOrderCard"));
    CardStyle::apply(this);
    // The card list computes its slots from kHeight, so a card must not grow with its content or
    // it would cover the next one.
    setFixedHeight(kHeight);
    setCursor(Qt::PointingHandCursor);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(CardStyle::kInset, CardStyle::kInset, CardStyle::kInset, CardStyle::kInset);
    column->setSpacing(12);

    auto* header = new QHBoxLayout;
    auto* names = new QVBoxLayout;
    names->setSpacing(4);
    m_title = new QLabel(this);
    m_title->setFont(AppTheme::subheading());
    m_title->setWordWrap(true);
    // Leaves room for two lines, for example 40 px at a line spacing of 20. A longer title is cut
    // off rather than pushing the rest of the card down.
    m_title->setMaximumHeight(QFontMetrics(AppTheme::subheading()).lineSpacing() * 2);
    ThemedText::apply(m_title, ThemedText::Level::Primary);
    m_displayId = new QLabel(this);
    m_displayId->setFont(AppTheme::monoCaption());
    ThemedText::apply(m_displayId, ThemedText::Level::Tertiary);
    names->addWidget(m_title);
    names->addWidget(m_displayId);
    header->addLayout(names, 1);
    // The menu starts without a work order; setWorkOrder() supplies one along with the completion
    // callback.
    m_status = new QuickStatusMenu(nullptr, model.statusChange(), {}, this);
    header->addWidget(m_status, 0, Qt::AlignTop);
    column->addLayout(header);
    column->addWidget(new Divider(this));

    // The rows get a container of their own, so rebuild() can delete everything in it without
    // touching the permanent widgets.
    m_details = new QWidget(this);
    new QVBoxLayout(m_details);
    m_details->layout()->setContentsMargins(0, 0, 0, 0);
    m_details->layout()->setSpacing(4);
    column->addWidget(m_details);
    // Takes up the height that short detail lists leave over, which keeps the buttons at the
    // bottom of the card.
    column->addStretch(1);
    column->addWidget(new Divider(this));

    auto* actions = new QHBoxLayout;
    auto* edit = new QPushButton(SymbolImage::icon(QStringLiteral("pencil"), AppTheme::textSecondary().current()),
                                 tr("Edit"), this);
    m_emailButton = new QPushButton(
        SymbolImage::icon(QStringLiteral("envelope"), AppTheme::textSecondary().current()), tr("Email"), this);
    for (QPushButton* button : {edit, m_emailButton})
        button->setFont(AppTheme::font(AppTheme::TextStyle::Caption));
    auto* remove = new IconActionButton(QStringLiteral("trash"), std::nullopt, AppTheme::danger(), this);
    actions->addWidget(edit);
    actions->addWidget(m_emailButton);
    actions->addStretch(1);
    actions->addWidget(remove);
    column->addLayout(actions);

    connect(edit, &QPushButton::clicked, this, [this] { m_model.setEditingWorkOrder(m_workOrder); });
    // Sending takes the work order by reference, so an empty card must stop here. Edit and delete
    // pass the pointer on as it is.
    connect(m_emailButton, &QPushButton::clicked, this, [this] {
        if (m_workOrder)
            m_model.statusChange().sendWorkOrderEmail(*m_workOrder);
    });
    connect(remove, &IconActionButton::clicked, this, [this] { m_model.setWorkOrderToDelete(m_workOrder); });
}

// Rebuilds even when the pointer is unchanged. The card list relies on this to show new values
// after the records behind the same pointers have changed.
void WorkOrderCardView::setWorkOrder(QBWorkOrder* workOrder)
{
    m_workOrder = workOrder;
    m_status->setWorkOrder(workOrder);
    // The callback holds the work order itself instead of reading m_workOrder, so a completion is
    // reported for the order it was set up with.
    m_status->setOnCompleted([this, workOrder] { m_model.setCompletionEmailWorkOrder(workOrder); });
    rebuild();
}

void WorkOrderCardView::setOutlined(bool outlined)
{
    // The card list calls this for every visible card on each layout pass, so an unchanged value
    // must not cost a repaint.
    if (outlined == m_outlined)
        return;
    m_outlined = outlined;
    update();
}

// Deletes the old rows, then adds new ones in display order. Optional values that are missing get
// no row, so the number of rows varies between records.
void WorkOrderCardView::rebuild()
{
    // Only direct children may be listed here. Deleting a row also deletes the labels inside it,
    // and a recursive search would return those too and delete them twice. Deleting at once, not
    // later, keeps old rows out of detailTexts().
    qDeleteAll(m_details->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    if (!m_workOrder)
        return;
    m_title->setText(m_workOrder->title());
    m_displayId->setText(m_workOrder->displayId());
    auto* details = static_cast<QVBoxLayout*>(m_details->layout());
    // Adds an "icon Label: value" row. With highlight set, the icon and the value turn to the
    // danger colour while the label stays muted. The accessible name, such as "Qty: 5", is what
    // detailTexts() reads back.
    const auto metadata = [&](const QString& label, const QString& value, const QString& icon, bool highlight) {
        QWidget* line = cardRow(m_details, 6);
        const QColor iconColor = highlight ? AppTheme::danger() : AppTheme::textTertiary().current();
        line->layout()->addWidget(cardIconLabel(icon, iconColor, line));
        line->layout()->addWidget(themedText(label + u':', ThemedText::Level::Tertiary, line));
        QLabel* text = highlight ? coloredText(value, AppTheme::danger(), line)
                                 : themedText(value, ThemedText::Level::Secondary, line);
        text->setObjectName(QStringLiteral("value"));
        line->layout()->addWidget(text);
        static_cast<QHBoxLayout*>(line->layout())->addStretch(1);
        line->setAccessibleName(label + QStringLiteral(": ") + value);
        details->addWidget(line);
    };
    // Adds a row with an icon and a short text. A null colour means the muted tertiary style;
    // otherwise the icon and the text share the given colour.
    const auto mark = [&](const QString& icon, const QString& text, const QColor* color) {
        QWidget* line = cardRow(m_details, 4);
        const QColor shown = color ? *color : AppTheme::textTertiary().current();
        line->layout()->addWidget(cardIconLabel(icon, shown, line));
        line->layout()->addWidget(color ? coloredText(text, *color, line)
                                        : themedText(text, ThemedText::Level::Tertiary, line));
        static_cast<QHBoxLayout*>(line->layout())->addStretch(1);
        line->setAccessibleName(text);
        details->addWidget(line);
    };
    // The customer row is always present and falls back to "N/A", unlike the due date and
    // checklist rows, which are left out when there is no value.
    metadata(tr("Customer"), m_workOrder->customerName().value_or(tr("N/A")), QStringLiteral("person"), false);
    metadata(tr("Qty"), QString::number(m_workOrder->quantity()), QStringLiteral("number"), false);
    if (const auto due = m_workOrder->dueDate()) {
        metadata(tr("Due"), LocaleFormatter::shared().abbreviatedDate(*due), QStringLiteral("calendar"),
                 m_workOrder->isOverdue());
    }
    if (const auto progress = m_workOrder->checklistProgress())
        metadata(tr("Checklist"), tr("%1 complete").arg(*progress), QStringLiteral("checklist"), false);
    const QColor success = AppTheme::success();
    if (m_workOrder->emailSentAt())
        mark(QStringLiteral("checkmark.circle.fill"), tr("Email sent"), &success);
    if (m_workOrder->headerText())
        mark(QStringLiteral("doc.text"), tr("Has terms"), nullptr);
    const QList<QBProgressTag*> tags = m_model.tagsOf(*m_workOrder);
    if (!tags.isEmpty()) {
        // This row gets no accessible name, so detailTexts() passes over the tags.
        QWidget* chips = cardRow(m_details, 4);
        for (const QBProgressTag* tag : tags)
            chips->layout()->addWidget(tagChip(*tag, chips));
        static_cast<QHBoxLayout*>(chips->layout())->addStretch(1);
        details->addWidget(chips);
    }
    if (m_workOrder->signatureData())
        mark(QStringLiteral("signature"), tr("Signed"), &success);
    // Decided again for each record, because the same card may have shown one with a different
    // answer before. The button is hidden, not just disabled.
    m_emailButton->setVisible(EmailService::canEmail(*m_workOrder));
}

// Collects the accessible names that rebuild() gave the rows, in the order the rows were created,
// such as "Customer: N/A" followed by "Qty: 5". Rows without a name are skipped.
QStringList WorkOrderCardView::detailTexts() const
{
    QStringList texts;
    for (const QWidget* line : m_details->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!line->accessibleName().isEmpty())
            texts.append(line->accessibleName());
    }
    return texts;
}

// Labels ignore mouse events, so a click on them is passed up to the card, while the push buttons
// accept their own clicks and do not select the card.
void WorkOrderCardView::mouseReleaseEvent(QMouseEvent* event)
{
    QFrame::mouseReleaseEvent(event);
    if (m_workOrder)
        m_model.setSelectedWorkOrder(m_workOrder);
}

void WorkOrderCardView::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_workOrder)
        return;
    // exec() runs until the menu is closed, so the menu can live on the stack.
    QMenu menu(this);
    WorkOrderMenus::addContextEntries(menu, m_model, *m_workOrder);
    menu.exec(event->globalPos());
}

void WorkOrderCardView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!m_outlined)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(AppTheme::accent(), 2));
    // The 2 px pen is centred on its path, so an inset of 1 puts the stroke on the outer two
    // pixels without clipping. It is drawn after the base class so that the card's background does
    // not cover it.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), CardStyle::kCornerRadius, CardStyle::kCornerRadius);
}
