#include "Views/COGS/RecordTransactionView.h"

#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Views/COGS/RecordTransactionModel.h"
#include "Views/Shared/DecimalField.h"
#include "Views/Shared/FormSheet.h"
#include "Views/Shared/FormSheetFrame.h"
#include "Views/Shared/GrowingTextEdit.h"
#include "Views/Shared/LiveItemChoices.h"
#include "Views/Shared/LiveItemPicker.h"
#include "Views/Shared/WholeNumberField.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

RecordTransactionView::RecordTransactionView(ModelContext& context, ToastManager& toasts, QWidget* parent)
    : QWidget(parent), m_model(new RecordTransactionModel(context, toasts, this)),
      m_choices(new LiveItemChoices(context, this))
{
    setObjectName(QStringLiteral("recordTransaction"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    const FormSheetFrame frame =
        FormSheetFrame::build(this, tr("Cancel"), tr("Record"), QStringLiteral("recordTransactionSections"));
    m_cancel = frame.cancel;
    m_record = frame.confirm;
    connect(m_cancel, &QPushButton::clicked, this, &RecordTransactionView::dismiss);
    connect(m_record, &QPushButton::clicked, m_model, &RecordTransactionModel::record);

    frame.sections->addWidget(buildDetails(frame.content));
    frame.sections->addWidget(buildOptional(frame.content));
    frame.sections->addWidget(buildSummary(frame.content));
    frame.sections->addStretch(1);

    connect(m_model, &RecordTransactionModel::changed, this, &RecordTransactionView::refresh);
    connect(m_model, &RecordTransactionModel::recorded, this, &RecordTransactionView::dismiss);
    refresh();
}

QDialog* RecordTransactionView::presentSheet(QWidget* parent, ModelContext& context, ToastManager& toasts)
{
    QDialog* sheet = FormSheet::create(parent, QStringLiteral("recordTransactionSheet"));
    auto* form = new RecordTransactionView(context, toasts, sheet);
    form->setDismiss([sheet] { sheet->close(); });
    FormSheet::present(sheet, form, tr("Record Transaction"));
    return sheet;
}

QWidget* RecordTransactionView::buildDetails(QWidget* parent)
{
    auto* details = new QGroupBox(tr("Transaction Details"), parent);
    auto* lines = new QFormLayout(details);

    m_type = new QComboBox(details);
    m_type->setAccessibleName(tr("Type"));
    for (InventoryTransactionType type : kInventoryTransactionTypes.allCases()) {
        m_type->addItem(SymbolImage::icon(InventoryTransactionTypes::icon(type), InventoryTransactionTypes::color(type)),
                        InventoryTransactionTypes::displayName(type), int(type));
    }
    connect(m_type, &QComboBox::activated, m_model, [this] {
        m_model->setTransactionType(InventoryTransactionType(m_type->currentData().toInt()));
    });
    lines->addRow(tr("Type"), m_type);

    m_item = new LiveItemPicker(*m_choices, tr("Select item..."), details);
    m_item->setAccessibleName(tr("Item"));
    connect(m_item, &LiveItemPicker::itemChosen, m_model, [this] { m_model->setSelectedItem(m_item->item()); });
    lines->addRow(tr("Item"), m_item);

    const auto numberRow = [&](const QString& title, QLineEdit* field, int width, const QString& placeholder) {
        field->setAccessibleName(title);
        field->setPlaceholderText(placeholder);
        field->setFont(AppTheme::monoBody());
        field->setAlignment(Qt::AlignRight);
        field->setFixedWidth(width);
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(title, details);
        row->addWidget(label);
        row->addStretch(1);
        row->addWidget(field);
        lines->addRow(row);
        return label;
    };
    m_quantity = new WholeNumberField(details);
    numberRow(tr("Quantity"), m_quantity, kQuantityWidth, QStringLiteral("1"));
    connect(m_quantity, &WholeNumberField::valueEdited, m_model, &RecordTransactionModel::setQuantity);

    m_unitCost = new DecimalField(details);
    m_unitCost->acceptCurrencySymbol(m_model->currencyCode());
    m_unitCostTitle = numberRow(tr("Unit Cost"), m_unitCost, kUnitCostWidth,
              LocaleFormatter::shared().currencyOrGeneric(Decimal(), m_model->currencyCode()));
    connect(m_unitCost, &DecimalField::valueEdited, m_model, &RecordTransactionModel::setUnitCost);

    m_date = new QDateEdit(details);
    m_date->setCalendarPopup(true);
    m_date->setDisplayFormat(LocaleFormatter::shared().abbreviatedDateEditFormat());
    m_date->setAccessibleName(tr("Date"));
    connect(m_date, &QDateEdit::dateChanged, m_model, &RecordTransactionModel::setTransactionDay);
    lines->addRow(tr("Date"), m_date);
    return details;
}

QWidget* RecordTransactionView::buildOptional(QWidget* parent)
{
    auto* optional = new QGroupBox(tr("Optional"), parent);
    auto* lines = new QVBoxLayout(optional);
    m_reference = new QLineEdit(optional);
    const QString referenceTitle = tr("Reference (PO#, Invoice#, etc.)");
    m_reference->setPlaceholderText(referenceTitle);
    m_reference->setAccessibleName(referenceTitle);
    connect(m_reference, &QLineEdit::textEdited, m_model, &RecordTransactionModel::setReference);
    lines->addWidget(m_reference);
    m_notes = new GrowingTextEdit(2, 4, optional);
    m_notes->setPlaceholderText(tr("Notes"));
    m_notes->setAccessibleName(tr("Notes"));
    connect(m_notes, &QPlainTextEdit::textChanged, this, [this] { m_model->setNotes(m_notes->toPlainText()); });
    lines->addWidget(m_notes);
    return optional;
}

QWidget* RecordTransactionView::buildSummary(QWidget* parent)
{
    auto* summary = new QGroupBox(tr("Summary"), parent);
    auto* row = new QHBoxLayout(summary);
    m_totalTitle = new QLabel(tr("Total Cost"), summary);
    m_totalTitle->setFont(AppTheme::label());
    row->addWidget(m_totalTitle);
    row->addStretch(1);
    m_total = new QLabel(summary);
    m_total->setObjectName(QStringLiteral("recordTransactionTotal"));
    QFont amount = AppTheme::monoBody();
    amount.setBold(true);
    m_total->setFont(amount);
    m_total->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::accent().name()));
    row->addWidget(m_total);
    return summary;
}

void RecordTransactionView::refresh()
{
    m_type->setCurrentIndex(m_type->findData(int(m_model->transactionType())));
    m_item->setItem(m_model->selectedItem());
    m_quantity->setValue(m_model->quantity());
    m_unitCost->setValue(m_model->unitCost());
    {
        const QSignalBlocker quiet(m_date);
        m_date->setDate(m_model->transactionDate().toLocalTime().date());
    }
    if (m_reference->text() != m_model->reference())
        m_reference->setText(m_model->reference());
    m_notes->setTextKeepingCursor(m_model->notes());
    m_total->setText(LocaleFormatter::shared().currencyOrGeneric(m_model->totalCost(), m_model->currencyCode()));
    // A sale is priced, not costed: its amounts are named as the buyer pays them.
    const bool sale = m_model->transactionType() == InventoryTransactionType::Sale;
    m_unitCostTitle->setText(sale ? tr("Unit Price") : tr("Unit Cost"));
    m_unitCost->setAccessibleName(m_unitCostTitle->text());
    m_totalTitle->setText(sale ? tr("Total") : tr("Total Cost"));
    m_record->setEnabled(m_model->isValid());
}

void RecordTransactionView::dismiss()
{
    if (m_dismiss)
        m_dismiss();
}
