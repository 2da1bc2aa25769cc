/*
 * Builds the order dialog section by section and binds its widgets to one
 * ProductionOrderFormModel. Edits travel from a widget to the model's setters, and the model's
 * signals travel back to the refresh functions, which copy its state into the widgets. The model
 * therefore holds the truth and the widgets can be refilled from it. Builders run first, then the
 * model's signals are connected, then one full refresh is made; the model is prepared only when
 * the dialog is first shown. The dialog closes as accepted only when the model asks for it.
 */
#include "Views/Production/ProductionOrderFormView.h"

#include "Models/QBCustomer.h"
#include "Models/QBProgressTag.h"
#include "Theme/AppTheme.h"
#include "Theme/SegmentedStyle.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Production/NewCustomerSheet.h"
#include "Views/Production/ProductionOrderFormModel.h"
#include "Views/Production/ProductionOrderLinesEditor.h"
#include "Views/Shared/ColorDot.h"
#include "Views/Shared/ColumnScrollArea.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Serves both as the size the dot is drawn at and as the status picker's icon size; change it here
// so that the two stay equal.
constexpr int kFormTagDotSize = 8;
// Limits in text lines, which buildNotes turns into pixels with the font's line spacing.
constexpr int kNotesMinimumLines = 3;
constexpr int kNotesMaximumLines = 6;

// The box comes back with its vertical layout already set, so callers add to it through
// box->layout().
QGroupBox* formSection(const QString& title, QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    layout->setSpacing(8);
    return box;
}

// The day chosen in a date-only picker, keeping the time of day already held.
QDateTime withDay(const QDateTime& held, QDate day)
{
    // The time is read in local time because the picked day is a local day. In a zone two hours
    // ahead of UTC, 23:30 UTC on the 10th is 01:30 on the 11th; picking the 15th gives 01:30 local
    // on the 15th, stored as 23:30 UTC on the 14th. A held value that is not valid has no time,
    // and QDateTime then takes midnight.
    return QDateTime(day, held.toLocalTime().time()).toUTC();
}

// The accessible name is needed because the visible title is a separate label that is not tied to
// the picker.
QDateEdit* datePicker(const QString& name, QWidget* parent)
{
    auto* picker = new QDateEdit(parent);
    picker->setCalendarPopup(true);
    picker->setAccessibleName(name);
    picker->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    return picker;
}

}

