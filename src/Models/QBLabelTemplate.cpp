#include "Models/QBLabelTemplate.h"

#include "Models/BuiltInRecords.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBPrinterAssignment.h"
#include "Platform/Clock.h"
#include "Platform/Store/EntityBuilder.h"

namespace {

const Decimal kPointsPerInch(72);

Decimal inches(QStringView text)
{
    return *Decimal::fromString(text);
}

}

const EntityDescriptor& QBLabelTemplate::entity()
{
    static const EntityDescriptor descriptor =
        EntityBuilder(QStringLiteral("QBLabelTemplate"),
                      [] { return std::unique_ptr<PersistentModel>(new QBLabelTemplate(LoadTag{})); })
            .changeTrackingFields(ServerId, true)
            .field(Name, QStringLiteral("name"), FieldKind::Text)
            .field(WidthInches, QStringLiteral("widthInches"), FieldKind::Decimal)
            .field(HeightInches, QStringLiteral("heightInches"), FieldKind::Decimal)
            .field(IsBuiltIn, QStringLiteral("isBuiltIn"), FieldKind::Flag, FieldDefault::of(false))
            .field(IsFavorite, QStringLiteral("isFavorite"), FieldKind::Flag, FieldDefault::of(false))
            .field(CreatedAt, QStringLiteral("createdAt"), FieldKind::Time)
            .field(UpdatedAt, QStringLiteral("updatedAt"), FieldKind::Time)
            .optional(BuiltInId, QStringLiteral("builtInId"), FieldKind::Text)
            .list(QStringLiteral("printerAssignments"), &QBPrinterAssignment::entity,
                  QStringLiteral("template"), DeleteRule::Nullify)
            .list(QStringLiteral("labelDesigns"), &QBLabelDesign::entity, QStringLiteral("template"),
                  DeleteRule::Nullify)
            .syncable()
            .build();
    return descriptor;
}

QBLabelTemplate::QBLabelTemplate(const QString& name, const Decimal& widthInches,
                                 const Decimal& heightInches, bool isBuiltIn)
    : SyncableModel(entity(), Construction::Create)
{
    setName(name);
    setWidthInches(widthInches);
    setHeightInches(heightInches);
    setIsBuiltIn(isBuiltIn);
    setCreatedAt(Clock::now());
    setUpdatedAt(Clock::now());
}

std::vector<std::unique_ptr<QBLabelTemplate>> QBLabelTemplate::defaultTemplates()
{
    struct Size {
        const char16_t* name;
        const char16_t* width;
        const char16_t* height;
    };
    // "4x6 Shipping" is stored landscape: 6 wide, 4 tall.
    static const Size sizes[] = {
        {u"Dymo 30252 Address", u"3.5", u"1.125"},  {u"Dymo 30336 Small", u"2.125", u"1"},
        {u"Dymo 30332 Square", u"1", u"1"},          {u"Dymo 30346 Library", u"3.4375", u"0.5"},
        {u"Dymo 30334 Medium", u"2.25", u"1.25"},    {u"Dymo 30258 Disk", u"2.125", u"2.125"},
        {u"Dymo 30256 Shipping", u"4", u"2.3125"},   {u"Dymo 30333 Small Dual", u"1", u"0.5"},
        {u"4x6 Shipping", u"6", u"4"},
    };
    std::vector<std::unique_ptr<QBLabelTemplate>> templates;
    templates.reserve(std::size(sizes));
    for (const Size& size : sizes) {
        const QString name = QString::fromUtf16(size.name);
        auto builtIn = std::make_unique<QBLabelTemplate>(name, inches(size.width), inches(size.height), true);
        builtIn->setBuiltInId(BuiltInRecords::identity(BuiltInRecords::Family::LabelSize, name));
        templates.push_back(std::move(builtIn));
    }
    return templates;
}

double QBLabelTemplate::widthPoints() const
{
    return (widthInches() * kPointsPerInch).toDouble();
}

double QBLabelTemplate::heightPoints() const
{
    return (heightInches() * kPointsPerInch).toDouble();
}

QString QBLabelTemplate::dimensionLabel() const
{
    return widthInches().toString() + u"\" x " + heightInches().toString() + u'"';
}

QList<QBPrinterAssignment*> QBLabelTemplate::printerAssignments() const
{
    return list<QBPrinterAssignment>(PrinterAssignments);
}

QList<QBLabelDesign*> QBLabelTemplate::labelDesigns() const
{
    return list<QBLabelDesign>(LabelDesigns);
}
