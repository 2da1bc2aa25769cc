#pragma once

#include "Models/ProductionFieldType.h"

#include <QList>
#include <QObject>
#include <QString>

struct ChangeSet;
class ModelContext;
class QBProductionField;
class ToastManager;

// What the production fields manager lists and does: the live fields in
// ascending sortOrder, adding one under a trimmed name, and soft-deleting
// one. A deleted field's values stay on the units. A failed save says so
// and leaves the store as it was; the typed name is kept for another try.
class ProductionFieldsModel : public QObject {
    Q_OBJECT

public:
    explicit ProductionFieldsModel(ModelContext& context, ToastManager& toasts, QObject* parent = nullptr);

    const QList<QBProductionField*>& fields() const { return m_fields; }

    const QString& newFieldName() const { return m_newFieldName; }
    void setNewFieldName(const QString& name);
    ProductionFieldType newFieldType() const { return m_newFieldType; }
    void setNewFieldType(ProductionFieldType type) { m_newFieldType = type; }
    // A name is needed once spaces and tabs at its ends are removed.
    bool canAdd() const;

    // The new field's sortOrder is the number of fields listed now. The name
    // field empties after a successful save; the type stays.
    bool addField();
    bool deleteField(QBProductionField* field);

    // "Text", "Number" or "Date": the raw value with its first letter capitalised.
    static QString typeTitle(ProductionFieldType type);

Q_SIGNALS:
    void fieldsChanged();
    void newFieldNameChanged();

private:
    void onObjectsChanged(const ChangeSet& changes);
    void readFields();

    ModelContext& m_context;
    ToastManager& m_toasts;
    QList<QBProductionField*> m_fields;
    QString m_newFieldName;
    ProductionFieldType m_newFieldType = ProductionFieldType::Text;
};
