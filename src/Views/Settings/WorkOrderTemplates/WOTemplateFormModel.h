#pragma once

#include "Models/ChecklistTemplateItem.h"
#include "Models/CustomFieldDefinition.h"
#include "Views/Settings/WorkOrderTemplates/WOTemplateFormMode.h"
#include "Views/Shared/ToastManager.h"

#include <QList>
#include <QObject>
#include <QStringList>

class ModelContext;
class QBWorkOrderTemplate;

// The state and rules of the work-order template form. It edits copies of
// the template's values and writes them only on save, so Cancel leaves the
// record as it was; the template's default tags are never touched. The
// lists keep the order of adding; sortOrder only records the position.
// A failed save says so, keeps every input and leaves nothing behind.
class WOTemplateFormModel : public QObject {
    Q_OBJECT

public:
    WOTemplateFormModel(ModelContext& context, WOTemplateFormMode mode, ToastManager& toasts = ToastManager::shared(),
                        QObject* parent = nullptr);

    WOTemplateFormMode mode() const { return m_mode; }
    QString navigationTitle() const;
    QString confirmTitle() const;

    // Takes the edited template's values; adding starts empty.
    void loadExistingData();

    QString name() const { return m_name; }
    void setName(const QString& text);
    QString templateDescription() const { return m_templateDescription; }
    void setTemplateDescription(const QString& text);
    QString defaultTitle() const { return m_defaultTitle; }
    void setDefaultTitle(const QString& text);
    QString defaultDescription() const { return m_defaultDescription; }
    void setDefaultDescription(const QString& text);
    QString defaultNotes() const { return m_defaultNotes; }
    void setDefaultNotes(const QString& text);
    QString headerText() const { return m_headerText; }
    void setHeaderText(const QString& text);
    // A name with more than blanks and tabs (line breaks count as text).
    bool isValid() const;

    const QList<ChecklistTemplateItem>& checklistItems() const { return m_checklistItems; }
    void addChecklistItem();
    void removeChecklistItem(const QUuid& id);
    void setChecklistLabel(const QUuid& id, const QString& label);
    void setChecklistHasTextField(const QUuid& id, bool on);

    const QList<CustomFieldDefinition>& customFields() const { return m_customFields; }
    void addCustomField();
    void removeCustomField(const QUuid& id);
    void setFieldLabel(const QUuid& id, const QString& label);
    // Options stay with the field whatever its type, and are saved.
    void setFieldType(const QUuid& id, CustomFieldType type);
    void setFieldOptionsText(const QUuid& id, const QString& text);
    QString fieldOptionsText(const QUuid& id) const;

    // Comma-separated pieces, empty ones dropped, each trimmed; a piece that
    // trimming empties stays. "" gives an empty list.
    static QStringList parseOptions(const QString& text);
    static QString optionsText(const std::optional<QStringList>& options);

    // Writes and saves; false when the save failed (the failure is shown and
    // the form keeps its input).
    bool save();

Q_SIGNALS:
    void changed();
    // Entries were added or removed, or a field's type changed.
    void listsChanged();
    void saved();

private:
    template <typename T>
    void assign(T& field, const T& value);
    void reorderChecklist();
    void reorderFields();
    void writeValues(QBWorkOrderTemplate& target) const;

    ModelContext& m_context;
    ToastManager& m_toasts;
    WOTemplateFormMode m_mode;
    QString m_name;
    QString m_templateDescription;
    QString m_defaultTitle;
    QString m_defaultDescription;
    QString m_defaultNotes;
    QString m_headerText;
    QList<ChecklistTemplateItem> m_checklistItems;
    QList<CustomFieldDefinition> m_customFields;
};
