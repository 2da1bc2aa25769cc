#include "Views/Inventory/BulkAddInlinePrompt.h"

#include "Views/Shared/NamePrompt.h"

#include <QCoreApplication>

namespace {

struct PromptTexts {
    const char* title;
    const char* message;
    const char* placeholder;
};

PromptTexts textsFor(BulkAddItemsModel::InlineRecord record)
{
    using Record = BulkAddItemsModel::InlineRecord;
    switch (record) {
    case Record::ComponentField:
        return {QT_TRANSLATE_NOOP("BulkAddInlinePrompt", "New Component Field"),
                QT_TRANSLATE_NOOP("BulkAddInlinePrompt", "Enter a name for the new component field."),
                QT_TRANSLATE_NOOP("BulkAddInlinePrompt", "Field name")};
    case Record::Category:
        return {QT_TRANSLATE_NOOP("BulkAddInlinePrompt", "New Category"),
                QT_TRANSLATE_NOOP("BulkAddInlinePrompt", "Enter a name for the new category."),
                QT_TRANSLATE_NOOP("BulkAddInlinePrompt", "Category name")};
    case Record::Subcategory:
        return {QT_TRANSLATE_NOOP("BulkAddInlinePrompt", "New Subcategory"),
                QT_TRANSLATE_NOOP("BulkAddInlinePrompt", "Enter a name for the new subcategory."),
                QT_TRANSLATE_NOOP("BulkAddInlinePrompt", "Subcategory name")};
    case Record::Type:
        return {QT_TRANSLATE_NOOP("BulkAddInlinePrompt", "New Type"),
                QT_TRANSLATE_NOOP("BulkAddInlinePrompt", "Enter a name for the new type."),
                QT_TRANSLATE_NOOP("BulkAddInlinePrompt", "Type name")};
    }
    return {"", "", ""};
}

QString promptText(const char* source)
{
    return QCoreApplication::translate("BulkAddInlinePrompt", source);
}

}

namespace BulkAddInlinePrompt {

void open(QWidget* parent, BulkAddItemsModel& model, BulkAddItemsModel::InlineRecord record)
{
    open(
        parent, record, model.pendingName(record),
        [&model, record](const QString& text) {
            model.setPendingName(record, text);
            model.create(record);
        },
        [&model, record] { model.setPendingName(record, {}); });
}

void open(QWidget* parent, InlineRecord record, const QString& typed, std::function<void(const QString&)> create,
          std::function<void()> cancel)
{
    const PromptTexts texts = textsFor(record);
    auto* prompt = new NamePrompt(promptText(texts.title), promptText(texts.message), promptText(texts.placeholder),
                                  parent);
    prompt->setAttribute(Qt::WA_DeleteOnClose);
    prompt->setText(typed);
    QObject::connect(prompt, &QDialog::accepted, prompt, [prompt, create = std::move(create)] { create(prompt->text()); });
    QObject::connect(prompt, &QDialog::rejected, prompt, std::move(cancel));
    prompt->open();
}

}
