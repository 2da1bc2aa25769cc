/*
 * Lays the bulk edit controls out in one row and wires them to the screen's BulkUnitEdit. Typed
 * text and choices go to that object as they happen; its changed() signal brings refresh() round,
 * which copies the form's texts back into the fields and resets the pickers. The wiring uses
 * textEdited and activated, which Qt emits for user input but not for setText() or
 * setCurrentIndex(), so a refresh does not come back as another edit.
 */
#include "Views/Production/BulkEditPanel.h"

#include "Theme/AppTheme.h"
#include "Theme/ProminentButtonStyle.h"
#include "Views/Production/BulkUnitEdit.h"
#include "Views/Production/ProductionScreenModel.h"
#include "Views/Production/StatusBadgeView.h"
#include "Views/Production/UnitCustomerPicker.h"
#include "Views/Shared/LineEdits.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

using TextField = BulkUnitEdit::TextField;

const QString kNoChoice = QStringLiteral("\u2014");

}

BulkEditPanel::BulkEditPanel(ProductionScreenModel& screen, QWidget* parent)
    : QWidget(parent)
    , m_screen(screen)
    , m_edit(screen.bulkEditor())
    , m_count(new QLabel(this))
    , m_status(new QComboBox(this))
    , m_notes(LineEdits::narrowField(this, 200))
    , m_revision(LineEdits::narrowField(this, 100))
    , m_color(LineEdits::narrowField(this, 100))
    , m_dealer(LineEdits::narrowField(this, 130))
    , m_customer(new QComboBox(this))
    , m_applyAll(new QPushButton(this))
    , m_clear(new QPushButton(this))
{
    setObjectName(QStringLiteral("bulkEditPanel"));
    QFont countFont = AppTheme::monoBody();
    countFont.setWeight(QFont::DemiBold);
    m_count->setFont(countFont);
    m_count->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::accent().name()));
    m_status->setMaximumWidth(140);
    m_customer->setMaximumWidth(160);
    ProminentButtonStyle::apply(m_applyAll, AppTheme::accent());

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    for (QWidget* control : std::initializer_list<QWidget*>{m_count, m_status, m_notes, m_revision, m_color,
                                                            m_dealer, m_customer, m_applyAll})
        row->addWidget(control);
    row->addStretch(1);
    row->addWidget(m_clear);

    for (const auto& [edit, field] : textFields()) {
        // Each keystroke is stored in the form, so Return and "Apply All" work from the form and
        // do not read the widgets.
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) { m_edit.setText(field, text); });
        connect(edit, &QLineEdit::returnPressed, this, [this, field] { m_edit.bulkApply(field); });
    }
    // activated also fires when the user picks the row that is already current.
    connect(m_status, &QComboBox::activated, this, [this](int index) {
        const QVariant status = m_status->itemData(index);
        // The "—" row carries no data, so choosing it applies nothing. A status stored as 0 would
        // still be a valid QVariant and pass.
        if (status.isValid())
            m_edit.bulkChangeStatus(SerializedUnitStatus(status.toInt()));
    });
    connect(m_customer, &QComboBox::activated, this, [this](int index) {
        // The row is resolved against allCustomers(), the same list refresh() fills the picker
        // from. The two must agree, which is why customersChanged is connected to a refill below.
        m_edit.bulkApplyCustomer(UnitCustomerPicker::chosen(m_customer, index, m_screen.queries().allCustomers()));
    });
    connect(m_applyAll, &QPushButton::clicked, &m_edit, &BulkUnitEdit::bulkApplyAll);
    connect(m_clear, &QPushButton::clicked, &m_edit, &BulkUnitEdit::clear);
    connect(&m_edit, &BulkUnitEdit::changed, this, &BulkEditPanel::refresh);
    // A new selection alters just the count; typed texts and pickers stay as they are.
    connect(&m_screen, &ProductionScreenModel::selectionChanged, this, &BulkEditPanel::refreshCount);
    connect(&m_screen.queries(), &ProductionQueries::customersChanged, this, &BulkEditPanel::refresh);
    // Comes last because it writes to the controls created above and, through refresh(), fills
    // them for the first time.
    retranslate();
}

std::array<std::pair<QLineEdit*, BulkUnitEdit::TextField>, 4> BulkEditPanel::textFields() const
{
    // The one place that ties a field widget to its form entry. Both the constructor's wiring and
    // refresh() walk it, so a field added here is stored, applied on Return and refreshed alike.
    return {{{m_notes, TextField::Notes},
             {m_revision, TextField::Revision},
             {m_color, TextField::Color},
             {m_dealer, TextField::Dealer}}};
}

void BulkEditPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void BulkEditPanel::retranslate()
{
    m_status->setAccessibleName(tr("Status"));
    m_customer->setAccessibleName(tr("Customer"));
    m_notes->setPlaceholderText(tr("Notes"));
    m_revision->setPlaceholderText(tr("Revision"));
    m_color->setPlaceholderText(tr("Color"));
    m_dealer->setPlaceholderText(tr("Dealer"));
    m_applyAll->setText(tr("Apply All"));
    m_clear->setText(tr("Clear"));
    {
        const QSignalBlocker blocker(m_status);
        m_status->clear();
        // Must stay the first row and without data: refresh() selects index 0, and the activated
        // handler knows "—" by its missing data.
        m_status->addItem(kNoChoice);
        for (SerializedUnitStatus status : kSerializedUnitStatuses.allCases())
            m_status->addItem(StatusBadgeView::displayName(status), int(status));
    }
    refresh();
}

void BulkEditPanel::refresh()
{
    // The pickers apply when chosen, so they always show "—" between choices.
    {
        const QSignalBlocker blocker(m_status);
        m_status->setCurrentIndex(0);
    }
    UnitCustomerPicker::fill(m_customer, kNoChoice, m_screen.queries().allCustomers(), nullptr);
    for (const auto& [edit, field] : textFields()) {
        // setText() moves the cursor to the end and drops the undo history, so a field that
        // already shows the form's text is left alone.
        if (edit->text() != m_edit.text(field))
            edit->setText(m_edit.text(field));
    }
    refreshCount();
}

void BulkEditPanel::refreshCount()
{
    // Counts the selected units, whereas the edits and their toasts go by listedSelection().
    m_count->setText(tr("%1 selected").arg(m_screen.selectedUnits().size()));
}
