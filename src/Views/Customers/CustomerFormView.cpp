/*
 * Connects the customer form's widgets to its model in both directions. What the user types goes
 * into the model through setText(), and the model's changed signal runs refresh(), which writes
 * back differing texts and enables the confirm button only for a valid form. The confirm button
 * calls save() on the model directly, and the form closes on the saved signal, so a failed save
 * leaves it open.
 */
#include "Views/Customers/CustomerFormView.h"

#include "Views/Shared/FormSheet.h"
#include "Views/Shared/FormSheetFrame.h"
#include "Views/Shared/GrowingTextEdit.h"

#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CustomerFormView::CustomerFormView(ModelContext& context, CustomerFormMode mode, ToastManager& toasts,
                                   QWidget* parent)
    : QWidget(parent), m_model(new CustomerFormModel(context, mode, toasts, this))
{
    using Field = CustomerFormModel::Field;
    setObjectName(QStringLiteral("customerForm"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    const FormSheetFrame frame = FormSheetFrame::build(this, tr("Cancel"), m_model->confirmTitle(),
                                                       QStringLiteral("customerFormSections"));
    m_cancel = frame.cancel;
    m_confirm = frame.confirm;
    connect(m_cancel, &QPushButton::clicked, this, &CustomerFormView::dismiss);
    connect(m_confirm, &QPushButton::clicked, m_model, &CustomerFormModel::save);

    auto* contact = new QGroupBox(tr("Contact Information"), frame.content);
    auto* lines = new QFormLayout(contact);
    m_firstName = addLine(lines, tr("First Name"), Field::FirstName);
    m_lastName = addLine(lines, tr("Last Name"), Field::LastName);
    m_email = addLine(lines, tr("Email"), Field::Email);
    m_phone = addLine(lines, tr("Phone"), Field::Phone);
    m_company = addLine(lines, tr("Company"), Field::Company);
    frame.sections->addWidget(contact);
    m_address = addTextSection(frame, tr("Address"), Field::Address, 5);
    m_notes = addTextSection(frame, tr("Notes"), Field::Notes, 6);
    frame.sections->addStretch(1);

    connect(m_model, &CustomerFormModel::changed, this, &CustomerFormView::refresh);
    connect(m_model, &CustomerFormModel::saved, this, &CustomerFormView::dismiss);
    refresh();
}

QDialog* CustomerFormView::presentSheet(QWidget* parent, ModelContext& context, CustomerFormMode mode,
                                        ToastManager& toasts)
{
    QDialog* sheet = FormSheet::create(parent, QStringLiteral("customerFormSheet"));
    auto* form = new CustomerFormView(context, mode, toasts, sheet);
    // Cancel and a successful save both reach this callback through dismiss().
    form->setDismiss([sheet] { sheet->close(); });
    FormSheet::present(sheet, form, form->model().navigationTitle());
    sheet->resize(kOpeningWidth, kOpeningHeight);
    return sheet;
}

QLineEdit* CustomerFormView::addLine(QFormLayout* form, const QString& label, CustomerFormModel::Field field)
{
    auto* line = new QLineEdit(form->parentWidget());
    line->setAccessibleName(label);
    form->addRow(label, line);
    // Fires for the user's typing only, not for setText(), so refresh() does not feed its own
    // writes back into the model.
    connect(line, &QLineEdit::textEdited, m_model,
            [this, field](const QString& text) { m_model->setText(field, text); });
    return line;
}

GrowingTextEdit* CustomerFormView::addTextSection(const FormSheetFrame& frame, const QString& title,
                                                  CustomerFormModel::Field field, int mostLines)
{
    auto* group = new QGroupBox(title, frame.content);
    auto* column = new QVBoxLayout(group);
    auto* text = new GrowingTextEdit(3, mostLines, group);
    text->setAccessibleName(title);
    text->setPlaceholderText(title);
    column->addWidget(text);
    // Unlike textEdited, this also fires when refresh() sets the text. The loop ends in the model,
    // which ignores a text equal to the one it holds.
    connect(text, &QPlainTextEdit::textChanged, this,
            [this, text, field] { m_model->setText(field, text->toPlainText()); });
    frame.sections->addWidget(group);
    return text;
}

void CustomerFormView::refresh()
{
    using Field = CustomerFormModel::Field;
    const auto show = [this](QLineEdit* line, Field field) {
        // Setting a text moves the cursor to the end, so without this check typing in the middle
        // of a name would throw the cursor there at each key.
        if (line->text() != m_model->text(field))
            line->setText(m_model->text(field));
    };
    show(m_firstName, Field::FirstName);
    show(m_lastName, Field::LastName);
    show(m_email, Field::Email);
    show(m_phone, Field::Phone);
    show(m_company, Field::Company);
    m_address->setTextKeepingCursor(m_model->text(Field::Address));
    m_notes->setTextKeepingCursor(m_model->text(Field::Notes));
    m_confirm->setEnabled(m_model->isValid());
}

// Loads the stored values on the first showing only. Loading again when the form is shown a second
// time would overwrite what was typed since.
void CustomerFormView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        m_model->loadExistingData();
    }
}

void CustomerFormView::dismiss()
{
    if (m_dismiss)
        m_dismiss();
    else
        hide();
}
