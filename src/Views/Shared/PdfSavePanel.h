#pragma once

#include "Views/Shared/FileDialogs.h"
#include "Views/Shared/ToastManager.h"

class QWidget;

// Offers a made PDF (a work order's) for saving where the user chooses,
// proposing its own file name. Saving over a file the panel asked to replace
// replaces it; a failure says "Save failed: " and why. Cancel does nothing.
namespace PdfSavePanel {

void savePDF(const QString& source, QWidget* parent = nullptr, FileDialogs& dialogs = FileDialogs::shared(),
             ToastManager& toasts = ToastManager::shared());

}
