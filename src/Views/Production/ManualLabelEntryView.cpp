/*
 * Builds the form of the manual label sheet and keeps it in step with its model. Edits go straight
 * to the model's setters; an accepted change comes back as valuesChanged, and the picker, date
 * row, preview and confirm button are then redrawn from the model. A change in the design list
 * comes back as designsChanged and redraws the design area. The text fields are not written back,
 * since the model gets its texts from them. Confirming closes the sheet once the model reports
 * success.
 */
#include "Views/Production/ManualLabelEntryView.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Theme/AppTheme.h"
#include "Theme/ThemedText.h"
#include "Views/Shared/FormSheet.h"
#include "Views/Shared/FormSheetFrame.h"
#include "Views/Shared/LabelPreviewView.h"
#include "Views/Shared/RecordPicker.h"
#include "Views/Shared/ThemedLabel.h"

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
#include <QVBoxLayout>

namespace {

// A design as the picker offers it: its name, and its label size when it has one.
QString manualDesignChoice(const QBLabelDesign& design)
{
    // A design named "Tag" whose template gives the dimension label "2 x 1" is offered as "Tag (2
    // x 1)", and as plain "Tag" when it has no template.
    const QBLabelTemplate* size = design.labelTemplate();
    return size ? design.name() + QStringLiteral(" (") + size->dimensionLabel() + u')' : design.name();
}

}

// The model is a child of this widget and is destroyed with it. It is created in the initializer
// list because the body already reads the starting day from it.
ManualLabelEntryView::ManualLabelEntryView(ModelContext& context, PrintQueueService& printQueue, ToastManager& toasts,
                                           QWidget* parent)
    : QWidget(parent), m_model(new ManualLabelEntryModel(context, printQueue, toasts, this))
{
    setObjectName(QStringLiteral("manualLabelEntry"));
    setMinimumSize(kMinimumSize);
    const FormSheetFrame frame =
        FormSheetFrame::build(this, tr("Cancel"), tr("Add to Queue"), QStringLiteral("manualLabelSections"));
    m_cancel = frame.cancel;
    m_add = frame.confirm;

    auto* designBox = new QGroupBox(tr("Label Design"), frame.content);
    auto* designColumn = new QVBoxLayout(designBox);
    // This text and the picker row sit in the same column, and refreshDesigns() shows exactly one
    // of them.
    m_noDesigns = ThemedLabel::make(tr("No production label designs found. Create one in Settings → Label Designs."),
                                    AppTheme::captionAdaptive(), ThemedText::Level::Tertiary, designBox);
    m_noDesigns->setWordWrap(true);
    m_designRow = new QWidget(designBox);
    auto* designForm = new QFormLayout(m_designRow);
    designForm->setContentsMargins(0, 0, 0, 0);
    m_design = new QComboBox(m_designRow);
    m_design->setObjectName(QStringLiteral("manualLabelDesign"));
    m_design->setAccessibleName(tr("Design"));
    designForm->addRow(tr("Design"), m_design);
    designColumn->addWidget(m_noDesigns);
    designColumn->addWidget(m_designRow);
    frame.sections->addWidget(designBox);

    auto* valuesBox = new QGroupBox(tr("Label Values"), frame.content);
    auto* valuesForm = new QFormLayout(valuesBox);
    m_serial = new QLineEdit(valuesBox);
    m_serial->setObjectName(QStringLiteral("manualLabelSerial"));
    m_serial->setAccessibleName(tr("Serial Number"));
    m_serial->setPlaceholderText(tr("Serial Number"));
    m_productName = new QLineEdit(valuesBox);
    m_productName->setObjectName(QStringLiteral("manualLabelProductName"));
    m_productName->setAccessibleName(tr("Product Name"));
    m_productName->setPlaceholderText(tr("Product Name"));
    m_includeDate = new QCheckBox(tr("Include Mfg Date"), valuesBox);
    m_includeDate->setObjectName(QStringLiteral("manualLabelIncludeDate"));
    m_date = new QDateEdit(valuesBox);
    m_date->setObjectName(QStringLiteral("manualLabelDate"));
    m_date->setCalendarPopup(true);
    // Set before dateChanged is connected, so filling in the starting day does not count as an
    // edit.
    m_date->setDate(m_model->mfgDay());
    m_dateLabel = new QLabel(tr("Mfg Date"), valuesBox);
    valuesForm->addRow(tr("Serial Number"), m_serial);
    valuesForm->addRow(tr("Product Name"), m_productName);
    valuesForm->addRow(m_includeDate);
    valuesForm->addRow(m_dateLabel, m_date);
    frame.sections->addWidget(valuesBox);

    m_previewSection = new QGroupBox(tr("Preview"), frame.content);
    auto* previewRow = new QHBoxLayout(m_previewSection);
    // Starts without a design or values; the refresh at the end of the constructor supplies both.
    m_preview = new LabelPreviewView(nullptr, {}, kPreviewMaxWidth, kPreviewMaxHeight, m_previewSection);
    previewRow->addStretch(1);
    previewRow->addWidget(m_preview);
    previewRow->addStretch(1);
    frame.sections->addWidget(m_previewSection);
    frame.sections->addStretch(1);

    // The activated signal comes from the user's choice alone, so refilling the picker in
    // refreshDesigns() does not feed back into the model. For the same reason the text fields
    // below use textEdited and not textChanged.
    connect(m_design, &QComboBox::activated, this,
            [this] { m_model->setSelectedDesign(RecordPicker::chosen<QBLabelDesign>(m_design)); });
    connect(m_serial, &QLineEdit::textEdited, m_model, &ManualLabelEntryModel::setSerial);
    connect(m_productName, &QLineEdit::textEdited, m_model, &ManualLabelEntryModel::setProductName);
    connect(m_includeDate, &QCheckBox::toggled, m_model, &ManualLabelEntryModel::setIncludeMfgDate);
    connect(m_date, &QDateEdit::dateChanged, m_model, &ManualLabelEntryModel::setMfgDay);
    connect(m_cancel, &QPushButton::clicked, this, &ManualLabelEntryView::dismiss);
    connect(m_add, &QPushButton::clicked, this, &ManualLabelEntryView::addToQueue);
    connect(m_model, &ManualLabelEntryModel::designsChanged, this, &ManualLabelEntryView::refreshDesigns);
    connect(m_model, &ManualLabelEntryModel::valuesChanged, this, &ManualLabelEntryView::refreshValues);
    // The model filled its design list in its own constructor, before the connections above
    // existed, so the first display has to be triggered by hand.
    refreshValues();
}

