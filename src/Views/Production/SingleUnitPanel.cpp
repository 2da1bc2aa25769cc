/*
 * Edits the one selected unit, or shows a hint when there is none. The user's changes go at once
 * through the screen model's unit actions; there is no separate save step. In the other direction,
 * reload fills the whole editor when the selection changes, while refreshPickers updates only the
 * serial, status and customer when units or customers change. The customer list is filled again
 * only when m_customersShown has been cleared or the unit's link differs from m_shownCustomer.
 */
#include "Views/Production/SingleUnitPanel.h"

#include "Models/QBSerializedUnit.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Production/ProductionScreenModel.h"
#include "Views/Production/StatusBadgeView.h"
#include "Views/Production/UnitActions.h"
#include "Views/Production/UnitCustomerPicker.h"
#include "Views/Shared/IconActionButton.h"
#include "Views/Shared/LineEdits.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedLayout>

namespace {

using TextField = UnitEdits::TextField;

// A missing value is shown as an empty field. Equal text is left alone, since setText would move
// the cursor to the end and clear the undo history.
void showValue(QLineEdit* field, const std::optional<QString>& value)
{
    if (field->text() != value.value_or(QString()))
        field->setText(value.value_or(QString()));
}

}

SingleUnitPanel::SingleUnitPanel(ProductionScreenModel& screen, QWidget* parent)
    : QWidget(parent)
    , m_screen(screen)
    , m_stack(new QStackedLayout(this))
    , m_hint(new QLabel(this))
{
    setObjectName(QStringLiteral("singleUnitPanel"));
    m_hint->setFont(AppTheme::captionAdaptive());
    ThemedText::apply(m_hint, ThemedText::Level::Tertiary);
    m_stack->addWidget(m_hint);
    m_stack->addWidget(buildEditor());

    connect(&m_screen, &ProductionScreenModel::selectionChanged, this, &SingleUnitPanel::reload);
    connect(&m_screen, &ProductionScreenModel::unitsChanged, this, &SingleUnitPanel::refreshPickers);
    // Clearing the flag forces a refill even though the selected unit still has the same customer;
    // otherwise refreshPickers would stop early and keep the old list.
    connect(&m_screen.queries(), &ProductionQueries::customersChanged, this, [this] {
        m_customersShown = false;
        refreshPickers();
    });
    // Also does the first load: it fills the status list and ends with reload, which chooses
    // between hint and editor.
    retranslate();
}

QWidget* SingleUnitPanel::buildEditor()
{
    m_editor = new QWidget(this);
    m_serial = new QLabel(m_editor);
    QFont serialFont = AppTheme::monoBody();
    serialFont.setWeight(QFont::DemiBold);
    m_serial->setFont(serialFont);
    ThemedText::apply(m_serial, ThemedText::Level::Primary);
    m_status = new QComboBox(m_editor);
    m_status->setMaximumWidth(140);
    m_notes = LineEdits::narrowField(m_editor, 300);
    m_revision = LineEdits::narrowField(m_editor, 120);
    m_color = LineEdits::narrowField(m_editor, 120);
    m_dealer = LineEdits::narrowField(m_editor, 150);
    m_customer = new QComboBox(m_editor);
    m_customer->setMaximumWidth(160);
    m_reprint = new QPushButton(m_editor);
    m_delete = new IconActionButton(QStringLiteral("trash"), std::nullopt, AppTheme::danger(), m_editor);

    auto* row = new QHBoxLayout(m_editor);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    for (QWidget* control : std::initializer_list<QWidget*>{m_serial, m_status, m_notes, m_revision, m_color,
                                                            m_dealer, m_customer})
        row->addWidget(control);
    row->addStretch(1);
    row->addWidget(m_reprint);
    row->addWidget(m_delete);

    const std::pair<QLineEdit*, TextField> fields[] = {{m_notes, TextField::Notes},
                                                       {m_revision, TextField::Revision},
                                                       {m_color, TextField::Color},
                                                       {m_dealer, TextField::Dealer}};
    // Each keystroke is committed. The handler captures the field but not the unit: it asks for
    // the selected unit at the time of the edit, so it stays right as the selection moves and does
    // nothing without one.
    for (const auto& [edit, field] : fields) {
        connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& text) {
            if (QBSerializedUnit* unit = m_screen.selectedUnit())
                m_screen.unitActions().commitText(*unit, field, text);
        });
    }
    // activated is emitted only for a choice by the user, so setCurrentIndex in refreshPickers
    // commits nothing. The status is read from the entry's data, so it does not depend on the
    // entry's position.
    connect(m_status, &QComboBox::activated, this, [this](int index) {
        if (QBSerializedUnit* unit = m_screen.selectedUnit())
            m_screen.unitActions().commitStatus(*unit, SerializedUnitStatus(m_status->itemData(index).toInt()));
    });
    connect(m_customer, &QComboBox::activated, this, [this](int index) {
        QBSerializedUnit* unit = m_screen.selectedUnit();
        if (!unit)
            return;
        // The chosen index is resolved against the same customer list that refreshPickers passes
        // to fill.
        m_screen.unitActions().commitCustomer(
            *unit, UnitCustomerPicker::chosen(m_customer, index, m_screen.queries().allCustomers()));
        // The customer may have filled the dealer.
        showValue(m_dealer, unit->dealerName());
        refreshPickers();
    });
    connect(m_reprint, &QPushButton::clicked, this, [this] {
        if (QBSerializedUnit* unit = m_screen.selectedUnit())
            m_screen.unitActions().reprint(*unit);
    });
    connect(m_delete, &QToolButton::clicked, this, [this] {
        if (QBSerializedUnit* unit = m_screen.selectedUnit())
            m_screen.unitActions().deleteUnit(*unit);
    });
    return m_editor;
}

