#pragma once

#include "Platform/Result.h"
#include "Views/Shared/ToastManager.h"

#include <QList>

#include <functional>

class ModelContext;
class PersistentModel;

// The one way a screen saves what the user did. A failed save never reads as
// success: the user sees "Save failed: " and the reason, the records this
// action inserted leave the context (so neither the autosave nor a second try
// writes them twice), and `undo` puts back what the action changed on records
// that were already stored. The caller keeps the user's input on screen and
// does no follow-up work when this returns false.
namespace SaveFeedback {

bool save(ModelContext& context, const QList<PersistentModel*>& inserted = {},
          const std::function<void()>& undo = {}, ToastManager& toasts = ToastManager::shared());

// For a save a service made on the screen's behalf, having taken back what it
// inserted itself: a failure reads as it does for save(). True when it saved.
bool report(const Result<void>& saved, ToastManager& toasts = ToastManager::shared());

}
