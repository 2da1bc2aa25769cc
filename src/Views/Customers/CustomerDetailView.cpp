/*
 * Builds the page of one customer once, in the constructor, and from then on only refills it. The
 * model owns the data and the rules: each of its changed signals runs refresh(), which copies the
 * current values into the labels, hides blocks that have nothing to show and rebuilds the
 * work-order rows. The edit form and the delete question open over the page and are tracked by
 * guarded pointers, so one of each can be open at a time. Leaving goes through dismiss(), whether
 * by the Close button, a confirmed deletion or a customer that is gone.
 */
#include "Views/Customers/CustomerDetailView.h"

#include "Models/QBCustomer.h"
#include "Models/QBWorkOrder.h"
#include "Platform/Color.h"
#include "Theme/AppTheme.h"
#include "Theme/CardStyle.h"
#include "Theme/SymbolImage.h"
#include "Views/Customers/CustomerDetailModel.h"
#include "Views/Customers/CustomerFormView.h"
#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/Shared/ThemedLabel.h"
#include "Views/Shared/ToastOverlay.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Takes the device pixel ratio from the parent, since the label itself is not yet placed anywhere
// when the pixmap is made.
QLabel* customerSymbol(const QString& name, const QColor& color, int size, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setPixmap(SymbolImage::pixmap(name, color, size, parent->devicePixelRatioF()));
    return label;
}

