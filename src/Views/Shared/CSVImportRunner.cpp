#include "Views/Shared/CSVImportRunner.h"

#include "Platform/Store/ModelContext.h"

#include <QProgressDialog>

namespace CSVImportRunner {

Result<int> run(QWidget* window, ModelContainer& container, const QString& label, const Work& work)
{
    QProgressDialog dialog(label, QString(), 0, 0, window);
    dialog.setObjectName(QStringLiteral("csvImportProgress"));
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(kDialogDelayMs);
    dialog.setCancelButton(nullptr);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    dialog.setValue(0);

    ModelContext context(container);
    Result<int> imported = work(context, [&dialog](int done, int total) {
        dialog.setMaximum(total);
        dialog.setValue(done);
    });
    dialog.reset();
    return imported;
}

}