// The model is created before the body runs because the section builders already read customers
// and tags from it. As a child of the dialog it is deleted with it.
ProductionOrderFormView::ProductionOrderFormView(ModelContext& context, ProductionOrderFormMode mode,
                                                 ToastManager& toasts, QWidget* parent)
    : QDialog(parent)
    , m_model(new ProductionOrderFormModel(context, mode, toasts, this))
{
    setObjectName(QStringLiteral("productionOrderForm"));
    setWindowTitle(mode.isAdd() ? tr("New Production Order") : tr("Edit Order"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);

    auto* page = new QWidget;
    auto* sections = new QVBoxLayout(page);
    sections->setSpacing(12);
    // This order is the order on screen. Each builder creates the members its own section uses, so
    // refreshState, which touches the widgets of all these sections, can only run after the last
    // one.
    sections->addWidget(buildOrderDetails());
    sections->addWidget(buildDates());
    sections->addWidget(buildStatus());
    auto* lines = formSection(tr("Line Items"), page);
    m_lines = new ProductionOrderLinesEditor(*m_model, lines);
    lines->layout()->addWidget(m_lines);
    sections->addWidget(lines);
    sections->addWidget(buildNotes());
    sections->addStretch(1);

    auto* scroll = new ColumnScrollArea(this);
    scroll->setWidget(page);

    auto* buttons = new QDialogButtonBox(this);
    m_cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    m_confirm = buttons->addButton(mode.isAdd() ? tr("Create") : tr("Save"), QDialogButtonBox::AcceptRole);
    m_confirm->setDefault(true);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The click goes to save alone: the button box's accepted signal is not connected, and the
    // result of save is not used here. The dialog stays open until the model emits
    // dismissRequested.
    connect(m_confirm, &QPushButton::clicked, m_model, &ProductionOrderFormModel::save);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    layout->addWidget(buttons);

    connect(m_model, &ProductionOrderFormModel::stateChanged, this, &ProductionOrderFormView::refreshState);
    // New choices leave the other fields alone, so only the two pickers filled from those lists
    // are rebuilt.
    connect(m_model, &ProductionOrderFormModel::choicesChanged, this, [this] {
        refreshCustomers();
        refreshTags();
    });
    connect(m_model, &ProductionOrderFormModel::customerSearchChanged, this,
            &ProductionOrderFormView::refreshCustomers);
    connect(m_model, &ProductionOrderFormModel::validityChanged, this, &ProductionOrderFormView::refreshValidity);
    connect(m_model, &ProductionOrderFormModel::newCustomerChanged, this,
            &ProductionOrderFormView::refreshNewCustomerSheet);
    connect(m_model, &ProductionOrderFormModel::dismissRequested, this, &QDialog::accept);
    // The first fill is made by hand because prepare waits for the first show. Validity needs its
    // own call, since refreshState does not touch the confirm button.
    refreshState();
    refreshValidity();
}

QWidget* ProductionOrderFormView::buildOrderDetails()
{
    QGroupBox* box = formSection(tr("Order Details"), this);
    auto* numberRow = new QHBoxLayout;
    auto* numberTitle = new QLabel(tr("Order #"), box);
    ThemedText::apply(numberTitle, ThemedText::Level::Secondary);
    m_orderNumber = new QLabel(box);
    m_orderNumber->setObjectName(QStringLiteral("orderNumber"));
    m_orderNumber->setFont(AppTheme::monoBody());
    m_orderNumber->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ThemedText::apply(m_orderNumber, ThemedText::Level::Primary);
    numberRow->addWidget(numberTitle);
    numberRow->addStretch(1);
    numberRow->addWidget(m_orderNumber);
    // layout() returns the QLayout base class, which has addItem but no addLayout. addItem does
    // not reparent the widgets in the row, which is why the labels are created with box as their
    // parent.
    box->layout()->addItem(numberRow);
    m_numberingError = new QLabel(box);
    m_numberingError->setObjectName(QStringLiteral("numberingError"));
    m_numberingError->setWordWrap(true);
    m_numberingError->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::danger().name()));
    box->layout()->addWidget(m_numberingError);

    // The segmented "Order Type" picker.
    auto* typeRow = new QHBoxLayout;
    typeRow->setSpacing(0);
    m_stock = new QPushButton(tr("Stock"), box);
    m_customer = new QPushButton(tr("Customer"), box);
    // A button group is exclusive by default, so checking one segment unchecks the other.
    auto* types = new QButtonGroup(box);
    for (QPushButton* segment : {m_stock, m_customer}) {
        types->addButton(segment);
        typeRow->addWidget(segment, 1);
    }
    SegmentedStyle::apply({m_stock, m_customer});
    m_stock->setAccessibleDescription(tr("Order Type"));
    m_customer->setAccessibleDescription(tr("Order Type"));
    // clicked comes from a press by the user and not from setChecked, so refreshState can set the
    // segments without calling setOrderType again.
    connect(m_stock, &QPushButton::clicked, this, [this] { m_model->setOrderType(ProductionOrderType::Stock); });
    connect(m_customer, &QPushButton::clicked, this,
            [this] { m_model->setOrderType(ProductionOrderType::Customer); });
    box->layout()->addItem(typeRow);

    // One container for search, picker, name and button, so that refreshState shows or hides them
    // together with the order type.
    m_customerControls = new QWidget(box);
    auto* customer = new QVBoxLayout(m_customerControls);
    customer->setContentsMargins(0, 0, 0, 0);
    m_customerSearch = new QLineEdit(m_customerControls);
    m_customerSearch->setPlaceholderText(tr("Search customers..."));
    m_customerSearch->setFont(AppTheme::captionAdaptive());
    m_customerSearch->setClearButtonEnabled(true);
    // textEdited is not emitted by setText, so refreshState can fill the field without the text
    // returning to the model as typing.
    connect(m_customerSearch, &QLineEdit::textEdited, m_model, &ProductionOrderFormModel::setCustomerSearch);
    m_customerPicker = new QComboBox(m_customerControls);
    m_customerPicker->setAccessibleName(tr("Customer"));
    // activated reports only a choice by the user; clear and setCurrentIndex do not emit it, so
    // rebuilding the list leaves the model's selection alone. The pointer was stored as void* from
    // a QBCustomer*, so the cast back must name that same type. "None" carries a null pointer and
    // so clears the selection.
    connect(m_customerPicker, &QComboBox::activated, this, [this](int index) {
        m_model->setSelectedCustomer(static_cast<QBCustomer*>(m_customerPicker->itemData(index).value<void*>()));
    });
    auto* pickerRow = new QHBoxLayout;
    pickerRow->addWidget(new QLabel(tr("Customer"), m_customerControls));
    pickerRow->addWidget(m_customerPicker, 1);
    auto* nameRow = new QHBoxLayout;
    m_customerName = new QLineEdit(m_customerControls);
    m_customerName->setPlaceholderText(tr("Or enter name manually"));
    m_customerName->setFont(AppTheme::captionAdaptive());
    connect(m_customerName, &QLineEdit::textEdited, m_model, &ProductionOrderFormModel::setCustomerName);
    m_newCustomerButton = new QToolButton(m_customerControls);
    m_newCustomerButton->setAutoRaise(true);
    m_newCustomerButton->setIcon(SymbolImage::icon(QStringLiteral("plus.circle.fill"), AppTheme::accent()));
    m_newCustomerButton->setAccessibleName(tr("New Customer"));
    m_newCustomerButton->setToolTip(tr("New Customer"));
    // Only the model's flag is set here; the sheet is opened by refreshNewCustomerSheet when
    // newCustomerChanged arrives.
    connect(m_newCustomerButton, &QToolButton::clicked, this, [this] { m_model->setShowingNewCustomer(true); });
    nameRow->addWidget(m_customerName, 1);
    nameRow->addWidget(m_newCustomerButton);
    customer->addWidget(m_customerSearch);
    customer->addLayout(pickerRow);
    customer->addLayout(nameRow);
    box->layout()->addWidget(m_customerControls);
    refreshCustomers();
    return box;
}

