/*
 * Builds the form for adding a label template and keeps it in step with the settings model. User
 * input goes to the model's setters, and addFormChanged brings refresh, which writes the model's
 * values into the widgets. The form itself holds no draft: the chosen preset, name, size and
 * readiness to add are read from the model, which must outlive the sheet. presetPicker and
 * presetRow share one numbering, with row 0 for no choice and presets from row 1.
 */
#include "Views/Settings/Labels/AddLabelTemplateSheet.h"

#include "Models/DymoLabelSize.h"
#include "Platform/Decimal.h"
#include "Platform/LocaleFormatter.h"
#include "Theme/AppTheme.h"
#include "Theme/ThemedText.h"
#include "Views/Settings/Labels/LabelTemplatesSettingsModel.h"
#include "Views/Shared/DecimalField.h"
#include "Views/Shared/FormSheet.h"
#include "Views/Shared/FormSheetFrame.h"
#include "Views/Shared/LabelSizeOutline.h"
#include "Views/Shared/ThemedLabel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kSizeFieldWidth = 80;
// Characters a preset picker shows when closed; its list opens as wide as the longest preset.
constexpr int kPresetPickerCharacters = 28;

QComboBox* presetPicker(const QList<DymoLabelSize>& presets, const QString& accessibleName, QWidget* parent)
{
    auto* picker = new QComboBox(parent);
    picker->setAccessibleName(accessibleName);
    // A free function has no tr of its own; borrowing the class's keeps the text in that
    // translation context. This entry takes row 0 and shifts the presets by one.
    picker->addItem(AddLabelTemplateSheet::tr("Select a size..."));
    for (const DymoLabelSize& preset : presets)
        picker->addItem(preset.displayName());
    picker->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    picker->setMinimumContentsLength(kPresetPickerCharacters);
    // Has to follow the filling of the list, since the size hint is computed from the items
    // present.
    picker->view()->setMinimumWidth(picker->view()->sizeHintForColumn(0));
    return picker;
}

// The picker's row of the preset, or 0 ("Select a size...") for a preset of another list or none.
int presetRow(const QList<DymoLabelSize>& presets, const std::optional<DymoLabelSize>& preset)
{
    // indexOf gives -1 for a preset that is not in the list, and adding 1 turns that into row 0.
    // The third preset has index 2 and so row 3.
    return preset ? int(presets.indexOf(*preset)) + 1 : 0;
}

DecimalField* inchesField(const QString& accessibleName, const char16_t* placeholder, QWidget* parent)
{
    auto* field = new DecimalField(parent);
    field->setAccessibleName(accessibleName);
    // The hint in the user's own digits: a German user who copied "3.5" would be refused.
    field->setPlaceholderText(LocaleFormatter::shared().decimal(*Decimal::fromString(placeholder)));
    field->setAlignment(Qt::AlignRight);
    field->setFont(AppTheme::monoBody());
    field->setFixedWidth(kSizeFieldWidth);
    return field;
}

// The returned layout has no parent yet; the caller must add it to another layout, which then
// takes ownership.
QHBoxLayout* spreadRow(QWidget* label, QWidget* value)
{
    auto* line = new QHBoxLayout;
    line->addWidget(label);
    line->addStretch(1);
    line->addWidget(value);
    return line;
}

}

AddLabelTemplateSheet::AddLabelTemplateSheet(LabelTemplatesSettingsModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("addLabelTemplate"));
    setMinimumSize(kMinimumSize);
    const FormSheetFrame frame =
        FormSheetFrame::build(this, tr("Cancel"), tr("Add"), QStringLiteral("addLabelTemplateSections"));
    m_cancel = frame.cancel;
    m_add = frame.confirm;
    frame.sections->addWidget(buildPresetSection(frame.content));
    frame.sections->addWidget(buildDetailsSection(frame.content));
    frame.sections->addStretch(1);

    // Cancel merely changes the model's flag and does not close the dialog from here. Add likewise
    // hands over to the model, which already holds the values typed.
    connect(m_cancel, &QPushButton::clicked, this, [this] { m_model.setShowingAddForm(false); });
    connect(m_add, &QPushButton::clicked, &m_model, &LabelTemplatesSettingsModel::addTemplate);
    connect(&m_model, &LabelTemplatesSettingsModel::addFormChanged, this, &AddLabelTemplateSheet::refresh);
    // Must come after both sections are built, as refresh uses their widgets; only the second
    // picker is checked for null.
    refresh();
}

