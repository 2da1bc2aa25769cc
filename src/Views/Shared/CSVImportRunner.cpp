#include "Views/Shared/CSVImportRunner.h"

#include "Platform/Store/ContextWork.h"
#include "Views/Shared/WorkProgressDialog.h"

namespace CSVImportRunner {

Result<int> run(QWidget* window, ModelContainer& container, const QString& label, const Work& work)
{
    WorkProgressDialog dialog(label, 0, window);

    Result<int> imported = ContextWork::run<int>(
        container,
        [&](ModelContext& context) {
            return work(context, [&dialog](int done, int total) {
                dialog.setMaximum(total);
                dialog.setValue(done);
            });
        },
        ContextWork::Writes::Appending);
    dialog.reset();
    return imported;
}

}