QWidget* ProductionOrderFormView::buildDates()
{
    QGroupBox* box = formSection(tr("Dates"), this);
    m_dateOrderedNow = new QCheckBox(tr("Date Ordered: Now"), box);
    m_dateOrdered = datePicker(tr("Date Ordered"), box);
    m_isTBD = new QCheckBox(tr("Due Date: TBD"), box);
    m_dateDue = datePicker(tr("Due Date"), box);
    // Puts title and picker in a widget of their own. refreshState hides the whole row through
    // picker->parentWidget(), so the picker has to stay a direct child of the row.
    const auto labelled = [box](const QString& title, QDateEdit* picker) {
        auto* row = new QWidget(box);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new QLabel(title, row));
        layout->addStretch(1);
        picker->setParent(row);
        layout->addWidget(picker);
        return row;
    };
    box->layout()->addWidget(m_dateOrderedNow);
    box->layout()->addWidget(labelled(tr("Date Ordered"), m_dateOrdered));
    box->layout()->addWidget(m_isTBD);
    box->layout()->addWidget(labelled(tr("Due Date"), m_dateDue));
    connect(m_dateOrderedNow, &QCheckBox::toggled, m_model, &ProductionOrderFormModel::setDateOrderedNow);
    connect(m_isTBD, &QCheckBox::toggled, m_model, &ProductionOrderFormModel::setIsTBD);
    // userDateChanged follows setDate as well as the user's choice, which is why refreshState
    // blocks it. The picker knows only the day, so the time comes from the value the model holds.
    connect(m_dateOrdered, &QDateEdit::userDateChanged, this, [this](QDate day) {
        m_model->setDateOrdered(withDay(m_model->dateOrdered(), day));
    });
    connect(m_dateDue, &QDateEdit::userDateChanged, this,
            [this](QDate day) { m_model->setDateDue(withDay(m_model->dateDue(), day)); });
    return box;
}

QWidget* ProductionOrderFormView::buildStatus()
{
    QGroupBox* box = formSection(tr("Status"), this);
    m_status = new QComboBox(box);
    m_status->setAccessibleName(tr("Status"));
    m_status->setIconSize(QSize(kFormTagDotSize, kFormTagDotSize));
    connect(m_status, &QComboBox::activated, this, [this](int index) {
        m_model->setStatusTag(static_cast<QBProgressTag*>(m_status->itemData(index).value<void*>()));
    });
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Status"), box));
    row->addWidget(m_status, 1);
    box->layout()->addItem(row);
    refreshTags();
    return box;
}

QWidget* ProductionOrderFormView::buildNotes()
{
    QGroupBox* box = formSection(tr("Notes"), this);
    m_notes = new QPlainTextEdit(box);
    m_notes->setPlaceholderText(tr("Notes"));
    m_notes->setAccessibleName(tr("Notes"));
    // The limits are text height plus the frame and document margin at top and bottom. With a line
    // spacing of 16, a frame of 1 and a margin of 4, frame is 2 * (1 + 4) = 10, so the height runs
    // from 58 to 106.
    const int line = m_notes->fontMetrics().lineSpacing();
    const int frame = 2 * (m_notes->frameWidth() + int(m_notes->document()->documentMargin()));
    m_notes->setMinimumHeight(line * kNotesMinimumLines + frame);
    m_notes->setMaximumHeight(line * kNotesMaximumLines + frame);
    connect(m_notes, &QPlainTextEdit::textChanged, this,
            [this] { m_model->setNotes(m_notes->toPlainText()); });
    box->layout()->addWidget(m_notes);
    return box;
}

// A dialog hidden and shown again gets another show event. The flag keeps prepare to the first
// one, so what was typed is not replaced by a second numbering or loading, and it is set before
// the call so that a nested show event cannot start prepare again.
void ProductionOrderFormView::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_prepared)
        return;
    m_prepared = true;
    m_model->prepare();
}

