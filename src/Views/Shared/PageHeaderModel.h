#pragma once

#include <QObject>
#include <QString>

struct ChangeSet;
class ModelContext;

// The first line of every page header: the business profile's name, or the
// product name while the profile is missing, unnamed or still carries the
// name a new profile starts with. Follows the profile as it is edited.
class PageHeaderModel : public QObject {
    Q_OBJECT

public:
    explicit PageHeaderModel(ModelContext& context, QObject* parent = nullptr);

    const QString& businessName() const { return m_businessName; }

    // The name shown for a stored business name, kept as stored otherwise.
    static QString displayedBusinessName(const QString& storedName);

Q_SIGNALS:
    void businessNameChanged(const QString& name);

private:
    void onObjectsChanged(const ChangeSet& changes);
    void refresh();

    ModelContext& m_context;
    QString m_businessName;
};
