#pragma once

#include "Models/SyncableModel.h"
#include "Platform/Decimal.h"

#include <QSizeF>

#include <memory>
#include <vector>

class QBLabelDesign;
class QBPrinterAssignment;

// A label size: the stock a label is printed on, kept in exact inches.
// Drawing and printing work in points, which this derives.
class QBLabelTemplate : public SyncableModel {
public:
    enum Field {
        ServerId,
        SyncStatusRaw,
        LastModifiedLocally,
        LastSyncedAt,
        SyncVersion,
        Name,
        WidthInches,
        HeightInches,
        IsBuiltIn,
        IsFavorite,
        CreatedAt,
        UpdatedAt,
        BuiltInId,
    };
    enum List { PrinterAssignments, LabelDesigns };

    static const EntityDescriptor& entity();
    QBLabelTemplate(const QString& name, const Decimal& widthInches, const Decimal& heightInches,
                    bool isBuiltIn);
    explicit QBLabelTemplate(LoadTag) : SyncableModel(entity(), Construction::Load) {}

    // The nine built-in sizes, new and not inserted anywhere, each with its
    // built-in identity.
    static std::vector<std::unique_ptr<QBLabelTemplate>> defaultTemplates();

    QString name() const { return text(Name); }
    void setName(const QString& name) { setValue(Name, name); }
    Decimal widthInches() const { return decimal(WidthInches); }
    void setWidthInches(const Decimal& inches) { setValue(WidthInches, inches); }
    Decimal heightInches() const { return decimal(HeightInches); }
    void setHeightInches(const Decimal& inches) { setValue(HeightInches, inches); }
    bool isBuiltIn() const { return flag(IsBuiltIn); }
    void setIsBuiltIn(bool builtIn) { setValue(IsBuiltIn, builtIn); }
    bool isFavorite() const { return flag(IsFavorite); }
    void setIsFavorite(bool favorite) { setValue(IsFavorite, favorite); }
    // The identity of the built-in size it was seeded as, the same on every
    // machine (BuiltInRecords); none for a size of the user's.
    std::optional<QString> builtInId() const { return optionalText(BuiltInId); }
    void setBuiltInId(const std::optional<QString>& id) { setValue(BuiltInId, optionalValue(id)); }

    // Inches times 72, multiplied exactly before turning into a double.
    double widthPoints() const;
    double heightPoints() const;
    QSizeF sizeInPoints() const { return {widthPoints(), heightPoints()}; }
    // Both sizes in plain decimal with inch marks: 3.5" x 1.125"
    QString dimensionLabel() const;

    QList<QBPrinterAssignment*> printerAssignments() const;
    QList<QBLabelDesign*> labelDesigns() const;
};