void ProductionOrderFormView::refreshState()
{
    m_orderNumber->setText(m_model->orderNumber());
    const auto error = m_model->numberingError();
    m_numberingError->setText(error.value_or(QString()));
    m_numberingError->setVisible(error.has_value());
    const bool forCustomer = m_model->orderType() == ProductionOrderType::Customer;
    // An exclusive group refuses to uncheck its checked button. Going from Stock to Customer, the
    // first call therefore changes nothing and the second, by checking Customer, switches Stock
    // off.
    m_stock->setChecked(!forCustomer);
    m_customer->setChecked(forCustomer);
    m_customerControls->setVisible(forCustomer);
    // setText moves the cursor to the end and drops the undo history, so a field that already
    // matches is left as it is.
    if (m_customerSearch->text() != m_model->customerSearch())
        m_customerSearch->setText(m_model->customerSearch());
    if (m_customerName->text() != m_model->customerName())
        m_customerName->setText(m_model->customerName());
    refreshCustomers();
    refreshTags();

    // setChecked and setDate emit the same signals as the user's edits. Without these blockers,
    // which hold until the function returns, values just read would be sent back to the model's
    // setters in the middle of the refresh.
    const QSignalBlocker nowBlocker(m_dateOrderedNow);
    const QSignalBlocker tbdBlocker(m_isTBD);
    const QSignalBlocker orderedBlocker(m_dateOrdered);
    const QSignalBlocker dueBlocker(m_dateDue);
    m_dateOrderedNow->setChecked(m_model->dateOrderedNow());
    // The day is shown in local time, matching withDay; the UTC date could be a day off near
    // midnight.
    m_dateOrdered->setDate(m_model->dateOrdered().toLocalTime().date());
    m_dateOrdered->parentWidget()->setVisible(!m_model->dateOrderedNow());
    m_isTBD->setChecked(m_model->isTBD());
    m_dateDue->setDate(m_model->dateDue().toLocalTime().date());
    m_dateDue->parentWidget()->setVisible(!m_model->isTBD());
    if (m_notes->toPlainText() != m_model->notes()) {
        // setPlainText emits textChanged, which would call setNotes with the text just read from
        // the model.
        const QSignalBlocker notesBlocker(m_notes);
        m_notes->setPlainText(m_model->notes());
    }
}

void ProductionOrderFormView::refreshCustomers()
{
    QBCustomer* selected = m_model->selectedCustomer();
    QList<QBCustomer*> shown = m_model->filteredCustomers();
    // A chosen customer the search or a deletion hides stays shown as chosen.
    if (selected && !shown.contains(selected))
        shown.append(selected);
    m_customerPicker->clear();
    m_customerPicker->addItem(tr("None"), QVariant::fromValue<void*>(nullptr));
    for (QBCustomer* customer : std::as_const(shown))
        m_customerPicker->addItem(customer->displayLabel(), QVariant::fromValue<void*>(customer));
    // Row 0 is "None", so customers sit one row below their place in the list: with two matches
    // and a hidden selection appended as the third, indexOf gives 2 and row 3 is chosen.
    m_customerPicker->setCurrentIndex(selected ? int(shown.indexOf(selected)) + 1 : 0);
}

void ProductionOrderFormView::refreshTags()
{
    QBProgressTag* chosen = m_model->statusTag();
    m_status->clear();
    m_status->addItem(tr("None"), QVariant::fromValue<void*>(nullptr));
    int current = 0;
    for (QBProgressTag* tag : m_model->progressTags()) {
        // The count is taken before the tag is added and so equals the row it is about to get;
        // with only "None" present it is 1, the row of the first tag.
        if (tag == chosen)
            current = m_status->count();
        m_status->addItem(ColorDot::icon(tag->color(), kFormTagDotSize), tag->name(), QVariant::fromValue<void*>(tag));
    }
    m_status->setCurrentIndex(current);
}

void ProductionOrderFormView::refreshValidity()
{
    m_confirm->setEnabled(m_model->canSave());
}

// Makes the sheet follow the model's flag. A repeated signal while the sheet is open only
// refreshes it, so a second one is not stacked on top.
void ProductionOrderFormView::refreshNewCustomerSheet()
{
    if (m_model->showingNewCustomer()) {
        if (!m_newCustomerSheet) {
            m_newCustomerSheet = new NewCustomerSheet(*m_model, this);
            // Closing deletes the sheet and the QPointer then becomes null, so a later request
            // builds a new one instead of using a dead pointer.
            m_newCustomerSheet->setAttribute(Qt::WA_DeleteOnClose);
            // open is window-modal and returns at once, so the refresh below runs while the sheet
            // is up.
            m_newCustomerSheet->open();
        }
        m_newCustomerSheet->refresh();
    } else if (m_newCustomerSheet) {
        m_newCustomerSheet->close();
    }
}