QLabel* wrappingLabel(const QString& text, const QFont& font, ThemedText::Level level, QWidget* parent)
{
    QLabel* label = ThemedLabel::make(text, font, level, parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Returns the frame and hands its column back through the reference. The column is installed on
// the frame, so whatever is added to it becomes a child of the frame.
QFrame* customerCard(QWidget* parent, int spacing, QVBoxLayout*& column)
{
    auto* frame = new QFrame(parent);
    column = new QVBoxLayout(frame);
    column->setSpacing(spacing);
    CardStyle::apply(frame);
    return frame;
}

// A symbol and a caption in the tertiary colour: the label above a contact value.
QWidget* captionWithSymbol(const QString& text, const char* icon, QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    const QFont font = AppTheme::captionAdaptive();
    layout->addWidget(customerSymbol(QString::fromLatin1(icon), AppTheme::textTertiary().current(),
                                     QFontMetrics(font).height(), row));
    layout->addWidget(ThemedLabel::make(text, font, ThemedText::Level::Tertiary, row));
    layout->addStretch(1);
    return row;
}

// Makes a style rule bound to one object name, so that it does not spread to child widgets. The
// three-text arg() call fills %1 to %3 and the next two fill %4 and %5, vertical padding first:
// across 10 and down 5 give "padding: 5px 10px". The alpha of 0.15 becomes 26 in hex, so a tint of
// #336699 is written as #26336699.
QString tintedBox(const QString& name, const QColor& ink, const QColor& tint, int across, int down)
{
    QColor background = tint;
    background.setAlphaF(0.15f);
    return QStringLiteral("#%1 { color: %2; background: %3; border-radius: 4px; padding: %4px %5px; }")
        .arg(name, ink.name(), background.name(QColor::HexArgb))
        .arg(down)
        .arg(across);
}

}

CustomerDetailView::CustomerDetailView(QBCustomer& customer, ModelContext& context, ToastManager& toasts,
                                       QWidget* parent)
    : QWidget(parent), m_model(new CustomerDetailModel(customer, context, toasts, this)), m_toasts(toasts)
{
    setObjectName(QStringLiteral("customerDetail"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildTopRow());
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // A bar that is there at all times keeps the width of the cards constant, so wrapped text does
    // not reflow when refresh() shows or hides a card.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* content = new QWidget(scroll);
    content->setObjectName(QStringLiteral("customerDetailCards"));
    // The selector names this one widget; a bare background rule would be inherited by the cards
    // inside it.
    content->setStyleSheet(QStringLiteral("#customerDetailCards { background: %1; }")
                               .arg(AppTheme::background().current().name()));
    auto* cards = new QVBoxLayout(content);
    cards->setContentsMargins(24, 24, 24, 24);
    cards->setSpacing(24);
    // The braces evaluate from left to right, which fixes the order on the page. Each builder also
    // sets the label members that refresh() writes to, so all three have to run before the first
    // refresh. The cards start as children of the page and move into the scrolled content when
    // they are added.
    for (QWidget* built : {buildContactCard(), buildNotesCard(), buildWorkOrdersCard()})
        cards->addWidget(built);
    cards->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);
    // The signal covers later changes only, so the first fill is a direct call.
    connect(m_model, &CustomerDetailModel::changed, this, &CustomerDetailView::refresh);
    refresh();
}

// Returns at once, because open() does not wait for the sheet to close. The sheet is destroyed on
// closing, so a caller that keeps the pointer needs a guarded one, as openEdit() uses for the
// form. Without a parent the sheet is a window of its own.
QDialog* CustomerDetailView::presentSheet(QWidget* parent, QBCustomer& customer, ModelContext& context,
                                          ToastManager& toasts)
{
    auto* sheet = new QDialog(parent ? parent->window() : nullptr);
    sheet->setObjectName(QStringLiteral("customerDetailSheet"));
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    auto* page = new CustomerDetailView(customer, context, toasts, sheet);
    // The page is a child of the sheet, so the captured pointer cannot outlive the sheet it
    // closes.
    page->setDismiss([sheet] { sheet->close(); });
    // Called once by hand for the opening title, then on each change, so renaming the customer in
    // the edit form also renames the window. The sheet is the connection's context, which ends the
    // connection with it.
    const auto retitle = [sheet, page] { sheet->setWindowTitle(page->model().title()); };
    retitle();
    connect(&page->model(), &CustomerDetailModel::changed, sheet, retitle);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    new ToastOverlay(sheet, toasts);
    sheet->resize(620, 560);
    sheet->open();
    return sheet;
}

QWidget* CustomerDetailView::buildTopRow()
{
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    m_close = new QPushButton(tr("Close"), row);
    m_edit = new QPushButton(SymbolImage::icon(QStringLiteral("pencil"), AppTheme::textSecondary().current()),
                             tr("Edit"), row);
    m_delete = new QPushButton(SymbolImage::icon(QStringLiteral("trash"), AppTheme::danger()), tr("Delete"), row);
    m_delete->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::danger().name()));
    // Push buttons inside a QDialog are auto-default unless told otherwise, and Return could then
    // press one of them, Delete included.
    for (QPushButton* button : {m_close, m_edit, m_delete})
        button->setAutoDefault(false);
    layout->addWidget(m_close);
    layout->addStretch(1);
    layout->addWidget(m_edit);
    layout->addWidget(m_delete);
    connect(m_close, &QPushButton::clicked, this, &CustomerDetailView::dismiss);
    connect(m_edit, &QPushButton::clicked, this, &CustomerDetailView::openEdit);
    connect(m_delete, &QPushButton::clicked, this, &CustomerDetailView::askDelete);
    return row;
}

