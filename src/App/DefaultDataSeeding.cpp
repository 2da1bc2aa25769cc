#include "App/DefaultDataSeeding.h"

#include "Models/QBEmailTemplate.h"
#include "Models/QBLabelDesign.h"
#include "Models/QBLabelTemplate.h"
#include "Models/QBProgressTag.h"
#include "Models/StandardProductionLabel.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSeeding, "com.marrowindgear.quenbridge.DefaultDataSeeding")

namespace {

// Whether the type holds nothing at all, soft-deleted records included. A
// failed read is no answer: the group is then left alone.
template <typename T>
bool isEmpty(ModelContext& context, const FetchDescriptor<T>& descriptor = {})
{
    auto count = context.fetchCount<T>(descriptor);
    if (!count) {
        qCWarning(lcSeeding) << "Not seeding" << T::entity().name() << "; it could not be read:"
                             << count.error().message;
        return false;
    }
    return count.value() == 0;
}

template <typename T>
void insertAll(ModelContext& context, std::vector<std::unique_ptr<T>> records)
{
    for (auto& record : records)
        context.insert(std::move(record));
}

void save(ModelContext& context)
{
    // Seeding runs as the window appears and must not hold it back: a save
    // that would wait (for another program's write lock) or fails keeps the
    // inserts pending; the next save writes them. While the store's check
    // runs there is nothing to try: the autosave that follows its verdict
    // writes them.
    if (!context.container().integrityChecked())
        return;
    if (auto saved = context.saveWithoutWaiting(); !saved)
        qCWarning(lcSeeding) << "Saving the default data failed:" << saved.error().message;
}

void seedProductionDesigns(ModelContext& context)
{
    if (!isEmpty(context, FetchDescriptor<QBLabelDesign>::where(
                              {FieldCondition::equal(QBLabelDesign::IsProductionLabel, true)})))
        return;
    auto sizes = context.fetch<QBLabelTemplate>();
    if (!sizes || sizes.value().isEmpty())
        return;
    // In the order the store returns the sizes, not by name.
    for (const StandardProductionLabel& standard : StandardProductionLabel::all())
        context.insert(standard.makeDesign(standard.sizeAmong(sizes.value())));
    save(context);
}

}

void seedDefaultsIfNeeded(ModelContext& context)
{
    if (isEmpty<QBLabelTemplate>(context)) {
        insertAll(context, QBLabelTemplate::defaultTemplates());
        save(context);
    }
    seedProductionDesigns(context);
    if (isEmpty<QBEmailTemplate>(context)) {
        insertAll(context, QBEmailTemplate::defaultTemplates());
        save(context);
    }
    if (isEmpty<QBProgressTag>(context)) {
        insertAll(context, QBProgressTag::defaultTags());
        save(context);
    }
}
