#include "Views/Shared/PdfSavePanel.h"

#include "Services/Printing/PrintService.h"
#include "Services/SaveFailure.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace PdfSavePanel {

void savePDF(const QString& source, QWidget* parent, FileDialogs& dialogs, ToastManager& toasts)
{
    const std::optional<QString> destination =
        dialogs.chooseFileToSave(parent, QCoreApplication::translate("PdfSavePanel", "Save PDF"),
                                 QFileInfo(source).fileName(),
                                 QCoreApplication::translate("PdfSavePanel", "PDF documents") + QStringLiteral(" (*.pdf)"));
    if (!destination)
        return;
    const Result<void> saved = PrintService::savePDFCopy(source, *destination);
    if (!saved)
        toasts.show(SaveFailure::message(saved.error().message), QStringLiteral("xmark.circle.fill"),
                    ToastStyle::Error);
}

}
