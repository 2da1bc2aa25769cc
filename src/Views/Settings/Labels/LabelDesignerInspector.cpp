#include "Views/Settings/Labels/LabelDesignerInspector.h"

#include "Theme/AppTheme.h"
#include "Theme/SymbolImage.h"
#include "Theme/ThemedText.h"
#include "Views/Settings/Labels/LabelCanvasPainter.h"
#include "Views/Settings/Labels/LabelDesignerTexts.h"
#include "Views/Shared/Divider.h"
#include "Views/Shared/FlowLayout.h"
#include "Views/Shared/LabelStandIns.h"
#include "Views/Shared/SegmentedPicker.h"
#include "Views/Shared/ThemedLabel.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

using BoxField = LabelDesignerModel::BoxField;

// Slider steps per whole label: fine enough to read as continuous.
constexpr int kInspectorSliderSteps = 10000;
constexpr int kInspectorSpacing = 4;
constexpr int kInspectorFieldWidth = 60;
constexpr int kInspectorSliderValueWidth = 36;
constexpr int kInspectorWarningSymbolSize = 12;
const QStringList kInspectorWeights{QStringLiteral("regular"), QStringLiteral("bold")};
const QStringList kInspectorAlignments{QStringLiteral("leading"), QStringLiteral("center"), QStringLiteral("trailing")};

double inspectedBoxValue(const LabelElement& element, BoxField field)
{
    switch (field) {
    case BoxField::X:
        return element.x;
    case BoxField::Y:
        return element.y;
    case BoxField::Width:
        return element.width;
    case BoxField::Height:
        return element.height;
    }
    return 0;
}

// A part of the pane that shows or hides as a whole, with its own column or row.
template <typename Layout>
Layout* newInspectorSection(QWidget* pane, const QString& name, QWidget*& section)
{
    section = new QWidget(pane);
    section->setObjectName(name);
    auto* layout = new Layout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kInspectorSpacing);
    return layout;
}

QFont inspectorCaption2()
{
    return AppTheme::font(AppTheme::TextStyle::Caption2);
}

}

LabelDesignerInspector::LabelDesignerInspector(LabelDesignerModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setObjectName(QStringLiteral("labelInspector"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(16);

    column->addWidget(ThemedLabel::panelHeader(tr("PROPERTIES"), this));

    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(fieldLabel(tr("Type")));
    typeRow->addStretch(1);
    m_typeValue = ThemedLabel::make(QString(), AppTheme::monoCaption(), ThemedText::Level::Primary, this);
    m_typeValue->setObjectName(QStringLiteral("inspectorType"));
    typeRow->addWidget(m_typeValue);
    column->addLayout(typeRow);
    column->addWidget(buildFineWarning());

    m_contentSection = buildContentSection();
    m_formatSection = buildFormatSection();
    m_textStyleSection = buildTextStyleSection();
    m_sections = {m_contentSection, m_formatSection, m_textStyleSection,
                  buildBoxSection(tr("Position"), BoxField::X, BoxField::Y, QStringLiteral("positionSection")),
                  buildBoxSection(tr("Size"), BoxField::Width, BoxField::Height, QStringLiteral("sizeSection"))};
    for (QWidget* section : m_sections)
        column->addWidget(section);
    column->addWidget(new Divider(this));

    m_delete = new QPushButton(SymbolImage::icon(QStringLiteral("trash"), AppTheme::danger()), tr("Delete Element"),
                               this);
    m_delete->setObjectName(QStringLiteral("deleteElement"));
    m_delete->setAutoDefault(false);
    m_delete->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::danger().name()));
    connect(m_delete, &QPushButton::clicked, &m_model, &LabelDesignerModel::deleteSelectedElement);
    column->addWidget(m_delete, 0, Qt::AlignLeft);
    column->addStretch(1);

    connect(&m_model, &LabelDesignerModel::elementsChanged, this, &LabelDesignerInspector::refresh);
    connect(&m_model, &LabelDesignerModel::selectionChanged, this, &LabelDesignerInspector::refresh);
    connect(&m_model, &LabelDesignerModel::designChanged, this, &LabelDesignerInspector::rebuildChips);
    // A new label size changes what fits.
    connect(&m_model, &LabelDesignerModel::designChanged, this, &LabelDesignerInspector::refresh);
    rebuildChips();
    refresh();
}

QLabel* LabelDesignerInspector::fieldLabel(const QString& text)
{
    return ThemedLabel::make(text, AppTheme::font(AppTheme::TextStyle::Caption), ThemedText::Level::Secondary, this);
}

QWidget* LabelDesignerInspector::buildFineWarning()
{
    m_fineWarning = ThemedLabel::warning(LabelStandIns::fineSymbolWarning(), kInspectorWarningSymbolSize, this);
    m_fineWarningRow = m_fineWarning->parentWidget();
    m_fineWarningRow->setObjectName(QStringLiteral("fineSymbolWarning"));
    m_fineWarningRow->hide();
    return m_fineWarningRow;
}

