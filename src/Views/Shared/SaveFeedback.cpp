#include "Views/Shared/SaveFeedback.h"

#include "Platform/Store/ModelContext.h"
#include "Services/SaveFailure.h"

namespace SaveFeedback {

bool save(ModelContext& context, const QList<PersistentModel*>& inserted, const std::function<void()>& undo,
          ToastManager& toasts)
{
    const Result<void> saved = context.save();
    if (saved)
        return true;
    if (undo)
        undo();
    for (PersistentModel* record : inserted)
        context.remove(record);
    return report(saved, toasts);
}

bool report(const Result<void>& saved, ToastManager& toasts)
{
    if (saved)
        return true;
    toasts.show(SaveFailure::message(saved.error().message), QStringLiteral("xmark.circle.fill"), ToastStyle::Error);
    return false;
}

}
