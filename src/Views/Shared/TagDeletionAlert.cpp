#include "Views/Shared/TagDeletionAlert.h"

#include "Views/Shared/ConfirmationAlert.h"
#include "Views/Shared/ProgressTagScreenModel.h"

#include <QPointer>

namespace TagDeletionAlert {

QMessageBox* open(QWidget* parent, ProgressTagScreenModel& model, const QString& title, const QString& message,
                  const QString& deleteTitle)
{
    return ConfirmationAlert::open(parent, title, message, deleteTitle,
                                   [model = QPointer<ProgressTagScreenModel>(&model)](bool confirmed) {
                                       if (!model)
                                           return;
                                       QBProgressTag* target = model->tagToDelete();
                                       if (confirmed && target)
                                           model->deleteTag(*target);
                                       else
                                           model->setTagToDelete(nullptr);
                                   });
}

}
