#include "Views/WorkOrders/WorkOrderFormView.h"

#include "Models/QBWorkOrder.h"
#include "Models/QBWorkOrderTemplate.h"
#include "Platform/Clock.h"
#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/Shared/FormSheet.h"
#include "Views/Shared/FormSheetFrame.h"
#include "Views/Shared/GrowingTextEdit.h"
#include "Views/Shared/LineEdits.h"
#include "Views/Shared/WholeNumberField.h"
#include "Views/WorkOrders/StatusBadge.h"
#include "Views/WorkOrders/WorkOrderChecklistSection.h"
#include "Views/WorkOrders/WorkOrderCustomFieldsSection.h"
#include "Views/WorkOrders/WorkOrderCustomerSection.h"
#include "Views/WorkOrders/WorkOrderFormModel.h"
#include "Views/WorkOrders/WorkOrderTagsSection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

using LineEdits::setTextKeepingCursor;

void showDate(QDateEdit* picker, const std::optional<QDateTime>& when)
{
    const QSignalBlocker quiet(picker);
    picker->setDate((when ? *when : Clock::now()).toLocalTime().date());
}

}

WorkOrderFormView::WorkOrderFormView(ModelContext& context, WorkOrderFormMode mode,
                                     QBWorkOrderTemplate* initialTemplate, EmailSender& email,
                                     WorkOrderPrintSheetOpener& printSheet, ToastManager& toasts, QWidget* parent)
    : QWidget(parent), m_model(new WorkOrderFormModel(context, mode, initialTemplate, email, toasts, this)),
      m_printSheet(printSheet)
{
    setObjectName(QStringLiteral("workOrderForm"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    const FormSheetFrame frame = FormSheetFrame::build(this, tr("Cancel"), m_model->confirmTitle(),
                                                       QStringLiteral("workOrderFormSections"));
    m_cancel = frame.cancel;
    m_confirm = frame.confirm;
    connect(m_cancel, &QPushButton::clicked, this, &WorkOrderFormView::dismiss);
    connect(m_confirm, &QPushButton::clicked, m_model, &WorkOrderFormModel::save);
    QWidget* content = frame.content;
    QVBoxLayout* sections = frame.sections;
    sections->addWidget(buildTemplateSection());
    sections->addWidget(buildDetailsSection());
    sections->addWidget(buildDatesSection());
    m_customer = new WorkOrderCustomerSection(*m_model, content);
    sections->addWidget(m_customer);
    m_tags = new WorkOrderTagsSection(*m_model, content);
    sections->addWidget(m_tags);
    m_checklist = new WorkOrderChecklistSection(*m_model, content);
    sections->addWidget(m_checklist);
    m_customFields = new WorkOrderCustomFieldsSection(*m_model, content);
    sections->addWidget(m_customFields);
    sections->addWidget(buildNotesSection());
    sections->addStretch(1);

    connect(m_model, &WorkOrderFormModel::changed, this, &WorkOrderFormView::refresh);
    connect(m_model, &WorkOrderFormModel::recordsChanged, this, &WorkOrderFormView::rebuildTemplateChoices);
    connect(m_model, &WorkOrderFormModel::saved, this, &WorkOrderFormView::afterSave);
    rebuildTemplateChoices();
    refresh();
}

QDialog* WorkOrderFormView::presentSheet(QWidget* parent, ModelContext& context, WorkOrderFormMode mode,
                                         QBWorkOrderTemplate* initialTemplate, EmailSender& email,
                                         WorkOrderPrintSheetOpener& printSheet)
{
    QDialog* sheet = FormSheet::create(parent, QStringLiteral("workOrderFormSheet"));
    auto* form = new WorkOrderFormView(context, mode, initialTemplate, email, printSheet, ToastManager::shared(),
                                       sheet);
    form->setDismiss([sheet] { sheet->close(); });
    FormSheet::present(sheet, form, form->model().navigationTitle());
    return sheet;
}

QWidget* WorkOrderFormView::buildTemplateSection()
{
    auto* group = new QGroupBox(tr("Template"), this);
    auto* form = new QFormLayout(group);
    m_templatePicker = new QComboBox(group);
    m_templatePicker->setAccessibleName(tr("Template"));
    form->addRow(tr("Template"), m_templatePicker);
    // Only the user's own pick applies a template; filling the choices does not.
    connect(m_templatePicker, &QComboBox::activated, this, [this](int index) {
        const QList<QBWorkOrderTemplate*>& templates = m_model->templates();
        m_model->chooseTemplate(index >= 1 && index <= templates.size() ? templates.at(index - 1) : nullptr);
    });
    return group;
}

QWidget* WorkOrderFormView::buildDetailsSection()
{
    auto* group = new QGroupBox(tr("Details"), this);
    auto* form = new QFormLayout(group);
    m_title = new QLineEdit(group);
    m_title->setPlaceholderText(tr("Title"));
    m_title->setAccessibleName(tr("Title"));
    form->addRow(tr("Title"), m_title);
    m_description = new GrowingTextEdit(3, 6, group);
    m_description->setPlaceholderText(tr("Description"));
    m_description->setAccessibleName(tr("Description"));
    form->addRow(tr("Description"), m_description);

    auto* statusRow = new QHBoxLayout;
    m_status = new QComboBox(group);
    m_status->setAccessibleName(tr("Status"));
    for (const WorkOrderStatus status : kWorkOrderStatuses.allCases()) {
        m_status->addItem(SymbolImage::icon(WorkOrderStatuses::icon(status), WorkOrderStatuses::color(status)),
                          StatusBadge::localizedName(status), int(status));
    }
    statusRow->addStretch(1);
    statusRow->addWidget(m_status);
    form->addRow(tr("Status"), statusRow);

    auto* quantityRow = new QHBoxLayout;
    quantityRow->addStretch(1);
    m_quantity = new WholeNumberField(group);
    m_quantity->setPlaceholderText(QStringLiteral("1"));
    m_quantity->setAccessibleName(tr("Quantity"));
    m_quantity->setFont(AppTheme::monoBody());
    m_quantity->setAlignment(Qt::AlignRight);
    m_quantity->setFixedWidth(80);
    quantityRow->addWidget(m_quantity);
    form->addRow(tr("Quantity"), quantityRow);

    connect(m_title, &QLineEdit::textEdited, m_model, &WorkOrderFormModel::setTitle);
    connect(m_description, &QPlainTextEdit::textChanged, this,
            [this] { m_model->setDescription(m_description->toPlainText()); });
    connect(m_status, &QComboBox::activated, this, [this](int index) {
        m_model->setStatus(static_cast<WorkOrderStatus>(m_status->itemData(index).toInt()));
    });
    connect(m_quantity, &WholeNumberField::valueEdited, m_model, &WorkOrderFormModel::setQuantity);
    return group;
}

QWidget* WorkOrderFormView::buildDatesSection()
{
    auto* group = new QGroupBox(tr("Dates"), this);
    auto* form = new QFormLayout(group);
    const auto addDate = [&](const QString& toggleText, const QString& pickerText, QCheckBox*& toggle,
                             QDateEdit*& picker) {
        toggle = new QCheckBox(toggleText, group);
        form->addRow(toggle);
        picker = new QDateEdit(group);
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(LocaleFormatter::shared().abbreviatedDateEditFormat());
        picker->setAccessibleName(pickerText);
        form->addRow(pickerText, picker);
    };
    addDate(tr("Due Date"), tr("Due"), m_hasDueDate, m_dueDate);
    addDate(tr("Date Requested"), tr("Requested"), m_hasDateRequested, m_dateRequested);
    connect(m_hasDueDate, &QCheckBox::toggled, m_model, &WorkOrderFormModel::setHasDueDate);
    connect(m_hasDateRequested, &QCheckBox::toggled, m_model, &WorkOrderFormModel::setHasDateRequested);
    connect(m_dueDate, &QDateEdit::dateChanged, this,
            [this](QDate day) { m_model->setDueDate(QDateTime(day, QTime(12, 0))); });
    connect(m_dateRequested, &QDateEdit::dateChanged, this,
            [this](QDate day) { m_model->setDateRequested(QDateTime(day, QTime(12, 0))); });
    return group;
}

QWidget* WorkOrderFormView::buildNotesSection()
{
    auto* group = new QGroupBox(tr("Additional"), this);
    auto* form = new QFormLayout(group);
    // Titles above the fields: the terms' title is long in some languages.
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    m_notes = new GrowingTextEdit(3, 6, group);
    m_notes->setPlaceholderText(tr("Notes"));
    m_notes->setAccessibleName(tr("Notes"));
    m_headerText = new GrowingTextEdit(2, 4, group);
    m_headerText->setPlaceholderText(tr("Header / Terms & Conditions"));
    m_headerText->setAccessibleName(tr("Header / Terms & Conditions"));
    form->addRow(tr("Notes"), m_notes);
    // A title given as text would get the field as its buddy, and Qt
    // measures a buddy's title as a mnemonic text, without its "&", which the
    // style then draws: without a buddy it is measured as drawn. The field
    // carries its own accessible name.
    form->addRow(new QLabel(tr("Header / Terms & Conditions"), group), m_headerText);
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] { m_model->setNotes(m_notes->toPlainText()); });
    connect(m_headerText, &QPlainTextEdit::textChanged, this,
            [this] { m_model->setHeaderText(m_headerText->toPlainText()); });
    return group;
}