QLabel* LabelDesignerInspector::fineSymbolWarning() const
{
    return m_fineWarningRow->isHidden() ? nullptr : m_fineWarning;
}

QWidget* LabelDesignerInspector::buildContentSection()
{
    QWidget* section = nullptr;
    auto* column = newInspectorSection<QVBoxLayout>(this, QStringLiteral("contentSection"), section);
    column->addWidget(fieldLabel(tr("Content")));
    m_content = new QLineEdit(section);
    m_content->setObjectName(QStringLiteral("inspectorContent"));
    m_content->setAccessibleName(tr("Content"));
    m_content->setPlaceholderText(tr("Text or {{placeholder}}"));
    connect(m_content, &QLineEdit::textEdited, &m_model, &LabelDesignerModel::setContent);
    column->addWidget(m_content);
    column->addWidget(
        ThemedLabel::make(tr("Insert Placeholder:"), inspectorCaption2(), ThemedText::Level::Tertiary, section));
    m_chipFlow = new FlowLayout(6);
    column->addLayout(m_chipFlow);
    return section;
}

QWidget* LabelDesignerInspector::buildFormatSection()
{
    QWidget* section = nullptr;
    auto* row = newInspectorSection<QHBoxLayout>(this, QStringLiteral("formatSection"), section);
    row->addWidget(fieldLabel(tr("Format")));
    m_format = new SegmentedPicker(tr("Format"), section);
    m_format->setFont(AppTheme::font(AppTheme::TextStyle::Caption));
    for (const BarcodeFormat format : kBarcodeFormats.allCases())
        m_format->addSegment(LabelDesignerTexts::barcodeFormatName(format));
    connect(m_format, &SegmentedPicker::chosen, this,
            [this](int index) { m_model.setBarcodeFormat(kBarcodeFormats.allCases().at(index)); });
    row->addWidget(m_format, 1);
    return section;
}

QWidget* LabelDesignerInspector::buildTextStyleSection()
{
    QWidget* section = nullptr;
    auto* column = newInspectorSection<QVBoxLayout>(this, QStringLiteral("textStyleSection"), section);
    column->setSpacing(16);

    auto* sizeRow = new QHBoxLayout;
    sizeRow->addWidget(fieldLabel(tr("Font Size")));
    sizeRow->addStretch(1);
    m_fontSize = new QLineEdit(section);
    m_fontSize->setObjectName(QStringLiteral("inspectorFontSize"));
    m_fontSize->setAccessibleName(tr("Font Size"));
    m_fontSize->setPlaceholderText(QStringLiteral("12"));
    m_fontSize->setFont(AppTheme::monoCaption());
    m_fontSize->setFixedWidth(kInspectorFieldWidth);
    connect(m_fontSize, &QLineEdit::textEdited, this, [this](const QString& text) { m_model.setFontSizeText(text); });
    sizeRow->addWidget(m_fontSize);
    column->addLayout(sizeRow);

    const auto pickerRow = [&](const QString& title, SegmentedPicker* picker) {
        picker->setFont(AppTheme::font(AppTheme::TextStyle::Caption));
        auto* row = new QHBoxLayout;
        row->addWidget(fieldLabel(title));
        row->addWidget(picker, 1);
        column->addLayout(row);
    };
    m_weight = new SegmentedPicker(tr("Weight"), section);
    m_weight->addSegment(tr("Regular"));
    m_weight->addSegment(tr("Bold"));
    connect(m_weight, &SegmentedPicker::chosen, this,
            [this](int index) { m_model.setFontWeight(kInspectorWeights.at(index)); });
    pickerRow(tr("Weight"), m_weight);

    m_align = new SegmentedPicker(tr("Align"), section);
    m_align->addSymbolSegment(QStringLiteral("text.alignleft"), tr("Align Left"));
    m_align->addSymbolSegment(QStringLiteral("text.aligncenter"), tr("Align Center"));
    m_align->addSymbolSegment(QStringLiteral("text.alignright"), tr("Align Right"));
    connect(m_align, &SegmentedPicker::chosen, this,
            [this](int index) { m_model.setAlignment(kInspectorAlignments.at(index)); });
    pickerRow(tr("Align"), m_align);
    return section;
}

