#pragma once

#include "Services/Integrations/Records/ImportPreviewItem.h"

#include <QList>
#include <QString>

#include <functional>

class QDialog;
class QWidget;

// What the main window hands the sheet that shows a pending pull preview.
struct PullPreviewSheetRequest {
    // "google", "square", "shopify" or "all".
    QString provider;
    QList<ImportPreviewItem> items;
    // Each change of a row's choices, with the whole edited list.
    std::function<void(const QList<ImportPreviewItem>&)> onItemsEdited;
    // The import button, with the whole list, every row with its `selected` flag.
    std::function<void(const QList<ImportPreviewItem>&)> onImport;
    std::function<void()> onCancel;
};

// Makes the sheet, unopened, as a child of the window's content; the caller opens it.
using PullPreviewSheetFactory = std::function<QDialog*(PullPreviewSheetRequest request, QWidget* parent)>;

// The import preview sheet (ImportPreviewView), whose cancel and import
// end the request.
PullPreviewSheetFactory importPreviewSheetFactory();