void WorkOrderFormView::rebuildTemplateChoices()
{
    m_templatePicker->clear();
    m_templatePicker->addItem(tr("None"));
    for (const QBWorkOrderTemplate* source : m_model->templates())
        m_templatePicker->addItem(source->name());
    refresh();
}

void WorkOrderFormView::refresh()
{
    // A linked template deleted since is not offered: the picker then shows no choice.
    QBWorkOrderTemplate* selected = m_model->selectedTemplate();
    const qsizetype at = selected ? m_model->templates().indexOf(selected) : -1;
    m_templatePicker->setCurrentIndex(selected ? (at < 0 ? -1 : int(at) + 1) : 0);
    setTextKeepingCursor(m_title, m_model->title());
    m_description->setTextKeepingCursor(m_model->description());
    m_status->setCurrentIndex(m_status->findData(int(m_model->status())));
    m_quantity->setValue(m_model->quantity());
    {
        const QSignalBlocker quietDue(m_hasDueDate);
        const QSignalBlocker quietRequested(m_hasDateRequested);
        m_hasDueDate->setChecked(m_model->hasDueDate());
        m_hasDateRequested->setChecked(m_model->hasDateRequested());
    }
    const auto showRow = [](QDateEdit* picker, bool shown) {
        auto* form = qobject_cast<QFormLayout*>(picker->parentWidget()->layout());
        form->setRowVisible(picker, shown);
    };
    showRow(m_dueDate, m_model->hasDueDate());
    showRow(m_dateRequested, m_model->hasDateRequested());
    showDate(m_dueDate, m_model->dueDate());
    showDate(m_dateRequested, m_model->dateRequested());
    m_notes->setTextKeepingCursor(m_model->notes());
    m_headerText->setTextKeepingCursor(m_model->headerText());
    m_confirm->setEnabled(m_model->isValid());
}

void WorkOrderFormView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        m_model->loadExistingData();
    }
}

void WorkOrderFormView::afterSave(QBWorkOrder* workOrder)
{
    if (!m_printSheet.isAvailable()) {
        dismiss();
        return;
    }
    const Result<QDialog*> sheet = m_printSheet.open(*workOrder, [this] {
        m_model->clearSavedWorkOrder();
        dismiss();
    }, this);
    if (!sheet)
        dismiss();
}

void WorkOrderFormView::dismiss()
{
    if (m_dismiss)
        m_dismiss();
    else
        hide();
}
