#include "Views/BOM/BOMFormView.h"

#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Views/BOM/BOMComponentsEditor.h"
#include "Views/Shared/FormSheet.h"
#include "Views/Shared/FormSheetFrame.h"
#include "Views/Shared/GrowingTextEdit.h"
#include "Views/Shared/LiveItemChoices.h"
#include "Views/Shared/LiveItemPicker.h"
#include "Views/Shared/WholeNumberField.h"

#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

BOMFormView::BOMFormView(ModelContext& context, BOMFormMode mode, ToastManager& toasts, QWidget* parent)
    : QWidget(parent), m_model(new BOMFormModel(context, mode, toasts, this)),
      m_choices(new LiveItemChoices(context, this))
{
    setObjectName(QStringLiteral("bomForm"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    const FormSheetFrame frame =
        FormSheetFrame::build(this, tr("Cancel"), m_model->confirmTitle(), QStringLiteral("bomFormSections"));
    m_cancel = frame.cancel;
    m_confirm = frame.confirm;
    connect(m_cancel, &QPushButton::clicked, this, &BOMFormView::dismiss);
    connect(m_confirm, &QPushButton::clicked, m_model, &BOMFormModel::save);

    frame.sections->addWidget(buildDetails(frame.content));
    frame.sections->addWidget(buildOutput(frame.content));
    auto* components = new QGroupBox(tr("Components"), frame.content);
    auto* componentsColumn = new QVBoxLayout(components);
    m_components = new BOMComponentsEditor(*m_model, *m_choices, components);
    componentsColumn->addWidget(m_components);
    frame.sections->addWidget(components);
    frame.sections->addWidget(buildCostSummary(frame.content));
    frame.sections->addStretch(1);

    connect(m_model, &BOMFormModel::changed, this, &BOMFormView::refresh);
    connect(m_model, &BOMFormModel::saved, this, &BOMFormView::dismiss);
    refresh();
}

QDialog* BOMFormView::presentSheet(QWidget* parent, ModelContext& context, BOMFormMode mode, ToastManager& toasts)
{
    QDialog* sheet = FormSheet::create(parent, QStringLiteral("bomFormSheet"));
    auto* form = new BOMFormView(context, mode, toasts, sheet);
    form->setDismiss([sheet] { sheet->close(); });
    FormSheet::present(sheet, form, form->model().navigationTitle());
    sheet->resize(kOpeningWidth, kOpeningHeight);
    return sheet;
}

QWidget* BOMFormView::buildDetails(QWidget* parent)
{
    auto* details = new QGroupBox(tr("BOM Details"), parent);
    auto* lines = new QFormLayout(details);
    m_name = new QLineEdit(details);
    m_name->setAccessibleName(tr("Name"));
    m_name->setPlaceholderText(tr("Name"));
    connect(m_name, &QLineEdit::textEdited, m_model, &BOMFormModel::setName);
    lines->addRow(tr("Name"), m_name);
    m_description = new GrowingTextEdit(2, 4, details);
    m_description->setAccessibleName(tr("Description"));
    m_description->setPlaceholderText(tr("Description"));
    connect(m_description, &QPlainTextEdit::textChanged, this,
            [this] { m_model->setBomDescription(m_description->toPlainText()); });
    lines->addRow(tr("Description"), m_description);
    return details;
}

QWidget* BOMFormView::buildOutput(QWidget* parent)
{
    auto* output = new QGroupBox(tr("Output"), parent);
    auto* lines = new QFormLayout(output);
    m_outputPicker = new LiveItemPicker(*m_choices, tr("None"), output);
    m_outputPicker->setAccessibleName(tr("Output Item"));
    connect(m_outputPicker, &LiveItemPicker::itemChosen, m_model,
            [this] { m_model->setOutputItem(m_outputPicker->item()); });
    lines->addRow(tr("Output Item"), m_outputPicker);

    auto* quantityRow = new QHBoxLayout;
    quantityRow->addWidget(new QLabel(tr("Output Quantity"), output));
    quantityRow->addStretch(1);
    m_outputQuantity = new WholeNumberField(output);
    m_outputQuantity->setAccessibleName(tr("Output Quantity"));
    m_outputQuantity->setPlaceholderText(QStringLiteral("1"));
    m_outputQuantity->setFont(AppTheme::monoBody());
    m_outputQuantity->setAlignment(Qt::AlignRight);
    m_outputQuantity->setFixedWidth(kQuantityWidth);
    connect(m_outputQuantity, &WholeNumberField::valueEdited, m_model, &BOMFormModel::setOutputQuantity);
    quantityRow->addWidget(m_outputQuantity);
    lines->addRow(quantityRow);
    return output;
}

QWidget* BOMFormView::buildCostSummary(QWidget* parent)
{
    auto* summary = new QGroupBox(tr("Cost Summary"), parent);
    auto* row = new QHBoxLayout(summary);
    auto* label = new QLabel(tr("Estimated Cost"), summary);
    label->setFont(AppTheme::label());
    row->addWidget(label);
    row->addStretch(1);
    m_estimatedCost = new QLabel(summary);
    m_estimatedCost->setObjectName(QStringLiteral("bomFormEstimatedCost"));
    QFont amount = AppTheme::monoBody();
    amount.setBold(true);
    m_estimatedCost->setFont(amount);
    m_estimatedCost->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::accent().name()));
    row->addWidget(m_estimatedCost);
    return summary;
}

void BOMFormView::refresh()
{
    if (m_name->text() != m_model->name())
        m_name->setText(m_model->name());
    m_description->setTextKeepingCursor(m_model->bomDescription());
    m_outputPicker->setItem(m_model->outputItem());
    m_outputQuantity->setValue(m_model->outputQuantity());
    m_estimatedCost->setText(LocaleFormatter::shared().currency(m_model->estimatedCost(), u"USD"));
    m_confirm->setEnabled(m_model->isValid());
}

void BOMFormView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_loaded) {
        m_loaded = true;
        m_model->loadExistingData();
    }
}

void BOMFormView::dismiss()
{
    if (m_dismiss)
        m_dismiss();
    else
        hide();
}