QWidget* LabelDesignerInspector::buildBoxSection(const QString& title, BoxField first, BoxField second,
                                                 const QString& objectName)
{
    QWidget* section = nullptr;
    auto* column = newInspectorSection<QVBoxLayout>(this, objectName, section);
    column->addWidget(fieldLabel(title));
    for (const BoxField field : {first, second}) {
        static const QHash<BoxField, QString> letters{{BoxField::X, QStringLiteral("X")},
                                                      {BoxField::Y, QStringLiteral("Y")},
                                                      {BoxField::Width, QStringLiteral("W")},
                                                      {BoxField::Height, QStringLiteral("H")}};
        auto* row = new QHBoxLayout;
        row->addWidget(
            ThemedLabel::make(letters.value(field), inspectorCaption2(), ThemedText::Level::Tertiary, section));
        auto* slider = new QSlider(Qt::Horizontal, section);
        slider->setAccessibleName(letters.value(field));
        const int lowest = int(std::lround(LabelDesignerModel::minimumOf(field) * kInspectorSliderSteps));
        slider->setRange(lowest, kInspectorSliderSteps);
        // Only the user moves it: a refresh blocks its signals.
        connect(slider, &QSlider::valueChanged, this,
                [this, field](int value) { m_model.setBoxValue(field, double(value) / kInspectorSliderSteps); });
        row->addWidget(slider, 1);
        auto* value = new QLabel(section);
        value->setFont(AppTheme::monoCaption());
        value->setAlignment(Qt::AlignCenter);
        value->setFixedWidth(kInspectorSliderValueWidth);
        row->addWidget(value);
        column->addLayout(row);
        m_boxRows.append({field, slider, value});
    }
    return section;
}

QSlider* LabelDesignerInspector::slider(BoxField field) const
{
    for (const BoxRow& row : m_boxRows) {
        if (row.field == field)
            return row.slider;
    }
    return nullptr;
}

QLabel* LabelDesignerInspector::sliderValue(BoxField field) const
{
    for (const BoxRow& row : m_boxRows) {
        if (row.field == field)
            return row.value;
    }
    return nullptr;
}

QStringList LabelDesignerInspector::shownSections() const
{
    QStringList shown;
    for (const QWidget* section : m_sections) {
        if (!section->isHidden())
            shown.append(section->objectName());
    }
    return shown;
}

void LabelDesignerInspector::rebuildChips()
{
    const QList<LabelPlaceholder> placeholders = m_model.placeholderChips();
    if (placeholders == m_chipPlaceholders)
        return;
    m_chipPlaceholders = placeholders;
    qDeleteAll(m_chips);
    m_chips.clear();
    QFont font = inspectorCaption2();
    for (const LabelPlaceholder placeholder : placeholders) {
        auto* chip = new QToolButton(m_contentSection);
        chip->setText(LabelDesignerTexts::placeholderName(placeholder));
        chip->setToolTip(kLabelPlaceholders.raw(placeholder));
        chip->setFont(font);
        connect(chip, &QToolButton::clicked, this, [this, placeholder] { m_model.appendPlaceholder(placeholder); });
        m_chipFlow->addWidget(chip);
        m_chips.append(chip);
    }
}

void LabelDesignerInspector::refresh()
{
    const int index = m_model.selectedIndex();
    if (index < 0)
        return;
    const LabelElement& element = m_model.elements().at(index);
    const LabelElementType type = element.type;
    m_typeValue->setText(LabelDesignerTexts::elementTypeName(type));
    m_contentSection->setHidden(type != LabelElementType::Text && type != LabelElementType::Barcode
                                && type != LabelElementType::QrCode);
    m_formatSection->setHidden(type != LabelElementType::Barcode);
    m_textStyleSection->setHidden(type != LabelElementType::Text);
    m_fineWarningRow->setHidden(!LabelCanvasPainter::printsFine(element, m_model.canvas()));

    // Setting a field's text only when it says something else keeps the user's cursor and typing.
    if (const QString content = element.content.value_or(QString()); m_content->text() != content)
        m_content->setText(content);
    const BarcodeFormat format = element.barcodeFormat.value_or(BarcodeFormat::Code128);
    m_format->setCurrentIndex(int(kBarcodeFormats.allCases().indexOf(format)));
    const double fontSize = element.fontSize.value_or(12);
    bool reads = false;
    const double shown = QLocale().toDouble(m_fontSize->text(), &reads);
    if (!reads || shown != fontSize)
        m_fontSize->setText(QLocale().toString(fontSize, 'g', QLocale::FloatingPointShortest));
    const QString weight = element.fontWeight.value_or(kInspectorWeights.first());
    m_weight->setCurrentIndex(int(kInspectorWeights.indexOf(weight)));
    const QString alignment = element.alignment.value_or(kInspectorAlignments.first());
    m_align->setCurrentIndex(int(kInspectorAlignments.indexOf(alignment)));
    refreshBox(element);
}

void LabelDesignerInspector::refreshBox(const LabelElement& element)
{
    for (const BoxRow& row : m_boxRows) {
        const double value = inspectedBoxValue(element, row.field);
        const QSignalBlocker quiet(row.slider);
        if (std::isfinite(value))
            row.slider->setValue(int(std::lround(value * kInspectorSliderSteps)));
        row.value->setText(LabelCanvasGeometry::percentText(value));
    }
}