// Lays out the card with empty labels and keeps pointers to those that vary; refresh() supplies
// the texts.
QWidget* CustomerDetailView::buildContactCard()
{
    QVBoxLayout* column = nullptr;
    QFrame* frame = customerCard(this, 12, column);
    auto* header = new QHBoxLayout;
    m_name = wrappingLabel(QString(), AppTheme::heading(), ThemedText::Level::Primary, frame);
    // The name takes all the spare width and wraps, while the badge keeps its natural size beside
    // it.
    header->addWidget(m_name, 1);
    m_badge = new QWidget(frame);
    m_badge->setObjectName(QStringLiteral("customerOrdersBadge"));
    // Asks Qt to draw the style sheet's background on this plain QWidget.
    m_badge->setAttribute(Qt::WA_StyledBackground);
    // The padding is 0 because the badge's own layout sets the margins, 10 at the sides and 6
    // above and below.
    m_badge->setStyleSheet(tintedBox(m_badge->objectName(), AppTheme::accent(), Color::fromHex(u"F59E0B"), 0, 0));
    auto* badge = new QHBoxLayout(m_badge);
    badge->setContentsMargins(10, 6, 10, 6);
    badge->setSpacing(6);
    const QFont caption = AppTheme::captionAdaptive();
    badge->addWidget(customerSymbol(QStringLiteral("wrench.and.screwdriver"), AppTheme::accent(),
                                    QFontMetrics(caption).height(), m_badge));
    m_badgeText = new QLabel(m_badge);
    m_badgeText->setFont(AppTheme::monoCaptionAdaptive());
    m_badgeText->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(AppTheme::accent().name()));
    badge->addWidget(m_badgeText);
    header->addWidget(m_badge, 0, Qt::AlignVCenter);
    column->addLayout(header);
    column->addWidget(new Divider(frame));

    // The contact labels are the record's own words, shown as they are in every language.
    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    m_email = addContactCell(grid, 0, 0, QStringLiteral("Email"), "envelope");
    m_phone = addContactCell(grid, 0, 1, QStringLiteral("Phone"), "phone");
    m_company = addContactCell(grid, 1, 0, QStringLiteral("Company"), "building.2");
    // The grid has no parent widget until this call, so the cells made above start without a
    // parent as well. Adding the grid to the card's column moves them into the frame.
    column->addLayout(grid);

    // Caption and value share one widget so that refresh() can hide them together. The e-mail,
    // phone and company cells stay in place even when they have no value.
    m_addressBlock = new QWidget(frame);
    auto* address = new QVBoxLayout(m_addressBlock);
    address->setContentsMargins(0, 0, 0, 0);
    address->setSpacing(2);
    address->addWidget(captionWithSymbol(tr("Address"), "mappin", m_addressBlock));
    m_address = wrappingLabel(QString(), font(), ThemedText::Level::Primary, m_addressBlock);
    address->addWidget(m_address);
    column->addWidget(m_addressBlock);
    return frame;
}

// Returns just the value label, since the caption does not change after it is built.
QLabel* CustomerDetailView::addContactCell(QGridLayout* grid, int row, int column, const QString& label,
                                           const char* icon)
{
    auto* cell = new QWidget(grid->parentWidget());
    auto* lines = new QVBoxLayout(cell);
    lines->setContentsMargins(0, 4, 0, 4);
    lines->setSpacing(2);
    lines->addWidget(captionWithSymbol(label, icon, cell));
    QLabel* value = wrappingLabel(QString(), font(), ThemedText::Level::Primary, cell);
    lines->addWidget(value);
    grid->addWidget(cell, row, column);
    return value;
}

QWidget* CustomerDetailView::buildNotesCard()
{
    QVBoxLayout* column = nullptr;
    // Kept as a member because the whole card, heading included, disappears when there are no
    // notes.
    m_notesCard = customerCard(this, 8, column);
    column->addWidget(ThemedLabel::make(tr("Notes"), AppTheme::subheading(), ThemedText::Level::Primary, m_notesCard));
    m_notes = wrappingLabel(QString(), font(), ThemedText::Level::Secondary, m_notesCard);
    column->addWidget(m_notes);
    return m_notesCard;
}

QWidget* CustomerDetailView::buildWorkOrdersCard()
{
    QVBoxLayout* column = nullptr;
    m_workOrdersCard = customerCard(this, 12, column);
    column->addWidget(
        ThemedLabel::make(tr("Work Orders"), AppTheme::subheading(), ThemedText::Level::Primary, m_workOrdersCard));
    // The rows have a layout of their own below the heading, so clearing them on a refresh leaves
    // the heading alone.
    m_workOrderRows = new QVBoxLayout;
    m_workOrderRows->setSpacing(12);
    column->addLayout(m_workOrderRows);
    return m_workOrdersCard;
}

