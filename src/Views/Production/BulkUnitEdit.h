#pragma once

#include "Models/SerializedUnitStatus.h"
#include "Platform/Store/PersistentIdentifier.h"
#include "Views/Production/UnitEdits.h"

#include <QCoreApplication>
#include <QObject>

#include <optional>

class ProductionScreenModel;

// The bulk edit form under the unit table while units are multi-selected.
// Its inputs live in the screen's BulkEdit state. Status and customer apply
// when chosen; each text field applies on Return, or all of them together
// with "Apply All". Notes and revision are written as typed; colour and
// dealer without surrounding spaces and tabs, a blank text clearing them.
// Every action works on the listed selection and its toast counts that.
class BulkUnitEdit : public QObject {
    Q_OBJECT

public:
    using TextField = UnitEdits::TextField;

    explicit BulkUnitEdit(ProductionScreenModel& screen, QObject* parent = nullptr);

    void setText(TextField field, const QString& text);
    QString text(TextField field) const;

    void bulkChangeStatus(SerializedUnitStatus status);
    // Return in one field; an empty field does nothing at all.
    void bulkApply(TextField field);
    void bulkApplyCustomer(const std::optional<PersistentIdentifier>& customerId);
    void bulkApplyAll();
    void resetBulkFields();
    // Empties the multi-selection, then the inputs.
    void clear();

Q_SIGNALS:
    void changed();

private:
    QString& input(TextField field) const;
    void showDone(const QString& message);

    ProductionScreenModel& m_screen;
};
