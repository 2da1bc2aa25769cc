#include "Views/Settings/Labels/LabelDesignerModel.h"

#include "Models/QBLabelDesign.h"

#include <algorithm>
#include <cmath>

LabelElement* LabelDesignerModel::selectedElement()
{
    const int index = selectedIndex();
    return index < 0 ? nullptr : &m_elements[index];
}

template <typename Edit>
void LabelDesignerModel::editSelected(Edit edit)
{
    LabelElement* element = selectedElement();
    if (!element)
        return;
    edit(*element);
    Q_EMIT elementsChanged();
}

QList<LabelPlaceholder> LabelDesignerModel::placeholderChips() const
{
    return m_design.isProductionLabel() ? LabelPlaceholders::productionPlaceholders()
                                        : kLabelPlaceholders.allCases();
}

void LabelDesignerModel::setContent(const QString& content)
{
    editSelected([&](LabelElement& element) { element.content = content; });
}

void LabelDesignerModel::appendPlaceholder(LabelPlaceholder placeholder)
{
    editSelected([&](LabelElement& element) {
        element.content = element.content.value_or(QString()) + kLabelPlaceholders.raw(placeholder);
    });
}

void LabelDesignerModel::setBarcodeFormat(BarcodeFormat format)
{
    editSelected([&](LabelElement& element) { element.barcodeFormat = format; });
}

bool LabelDesignerModel::setFontSizeText(const QString& text, const QLocale& locale)
{
    bool ok = false;
    const double size = locale.toDouble(text.trimmed(), &ok);
    // "nan" and "inf" read as numbers too, but no label can be drawn or stored with them.
    if (!ok || !std::isfinite(size) || !selectedElement())
        return false;
    editSelected([&](LabelElement& element) { element.fontSize = size; });
    return true;
}

void LabelDesignerModel::setFontWeight(const QString& weight)
{
    editSelected([&](LabelElement& element) { element.fontWeight = weight; });
}

void LabelDesignerModel::setAlignment(const QString& alignment)
{
    editSelected([&](LabelElement& element) { element.alignment = alignment; });
}

double LabelDesignerModel::minimumOf(BoxField field)
{
    return field == BoxField::X || field == BoxField::Y ? 0.0 : 0.05;
}

void LabelDesignerModel::setBoxValue(BoxField field, double value)
{
    if (!std::isfinite(value))
        return;
    const double kept = std::clamp(value, minimumOf(field), 1.0);
    editSelected([&](LabelElement& element) {
        switch (field) {
        case BoxField::X:
            element.x = kept;
            break;
        case BoxField::Y:
            element.y = kept;
            break;
        case BoxField::Width:
            element.width = kept;
            break;
        case BoxField::Height:
            element.height = kept;
            break;
        }
    });
}

void LabelDesignerModel::deleteSelectedElement()
{
    if (!m_selectedElementId)
        return;
    const QUuid doomed = *m_selectedElementId;
    m_elements.removeIf([&](const LabelElement& element) { return element.id == doomed; });
    Q_EMIT elementsChanged();
    select(std::nullopt);
}