QDialog* ManualLabelEntryView::present(QWidget* parent, ModelContext& context, PrintQueueService& printQueue,
                                       ToastManager& toasts)
{
    QDialog* sheet = FormSheet::create(parent, QStringLiteral("manualLabelSheet"));
    // Tall enough to show the preview without scrolling.
    sheet->resize(kMinimumSize.width() + 40, 620);
    // The sheet is the view's parent, so deleting the sheet also deletes the view and its model.
    FormSheet::present(sheet, new ManualLabelEntryView(context, printQueue, toasts, sheet), tr("Manual Label"));
    return sheet;
}

LabelPreviewView* ManualLabelEntryView::preview() const
{
    // Asks for the section's own hidden flag, not isVisible(), which would be false until the
    // sheet itself is on screen, whatever design is chosen.
    return m_previewSection->isHidden() ? nullptr : m_preview;
}

void ManualLabelEntryView::refreshDesigns()
{
    const QList<QBLabelDesign*>& designs = m_model->designs();
    m_noDesigns->setVisible(designs.isEmpty());
    m_designRow->setVisible(!designs.isEmpty());
    // The prompt carries the value of a null design, which is also what is passed to sync() below
    // while nothing is selected.
    RecordPicker::Entries entries{{tr("Select a design..."), RecordPicker::valueOf(nullptr)}};
    for (const QBLabelDesign* design : designs)
        entries.append({manualDesignChoice(*design), RecordPicker::valueOf(design)});
    RecordPicker::sync(m_design, entries, RecordPicker::valueOf(m_model->selectedDesign()));
}

void ManualLabelEntryView::refreshValues()
{
    // The picker is redone here too, because a new selection is announced by valuesChanged alone.
    refreshDesigns();
    QBLabelDesign* design = m_model->selectedDesign();
    const bool includeDate = m_model->includeMfgDate();
    // On the first run the box is unchecked while the model says true, so it is checked here. The
    // toggled signal then reaches the setter, which finds the value unchanged and emits nothing,
    // so the refresh does not recurse.
    if (m_includeDate->isChecked() != includeDate)
        m_includeDate->setChecked(includeDate);
    // The label is hidden along with the field, or its text would stay behind in the form row.
    m_dateLabel->setVisible(includeDate);
    m_date->setVisible(includeDate);
    m_previewSection->setVisible(design != nullptr);
    m_preview->setDesign(design);
    m_preview->setResolvedFields(m_model->buildFields());
    // Depends on the design alone: a label with empty texts and no date can still be queued.
    m_add->setEnabled(m_model->canAdd());
}

void ManualLabelEntryView::addToQueue()
{
    if (m_model->addToQueue())
        dismiss();
}

void ManualLabelEntryView::dismiss()
{
    // The view closes whichever dialog it is shown in. Placed in a window that is not a dialog,
    // the cast gives null and nothing happens.
    if (auto* sheet = qobject_cast<QDialog*>(window()))
        sheet->close();
}