QWidget* AddLabelTemplateSheet::buildPresetSection(QWidget* parent)
{
    auto* section = new QGroupBox(tr("Label Size Preset"), parent);
    auto* form = new QFormLayout(section);
    m_dymo = presetPicker(DymoLabelSize::allSizes(), tr("Dymo Labels"), section);
    m_dymo->setObjectName(QStringLiteral("dymoPresets"));
    form->addRow(tr("Dymo Labels"), m_dymo);
    // activated is emitted for a user's choice and not for setCurrentIndex, so refresh can move
    // the picker without setting the preset again. Row 3 reads the preset at index 2, and row 0
    // clears the choice. The list must keep its order while the sheet is open, since it is fetched
    // anew on a click.
    connect(m_dymo, &QComboBox::activated, this, [this](int row) {
        m_model.setSelectedPreset(row > 0 ? std::optional(DymoLabelSize::allSizes().at(row - 1)) : std::nullopt);
    });
    // Without other sizes the picker is never created and m_other stays null.
    if (!DymoLabelSize::otherSizes().isEmpty()) {
        m_other = presetPicker(DymoLabelSize::otherSizes(), tr("Other Labels"), section);
        m_other->setObjectName(QStringLiteral("otherPresets"));
        form->addRow(tr("Other Labels"), m_other);
        connect(m_other, &QComboBox::activated, this, [this](int row) {
            m_model.setSelectedPreset(row > 0 ? std::optional(DymoLabelSize::otherSizes().at(row - 1))
                                              : std::nullopt);
        });
    }
    m_custom = new QCheckBox(tr("Custom size"), section);
    m_custom->setObjectName(QStringLiteral("customSize"));
    form->addRow(m_custom);
    // clicked, unlike toggled, stays silent when refresh calls setChecked.
    connect(m_custom, &QCheckBox::clicked, &m_model, &LabelTemplatesSettingsModel::setUseCustomSize);
    return section;
}

QWidget* AddLabelTemplateSheet::buildDetailsSection(QWidget* parent)
{
    auto* section = new QGroupBox(tr("Template Details"), parent);
    auto* column = new QVBoxLayout(section);
    m_name = new QLineEdit(section);
    m_name->setObjectName(QStringLiteral("templateName"));
    m_name->setPlaceholderText(tr("Template Name"));
    m_name->setAccessibleName(tr("Template Name"));
    column->addWidget(m_name);
    // textEdited reports typing but not setText, so a name filled in by refresh does not return to
    // the model as an edit.
    connect(m_name, &QLineEdit::textEdited, &m_model, &LabelTemplatesSettingsModel::setNewName);

    m_width = inchesField(tr("Width (inches)"), u"3.5", section);
    m_width->setObjectName(QStringLiteral("templateWidth"));
    column->addLayout(spreadRow(
        ThemedLabel::make(tr("Width (inches)"), font(), ThemedText::Level::Secondary, section), m_width));
    connect(m_width, &DecimalField::valueEdited, &m_model, &LabelTemplatesSettingsModel::setNewWidth);

    m_height = inchesField(tr("Height (inches)"), u"1.125", section);
    m_height->setObjectName(QStringLiteral("templateHeight"));
    column->addLayout(spreadRow(
        ThemedLabel::make(tr("Height (inches)"), font(), ThemedText::Level::Secondary, section), m_height));
    connect(m_height, &DecimalField::valueEdited, &m_model, &LabelTemplatesSettingsModel::setNewHeight);

    m_preview = new LabelSizeOutline(section);
    m_preview->setObjectName(QStringLiteral("templatePreview"));
    m_preview->setTextSize(kPreviewTextSize);
    column->addLayout(
        spreadRow(ThemedLabel::make(tr("Preview"), font(), ThemedText::Level::Tertiary, section), m_preview));
    return section;
}

// The dialog is the form's parent, so the form is destroyed with it. The returned pointer lets the
// caller follow or close the sheet.
QDialog* AddLabelTemplateSheet::present(QWidget* parent, LabelTemplatesSettingsModel& model)
{
    QDialog* sheet = FormSheet::create(parent, QStringLiteral("addLabelTemplateSheet"));
    FormSheet::present(sheet, new AddLabelTemplateSheet(model, sheet), tr("Add Label Template"));
    return sheet;
}

void AddLabelTemplateSheet::refresh()
{
    // Writing the same text again would still move the cursor to the end. Without this test,
    // someone typing in the middle of the name could lose their place after a keystroke.
    if (m_name->text() != m_model.newName())
        m_name->setText(m_model.newName());
    m_width->setValue(m_model.newWidth());
    m_height->setValue(m_model.newHeight());
    // The model decides whether width and height may be typed. Their values are set either way, so
    // a locked field still shows the current size.
    const bool editable = m_model.sizeFieldsEditable();
    m_width->setEnabled(editable);
    m_height->setEnabled(editable);
    m_custom->setChecked(m_model.useCustomSize());
    // Both pickers are set from the one selected preset. A picker whose list lacks it falls back
    // to row 0, so choosing from one list resets the other.
    m_dymo->setCurrentIndex(presetRow(DymoLabelSize::allSizes(), m_model.selectedPreset()));
    if (m_other)
        m_other->setCurrentIndex(presetRow(DymoLabelSize::otherSizes(), m_model.selectedPreset()));
    // The outline and its text come ready from the model, as does the decision whether Add is
    // enabled, so no size or name is checked here.
    m_preview->setOutline(m_model.previewOutlineSize(), m_model.previewText());
    m_add->setEnabled(m_model.canAdd());
}
