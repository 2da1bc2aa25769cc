#include "Views/Settings/WorkOrderTemplates/WOTemplateFormView.h"

#include "Views/Settings/WorkOrderTemplates/WOTemplateChecklistEditor.h"
#include "Views/Settings/WorkOrderTemplates/WOTemplateFieldsEditor.h"
#include "Views/Settings/WorkOrderTemplates/WOTemplateFormModel.h"
#include "Views/Shared/FormSheet.h"
#include "Views/Shared/FormSheetFrame.h"
#include "Views/Shared/GrowingTextEdit.h"

#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void setTextKeepingCursor(QLineEdit* field, const QString& text)
{
    if (field->text() != text)
        field->setText(text);
}

QGroupBox* section(const QString& title, QWidget* content, QWidget* parent)
{
    auto* group = new QGroupBox(title, parent);
    auto* column = new QVBoxLayout(group);
    column->addWidget(content);
    return group;
}

}

WOTemplateFormView::WOTemplateFormView(ModelContext& context, WOTemplateFormMode mode, ToastManager& toasts,
                                       QWidget* parent)
    : QWidget(parent), m_model(new WOTemplateFormModel(context, mode, toasts, this))
{
    setObjectName(QStringLiteral("woTemplateForm"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    const FormSheetFrame frame = FormSheetFrame::build(this, tr("Cancel"), m_model->confirmTitle(),
                                                       QStringLiteral("woTemplateFormSections"));
    m_cancel = frame.cancel;
    m_confirm = frame.confirm;
    connect(m_cancel, &QPushButton::clicked, this, &WOTemplateFormView::dismiss);
    connect(m_confirm, &QPushButton::clicked, m_model, &WOTemplateFormModel::save);
    QWidget* content = frame.content;
    QVBoxLayout* sections = frame.sections;
    sections->addWidget(buildDetailsSection());
    sections->addWidget(buildDefaultsSection());
    m_checklist = new WOTemplateChecklistEditor(*m_model, content);
    sections->addWidget(section(tr("Checklist Items"), m_checklist, content));
    m_customFields = new WOTemplateFieldsEditor(*m_model, content);
    sections->addWidget(section(tr("Custom Fields"), m_customFields, content));
    sections->addStretch(1);

    connect(m_model, &WOTemplateFormModel::changed, this, &WOTemplateFormView::refresh);
    connect(m_model, &WOTemplateFormModel::saved, this, &WOTemplateFormView::dismiss);
    refresh();
}

QDialog* WOTemplateFormView::presentSheet(QWidget* parent, ModelContext& context, WOTemplateFormMode mode)
{
    QDialog* sheet = FormSheet::create(parent, QStringLiteral("woTemplateFormSheet"));
    auto* form = new WOTemplateFormView(context, mode, ToastManager::shared(), sheet);
    form->setDismiss([sheet] { sheet->close(); });
    FormSheet::present(sheet, form, form->model().navigationTitle());
    return sheet;
}

QWidget* WOTemplateFormView::buildDetailsSection()
{
    auto* group = new QGroupBox(tr("Template Details"), this);
    auto* form = new QFormLayout(group);
    m_name = new QLineEdit(group);
    m_name->setAccessibleName(tr("Template Name"));
    form->addRow(tr("Template Name"), m_name);
    m_description = new GrowingTextEdit(2, 4, group);
    m_description->setAccessibleName(tr("Description"));
    form->addRow(tr("Description"), m_description);
    connect(m_name, &QLineEdit::textEdited, m_model, &WOTemplateFormModel::setName);
    connect(m_description, &QPlainTextEdit::textChanged, this,
            [this] { m_model->setTemplateDescription(m_description->toPlainText()); });
    return group;
}

QWidget* WOTemplateFormView::buildDefaultsSection()
{
    auto* group = new QGroupBox(tr("Default Values"), this);
    auto* form = new QFormLayout(group);
    m_defaultTitle = new QLineEdit(group);
    m_defaultTitle->setAccessibleName(tr("Default Title"));
    form->addRow(tr("Default Title"), m_defaultTitle);
    connect(m_defaultTitle, &QLineEdit::textEdited, m_model, &WOTemplateFormModel::setDefaultTitle);
    const auto addText = [&](const QString& label, GrowingTextEdit*& field, void (WOTemplateFormModel::*set)(const QString&)) {
        field = new GrowingTextEdit(2, 4, group);
        field->setAccessibleName(label);
        form->addRow(label, field);
        GrowingTextEdit* edit = field;
        // The model by a pointer of the slot's own: GCC 12's vptr check reads
        // `this` wrongly for a member function called through a member
        // reached by `this` in a lambda made inside another.
        connect(edit, &QPlainTextEdit::textChanged, this,
                [model = m_model, edit, set] { (model->*set)(edit->toPlainText()); });
    };
    addText(tr("Default Description"), m_defaultDescription, &WOTemplateFormModel::setDefaultDescription);
    addText(tr("Default Notes"), m_defaultNotes, &WOTemplateFormModel::setDefaultNotes);
    addText(tr("Header / Terms"), m_headerText, &WOTemplateFormModel::setHeaderText);
    return group;
}

void WOTemplateFormView::refresh()
{
    setTextKeepingCursor(m_name, m_model->name());
    m_description->setTextKeepingCursor(m_model->templateDescription());
    setTextKeepingCursor(m_defaultTitle, m_model->defaultTitle());
    m_defaultDescription->setTextKeepingCursor(m_model->defaultDescription());
    m_defaultNotes->setTextKeepingCursor(m_model->defaultNotes());
    m_headerText->setTextKeepingCursor(m_model->headerText());
    m_confirm->setEnabled(m_model->isValid());
}

void WOTemplateFormView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        m_model->loadExistingData();
    }
}

void WOTemplateFormView::dismiss()
{
    if (m_dismiss)
        m_dismiss();
    else
        hide();
}