// The printer icon is drawn in a fixed colour, so a new palette needs a new icon.
void SingleUnitPanel::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange && m_reprint)
        m_reprint->setIcon(SymbolImage::icon(QStringLiteral("printer"), AppTheme::textPrimary().resolved(*this)));
    QWidget::changeEvent(event);
}

void SingleUnitPanel::retranslate()
{
    m_hint->setText(tr("Select a serial row to edit. Ctrl+Click or Shift+Click to multi-select."));
    // The "None" entry is translated text inside the customer list, so the list has to be filled
    // again even if the customers and the link are the same.
    m_customersShown = false;
    m_status->setAccessibleName(tr("Status"));
    {
        // Clearing and refilling moves the current index, which is no choice by the user, so the
        // box stays silent meanwhile. The reload at the end sets the index back to the unit's own
        // status.
        const QSignalBlocker blocker(m_status);
        m_status->clear();
        for (SerializedUnitStatus status : kSerializedUnitStatuses.allCases())
            m_status->addItem(StatusBadgeView::displayName(status), int(status));
    }
    m_notes->setPlaceholderText(tr("Notes"));
    m_revision->setPlaceholderText(tr("Revision"));
    m_color->setPlaceholderText(tr("Color"));
    m_dealer->setPlaceholderText(tr("Dealer"));
    m_customer->setAccessibleName(tr("Customer"));
    m_reprint->setText(tr("Reprint"));
    m_reprint->setIcon(SymbolImage::icon(QStringLiteral("printer"), AppTheme::textPrimary().resolved(*this)));
    // Must come last: it selects the status among the entries added above and relies on the
    // cleared flag to refill the customers.
    reload();
}

// Without a unit only the hint comes up; the hidden editor keeps its old contents until the next
// unit overwrites them.
void SingleUnitPanel::reload()
{
    const QBSerializedUnit* unit = m_screen.selectedUnit();
    m_stack->setCurrentWidget(unit ? m_editor : static_cast<QWidget*>(m_hint));
    if (!unit)
        return;
    showValue(m_notes, unit->notes());
    showValue(m_revision, unit->revision());
    showValue(m_color, unit->itemColor());
    showValue(m_dealer, unit->dealerName());
    refreshPickers();
}

// Leaves the four text fields alone, so a unitsChanged that arrives while the user is typing does
// not rewrite the text being edited.
void SingleUnitPanel::refreshPickers()
{
    const QBSerializedUnit* unit = m_screen.selectedUnit();
    if (!unit)
        return;
    m_serial->setText(unit->serialNumber());
    {
        const QSignalBlocker blocker(m_status);
        // The entry is found by the status number stored with it. If no entry matches, findData
        // gives -1 and the box shows no choice.
        m_status->setCurrentIndex(m_status->findData(int(unit->status())));
    }
    // Refilled only when the list or the link changed: a shop may have many customers.
    if (m_customersShown && m_shownCustomer == unit->customer())
        return;
    // The link is remembered together with the flag, because an empty link alone could not tell a
    // list showing "None" from one not yet filled.
    m_shownCustomer = unit->customer();
    m_customersShown = true;
    UnitCustomerPicker::fill(m_customer, tr("None"), m_screen.queries().allCustomers(), m_shownCustomer);
}
