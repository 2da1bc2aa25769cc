#include "Services/SaveFailure.h"

#include <QCoreApplication>

namespace SaveFailure {

QString message(const QString& reason)
{
    return QCoreApplication::translate("SaveFeedback", "Save failed: ") + reason;
}

}
