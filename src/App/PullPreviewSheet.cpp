#include "App/PullPreviewSheet.h"

#include "Views/Shared/ImportPreviewView.h"

PullPreviewSheetFactory importPreviewSheetFactory()
{
    return [](PullPreviewSheetRequest request, QWidget* parent) -> QDialog* {
        return new ImportPreviewView(std::move(request.provider), std::move(request.items),
                                     {std::move(request.onItemsEdited), std::move(request.onImport),
                                      std::move(request.onCancel)},
                                     parent);
    };
}
