/*
 * Asks for a first and last name and passes them to the order form model as they are typed, so the
 * names live in the model and can outlast the dialog. The refresh reads the names back and lets
 * the model decide whether Add is enabled.
 */
#include "Views/Production/NewCustomerSheet.h"

#include "Views/Production/ProductionOrderFormModel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

NewCustomerSheet::NewCustomerSheet(ProductionOrderFormModel& model, QWidget* parent)
    : QDialog(parent)
    , m_model(model)
    , m_first(new QLineEdit(this))
    , m_last(new QLineEdit(this))
{
    setObjectName(QStringLiteral("newCustomerSheet"));
    setWindowTitle(tr("New Customer"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    m_first->setPlaceholderText(tr("First Name"));
    m_first->setAccessibleName(tr("First Name"));
    m_last->setPlaceholderText(tr("Last Name"));
    m_last->setAccessibleName(tr("Last Name"));
    auto* form = new QFormLayout;
    form->addRow(m_first);
    form->addRow(m_last);

    auto* buttons = new QDialogButtonBox(this);
    m_cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    m_add = buttons->addButton(tr("Add"), QDialogButtonBox::AcceptRole);
    m_add->setDefault(true);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Calls the model and not accept(), so the click does not by itself close the sheet as a
    // successful dialog would.
    connect(m_add, &QPushButton::clicked, this, [this] { m_model.addCustomer(); });
    connect(m_first, &QLineEdit::textEdited, &m_model, &ProductionOrderFormModel::setNewCustomerFirst);
    connect(m_last, &QLineEdit::textEdited, &m_model, &ProductionOrderFormModel::setNewCustomerLast);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addStretch(1);
    layout->addWidget(buttons);
    // The model may still hold names from an earlier opening, which are shown at once.
    refresh();
}

void NewCustomerSheet::refresh()
{
    // Setting the text moves the cursor to the end, so equal text is left alone; otherwise typing
    // in the middle of a name would be disturbed.
    if (m_first->text() != m_model.newCustomerFirst())
        m_first->setText(m_model.newCustomerFirst());
    if (m_last->text() != m_model.newCustomerLast())
        m_last->setText(m_model.newCustomerLast());
    m_add->setEnabled(m_model.canAddCustomer());
}

void NewCustomerSheet::done(int result)
{
    // However the sheet closes, the form stops showing it; the names stay.
    m_model.setShowingNewCustomer(false);
    // Runs after the flag is cleared, so whoever handles the dialog's finished signal already
    // finds the model updated.
    QDialog::done(result);
}
