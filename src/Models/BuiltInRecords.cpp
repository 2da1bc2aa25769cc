/*
 * Ties label sizes, progress tags and production labels to the built-ins they were seeded as.
 * identity() derives a fixed UUID from a family and a key; the other functions recognise a record
 * by its stored identity, by its content or by its name alone. The content to compare with comes
 * from the default lists of the model classes and from StandardProductionLabel. The SyncableModel
 * overloads tell the families apart by the address of the record's entity descriptor.
 */
#include "Models/BuiltInRecords.h"

#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBProgressTag.h"
#include "Models/StandardProductionLabel.h"
#include "Platform/UuidText.h"

#include <QUuid>

namespace {

// Never to change: every identity given so far derives from it.
const QUuid kBuiltInNamespace(QStringLiteral("b5ec7491-7e56-40ae-aff3-29dd38512529"));

// The text becomes part of the name the UUID is made from, so changing one here would change every
// identity of that family.
QLatin1StringView familyKey(BuiltInRecords::Family family)
{
    switch (family) {
    case BuiltInRecords::Family::LabelSize:
        return QLatin1StringView("label_templates");
    case BuiltInRecords::Family::ProgressTag:
        return QLatin1StringView("progress_tags");
    // Leaves the switch for the return after it, which also gives the function a value on every
    // path.
    case BuiltInRecords::Family::ProductionLabel:
        break;
    }
    return QLatin1StringView("label_designs");
}

// The built-in among `builtIns` whose content the record holds, by the
// record's own identity when it has one.
template <typename T, typename SameContent>
std::optional<QString> identityAmong(const T& record, const std::vector<std::unique_ptr<T>>& builtIns,
                                     SameContent sameContent)
{
    const std::optional<QString> own = record.builtInId();
    for (const std::unique_ptr<T>& builtIn : builtIns) {
        // A record with an identity is held only against that built-in, so one edited to look like
        // another gives none. A record without an identity takes the first built-in of equal
        // content.
        if ((!own || own == builtIn->builtInId()) && sameContent(record, *builtIn))
            return builtIn->builtInId();
    }
    return std::nullopt;
}

// Takes the lists by value because it overwrites the ids of its own right-hand copy with those of
// the left, after which ids can no longer make the two unequal. The size check keeps the indexing
// in range.
bool sameElementsApartFromIds(QList<LabelElement> left, QList<LabelElement> right)
{
    if (left.size() != right.size())
        return false;
    for (qsizetype i = 0; i < left.size(); ++i)
        right[i].id = left.at(i).id;
    return left == right;
}

// A design without a size passes the size test; one with a size passes when the size's name
// contains the model number. Marking the design a favorite is enough to make it count as changed.
bool holdsStandardLabel(const QBLabelDesign& design, const StandardProductionLabel& standard)
{
    const QBLabelTemplate* size = design.labelTemplate();
    return design.name() == standard.name && design.isProductionLabel() && !design.isFavorite()
        && design.isDualLabel() == standard.isDualLabel && design.categoryTag() == standard.categoryTag
        && (!size || size->name().contains(standard.modelNumber))
        && sameElementsApartFromIds(design.elements(), standard.elements);
}

}

namespace BuiltInRecords {

QString identity(Family family, QStringView key)
{
    // For a progress tag with the key "Done" the hashed name is "progress_tags/Done". The prefix
    // keeps equal keys of different families from sharing an identity.
    return UuidText::format(QUuid::createUuidV5(kBuiltInNamespace, QString(familyKey(family)) + u'/' + key));
}

std::optional<QString> untouchedIdentity(const QBLabelTemplate& size)
{
    return identityAmong(size, QBLabelTemplate::defaultTemplates(),
                         [](const QBLabelTemplate& record, const QBLabelTemplate& builtIn) {
                             // Width and height are compared with ==, without a tolerance, so a
                             // seeded size has to keep the very numbers of the default.
                             return record.name() == builtIn.name() && record.widthInches() == builtIn.widthInches()
                                 && record.heightInches() == builtIn.heightInches()
                                 && record.isBuiltIn() == builtIn.isBuiltIn()
                                 && record.isFavorite() == builtIn.isFavorite();
                         });
}

std::optional<QString> untouchedIdentity(const QBProgressTag& tag)
{
    return identityAmong(tag, QBProgressTag::defaultTags(),
                         [](const QBProgressTag& record, const QBProgressTag& builtIn) {
                             // Only name and colour count; a change to another field of the tag
                             // leaves it untouched.
                             return record.name() == builtIn.name() && record.colorHex() == builtIn.colorHex();
                         });
}

std::optional<QString> untouchedIdentity(const QBLabelDesign& design)
{
    // Follows the rule of identityAmong(), which cannot serve here because the standard labels are
    // not QBLabelDesign records.
    const std::optional<QString> own = design.builtInId();
    for (const StandardProductionLabel& standard : StandardProductionLabel::all()) {
        const QString builtIn = standard.builtInId();
        if ((!own || own == builtIn) && holdsStandardLabel(design, standard))
            return builtIn;
    }
    return std::nullopt;
}

std::optional<QString> untouchedIdentity(const SyncableModel& record)
{
    // The descriptor check is what makes the static_cast valid. The cast also selects the typed
    // overload; without it the call would come back to this function and recurse.
    if (&record.entity() == &QBLabelTemplate::entity())
        return untouchedIdentity(static_cast<const QBLabelTemplate&>(record));
    if (&record.entity() == &QBProgressTag::entity())
        return untouchedIdentity(static_cast<const QBProgressTag&>(record));
    if (&record.entity() == &QBLabelDesign::entity())
        return untouchedIdentity(static_cast<const QBLabelDesign&>(record));
    return std::nullopt;
}


std::optional<QString> ownIdentity(const SyncableModel& record)
{
    std::optional<QString> own;
    if (&record.entity() == &QBLabelTemplate::entity())
        own = static_cast<const QBLabelTemplate&>(record).builtInId();
    else if (&record.entity() == &QBProgressTag::entity())
        own = static_cast<const QBProgressTag&>(record).builtInId();
    else if (&record.entity() == &QBLabelDesign::entity())
        own = static_cast<const QBLabelDesign&>(record).builtInId();
    // The fallback compares content, so an edited record that has no stored identity gives none
    // here; namedIdentity() may still find it.
    return own ? own : untouchedIdentity(record);
}

std::optional<QString> namedIdentity(const SyncableModel& record)
{
    const auto named = [](const auto& builtIns, const QString& name) -> std::optional<QString> {
        for (const auto& builtIn : builtIns) {
            // The comparison is case-sensitive, and the first built-in of that name wins.
            if (builtIn->name() == name)
                return builtIn->builtInId();
        }
        return std::nullopt;
    };
    if (&record.entity() == &QBLabelTemplate::entity())
        return named(QBLabelTemplate::defaultTemplates(), static_cast<const QBLabelTemplate&>(record).name());
    if (&record.entity() == &QBProgressTag::entity())
        return named(QBProgressTag::defaultTags(), static_cast<const QBProgressTag&>(record).name());
    if (&record.entity() == &QBLabelDesign::entity()) {
        const QString name = static_cast<const QBLabelDesign&>(record).name();
        for (const StandardProductionLabel& standard : StandardProductionLabel::all()) {
            if (standard.name == name)
                return standard.builtInId();
        }
    }
    return std::nullopt;
}

}
