/*
 * Decides whether to offer the merge of duplicate built-in records, supplies the texts and carries
 * out the answer. isDue() comes first, since it stores the counts that message() prints. merge()
 * and keep() each open a fresh context and write an answer record to the store, and that record is
 * what makes the next isDue() return false.
 */
#include "Views/Shared/BuiltInMergeOffer.h"

#include "Models/QBAppSetting.h"
#include "Platform/Store/ModelContainer.h"
#include "Platform/Store/ModelContext.h"
#include "Services/Sync/BuiltInDuplicates.h"
#include "Views/Shared/SaveFeedback.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBuiltInMergeOffer, "com.marrowindgear.quenbridge.BuiltInMergeOffer")

namespace {

QString answeredKey()
{
    return QString::fromLatin1(BuiltInMergeOffer::kAnsweredKey);
}

// The answer goes in with what it decided; the key is unique, so a stored
// answer is taken over.
void noteAnswer(ModelContext& context, const QString& answer)
{
    context.create<QBAppSetting>(answeredKey(), answer);
}

}

BuiltInMergeOffer::BuiltInMergeOffer(ModelContainer& container, ToastManager& toasts, QObject* parent)
    : QObject(parent)
    , m_container(container)
    , m_toasts(toasts)
{
}

bool BuiltInMergeOffer::isDue()
{
    ModelContext reading(m_container);
    const Result<int> answered = reading.fetchCount(
        FetchDescriptor<QBAppSetting>::where({FieldCondition::equal(QBAppSetting::Key, answeredKey())}));
    // Both cases leave before the counts are touched, so message() would print the earlier ones,
    // zeros at first.
    if (!answered || answered.value() > 0)
        return false;
    const BuiltInDuplicates::Counts counts = BuiltInDuplicates::count(BuiltInDuplicates::find(reading));
    m_labelSizes = counts.labelSizes;
    m_progressTags = counts.progressTags;
    m_productionLabels = counts.productionLabels;
    return counts.total() > 0;
}

QString BuiltInMergeOffer::title() const
{
    return tr("Duplicate Built-in Records");
}

QString BuiltInMergeOffer::message() const
{
    return tr("Syncs of an earlier version left copies of built-in records in this store that nobody has changed.\n\n"
              "Extra label sizes: %1\nExtra progress tags: %2\nExtra production labels: %3\n\n"
              "Merge each into one? Whatever uses a copy moves to the one kept, on every machine once it syncs. "
              "Copies someone changed stay as they are.")
        .arg(m_labelSizes)
        .arg(m_progressTags)
        .arg(m_productionLabels);
}

QString BuiltInMergeOffer::mergeTitle() const
{
    return tr("Merge");
}

QString BuiltInMergeOffer::keepTitle() const
{
    return tr("Keep Them");
}

bool BuiltInMergeOffer::merge()
{
    ModelContext working(m_container);
    // The duplicates are looked up again, because those isDue() found were read through its own
    // context, which ended with that call.
    BuiltInDuplicates::merge(BuiltInDuplicates::find(working));
    // Created before the save, so merge and answer are written by the same save() call.
    noteAnswer(working, QStringLiteral("merged"));
    if (!SaveFeedback::report(working.save(), m_toasts))
        return false;
    m_toasts.show(tr("Duplicate built-in records merged"), QStringLiteral("checkmark.circle.fill"),
                  ToastStyle::Success);
    return true;
}

bool BuiltInMergeOffer::keep()
{
    ModelContext working(m_container);
    noteAnswer(working, QStringLiteral("kept"));
    const Result<void> saved = working.save();
    // Unlike merge(), a failure here shows no toast: the copies stay either way, and all that is
    // lost is the answer.
    if (!saved)
        qCWarning(lcBuiltInMergeOffer) << "The answer to the merge offer could not be saved:" << saved.error().message;
    return saved.ok();
}
