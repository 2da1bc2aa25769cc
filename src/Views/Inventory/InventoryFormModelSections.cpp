// The item form's section actions: classification with records created on
// the spot, the picture, and the values of component fields.
#include "Views/Inventory/InventoryFormModel.h"

#include "Models/QBCategory.h"
#include "Models/QBComponentField.h"
#include "Models/QBItemType.h"
#include "Models/QBSubcategory.h"
#include "Platform/DayText.h"
#include "Platform/PictureDecoder.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"
#include "Views/Inventory/ComponentValueText.h"

#include <QLoggingCategory>

#include <type_traits>

Q_LOGGING_CATEGORY(lcInventoryForm, "com.marrowindgear.quenbridge.InventoryFormView")

namespace {

// Pictures wider than this are scaled down once, when chosen.
constexpr double kMaximumPictureWidth = 800;

// Records created on the spot are saved at once; a failure is left to the
// next save of the context, which writes them with the item.
void saveIgnoringFailure(ModelContext& context)
{
    if (auto saved = context.save(); !saved)
        qCWarning(lcInventoryForm) << "Record created in the item form not saved yet:" << saved.error().message;
}

// The state fields of one record's prompt.
template <typename State>
auto promptOf(State& state, InlineRecord record)
{
    using Text = std::conditional_t<std::is_const_v<State>, const QString, QString>;
    using Flag = std::conditional_t<std::is_const_v<State>, const bool, bool>;
    struct Fields {
        Flag& shown;
        Text& name;
    };
    switch (record) {
    case InlineRecord::Category:
        return Fields{state.showingNewCategory, state.newCategoryName};
    case InlineRecord::Subcategory:
        return Fields{state.showingNewSubcategory, state.newSubcategoryName};
    case InlineRecord::Type:
        return Fields{state.showingNewType, state.newTypeName};
    case InlineRecord::ComponentField:
        break;
    }
    return Fields{state.showingNewComponentField, state.newComponentFieldName};
}

}

void InventoryFormModel::applyCategory(QBCategory* category)
{
    if (m_state.selectedCategory == category)
        return;
    m_state.selectedCategory = category;
    if (m_state.didLoadExistingData) {
        m_state.selectedSubcategory = nullptr;
        m_state.type.clear();
    }
}

void InventoryFormModel::applySubcategory(QBSubcategory* subcategory)
{
    if (m_state.selectedSubcategory == subcategory)
        return;
    m_state.selectedSubcategory = subcategory;
    if (m_state.didLoadExistingData)
        m_state.type.clear();
}

void InventoryFormModel::setSelectedCategory(QBCategory* category)
{
    applyCategory(category);
    Q_EMIT changed();
}

void InventoryFormModel::setSelectedSubcategory(QBSubcategory* subcategory)
{
    applySubcategory(subcategory);
    Q_EMIT changed();
}

void InventoryFormModel::setType(const QString& type)
{
    m_state.type = type;
    Q_EMIT changed();
}

QString InventoryFormModel::pendingName(InlineRecord record) const
{
    return promptOf(m_state, record).name;
}

void InventoryFormModel::setPendingName(InlineRecord record, const QString& name)
{
    promptOf(m_state, record).name = name;
}

void InventoryFormModel::setPromptShown(InlineRecord record, bool shown)
{
    promptOf(m_state, record).shown = shown;
}

void InventoryFormModel::create(InlineRecord record)
{
    switch (record) {
    case InlineRecord::Category:
        createCategory();
        break;
    case InlineRecord::Subcategory:
        createSubcategory();
        break;
    case InlineRecord::Type:
        createType();
        break;
    case InlineRecord::ComponentField:
        createComponentField();
        break;
    }
}

void InventoryFormModel::createCategory()
{
    const QString name = UserInput::trimmed(m_state.newCategoryName);
    if (name.isEmpty())
        return;
    auto* category = m_context.create<QBCategory>(name);
    saveIgnoringFailure(m_context);
    applyCategory(category);
    m_state.newCategoryName.clear();
    fetchFormData();
}

void InventoryFormModel::createSubcategory()
{
    const QString name = UserInput::trimmed(m_state.newSubcategoryName);
    if (name.isEmpty())
        return;
    auto* subcategory = m_context.create<QBSubcategory>(name, m_state.selectedCategory);
    saveIgnoringFailure(m_context);
    applySubcategory(subcategory);
    m_state.newSubcategoryName.clear();
    fetchFormData();
}

void InventoryFormModel::createType()
{
    const QString name = UserInput::trimmed(m_state.newTypeName);
    if (name.isEmpty())
        return;
    m_context.create<QBItemType>(name, m_state.selectedCategory, m_state.selectedSubcategory);
    saveIgnoringFailure(m_context);
    m_state.type = name;
    m_state.newTypeName.clear();
    fetchFormData();
}

void InventoryFormModel::createComponentField()
{
    auto field = QBComponentField::userField(m_state.newComponentFieldName, m_state.componentFields.size());
    if (!field)
        return;
    m_context.insert(std::move(field));
    saveIgnoringFailure(m_context);
    m_state.newComponentFieldName.clear();
    fetchComponentFields();
    Q_EMIT changed();
}

void InventoryFormModel::fetchComponentFields()
{
    auto fields = QBComponentField::liveFieldsAddingDefaults(m_context);
    m_state.componentFields = fields ? fields.value() : QList<QBComponentField*>();
}

void InventoryFormModel::choosePicture(const std::optional<QByteArray>& bytes)
{
    if (!bytes)
        return;
    m_state.itemImageData = PictureDecoder::resizeImageData(*bytes, kMaximumPictureWidth);
    Q_EMIT changed();
}

void InventoryFormModel::removeImage()
{
    m_state.itemImageData.reset();
    Q_EMIT changed();
}

QString InventoryFormModel::componentValue(const QString& fieldName) const
{
    return m_state.componentFieldValues.value(fieldName);
}

void InventoryFormModel::setComponentValue(const QString& fieldName, const QString& value)
{
    m_state.componentFieldValues.insert(fieldName, value);
    Q_EMIT changed();
}

void InventoryFormModel::pickComponentDate(const QString& fieldName, QDate day)
{
    setComponentValue(fieldName, DayText::format(day));
}

QDate InventoryFormModel::componentDate(const QString& fieldName) const
{
    const QString value = componentValue(fieldName);
    const std::optional<QDate> stored = value.isEmpty() ? std::nullopt : DayText::parse(value);
    return stored.value_or(QDate::currentDate());
}

void InventoryFormModel::setEditingLinkField(const std::optional<QString>& fieldName)
{
    m_state.editingLinkField = fieldName;
    Q_EMIT changed();
}

void InventoryFormModel::openComponentLink(const QString& fieldName)
{
    const QUrl target = ComponentValueText::linkTarget(componentValue(fieldName));
    if (target.isValid() && m_services.openUrl)
        m_services.openUrl(target);
}