// Runs once from the constructor and again on every change the model reports. A customer that is
// gone ends the page before any of its values are read.
void CustomerDetailView::refresh()
{
    if (m_model->isGone()) {
        dismiss();
        return;
    }
    const QBCustomer& customer = m_model->customer();
    m_name->setText(m_model->title());
    const std::optional<QString> badge = m_model->ordersBadge();
    m_badge->setVisible(badge.has_value());
    m_badgeText->setText(badge.value_or(QString()));
    // An absent value gets the text contactText() chooses for it, in the weaker tertiary colour.
    // The level is applied on every refresh, so a label returns to the primary colour once a value
    // is entered.
    const auto showContact = [](QLabel* value, const std::optional<QString>& text) {
        value->setText(CustomerDetailModel::contactText(text));
        ThemedText::apply(value, text ? ThemedText::Level::Primary : ThemedText::Level::Tertiary);
    };
    showContact(m_email, customer.email());
    showContact(m_phone, customer.phone());
    showContact(m_company, customer.company());
    const std::optional<QString> address = m_model->shownAddress();
    // Hidden blocks are emptied too, so no text of an earlier state stays behind in them.
    m_addressBlock->setVisible(address.has_value());
    m_address->setText(address.value_or(QString()));
    const std::optional<QString> notes = m_model->shownNotes();
    m_notesCard->setVisible(notes.has_value());
    m_notes->setText(notes.value_or(QString()));
    refreshWorkOrders();
}

// Rebuilds every row instead of comparing old and new. The titles are cleared and appended in step
// with the rows, which keeps both in the order the model gives.
void CustomerDetailView::refreshWorkOrders()
{
    const QList<QBWorkOrder*> workOrders = m_model->workOrders();
    m_workOrdersCard->setVisible(!workOrders.isEmpty());
    LayoutRows::clear(m_workOrderRows);
    m_workOrderTitles.clear();
    const QFont caption = AppTheme::captionAdaptive();
    for (const QBWorkOrder* workOrder : workOrders) {
        const WorkOrderStatus status = workOrder->status();
        const QColor color = WorkOrderStatuses::color(status);
        auto* row = new QWidget(m_workOrdersCard);
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 2, 0, 2);
        line->addWidget(customerSymbol(WorkOrderStatuses::icon(status), color, 16, row));
        QLabel* title = ThemedLabel::make(workOrder->title(), font(), ThemedText::Level::Primary, row);
        line->addWidget(title, 1);
        // Status names are the record's raw states' own labels, the same in every language.
        auto* chip = new QLabel(WorkOrderStatuses::displayName(status), row);
        chip->setObjectName(QStringLiteral("workOrderStatusChip"));
        chip->setFont(caption);
        // All chips share one object name, but each carries its own sheet, so the colour of one
        // status does not reach the chip of another.
        chip->setStyleSheet(tintedBox(chip->objectName(), color, color, 10, 5));
        line->addWidget(chip);
        m_workOrderRows->addWidget(row);
        m_workOrderTitles.append(workOrder->title());
    }
}

QStringList CustomerDetailView::workOrderTitles() const
{
    // Asks whether the card would show if the page did. Plain isVisible() would say no for as long
    // as the page itself is not on screen.
    return m_workOrdersCard->isVisibleTo(this) ? m_workOrderTitles : QStringList();
}

// The guarded pointer turns null when the sheet is destroyed, so a second click does nothing while
// a form is open and works again afterwards. No result is taken from the form: edits reach this
// page through the model's changed signal.
void CustomerDetailView::openEdit()
{
    if (m_editSheet)
        return;
    m_editSheet = CustomerFormView::presentSheet(this, m_model->context(),
                                                 CustomerFormMode::edit(m_model->customer()), m_toasts);
}

void CustomerDetailView::askDelete()
{
    if (m_deleteAlert)
        return;
    m_deleteAlert = ConfirmationAlert::open(this, tr("Delete Customer"),
                                            CustomerDetailModel::deleteMessage(m_model->title()), tr("Delete"),
                                            [this](bool confirmed) {
                                                // The page closes only after a deletion that
                                                // succeeded; on refusal or failure it stays as it
                                                // was.
                                                if (confirmed && m_model->deleteCustomer())
                                                    dismiss();
                                            });
}

// Without a callback the page just hides itself. Both refresh() and a confirmed deletion can lead
// here, so a callback has to tolerate being called more than once.
void CustomerDetailView::dismiss()
{
    if (m_dismiss)
        m_dismiss();
    else
        hide();
}
