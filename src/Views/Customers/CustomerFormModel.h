#pragma once

#include "Views/Customers/CustomerFormMode.h"
#include "Views/Shared/ToastManager.h"

#include <QObject>
#include <QString>

#include <array>

class ModelContext;
class QBCustomer;

// The state and rules of the customer form. It edits copies of the seven
// contact texts and writes them only on save, so Cancel leaves the record
// as it was. The two names are stored trimmed (an empty last name stays
// empty, never absent); the other five exactly as typed, or absent when
// empty. A failed save says so, keeps every input and leaves nothing behind.
class CustomerFormModel : public QObject {
    Q_OBJECT

public:
    enum class Field { FirstName, LastName, Email, Phone, Company, Address, Notes };
    static constexpr int kFieldCount = 7;

    CustomerFormModel(ModelContext& context, CustomerFormMode mode, ToastManager& toasts = ToastManager::shared(),
                      QObject* parent = nullptr);

    CustomerFormMode mode() const { return m_mode; }
    // "Add Customer" or "Edit Customer".
    QString navigationTitle() const;
    // "Add" or "Save".
    QString confirmTitle() const;

    // Takes the edited customer's values, absent ones as empty texts; adding starts empty.
    void loadExistingData();

    QString text(Field field) const { return m_texts[size_t(field)]; }
    void setText(Field field, const QString& text);
    // A first name with more than blanks and tabs; no other field counts.
    bool isValid() const;

    // Writes and saves, then says "Customer created" or "Customer saved".
    // False when the form is not valid or the save failed (the failure is
    // shown and the form keeps its input).
    bool save();

Q_SIGNALS:
    void changed();
    void saved();

private:
    void writeContactFields(QBCustomer& customer) const;

    ModelContext& m_context;
    ToastManager& m_toasts;
    CustomerFormMode m_mode;
    std::array<QString, kFieldCount> m_texts;
};
