#include "Views/Shared/WorkProgressDialog.h"

WorkProgressDialog::WorkProgressDialog(const QString& label, int maximum, QWidget* window, Cancel cancel)
    : QProgressDialog(label, QString(), 0, maximum, window)
{
    setObjectName(QStringLiteral("workProgress"));
    setWindowModality(Qt::WindowModal);
    setMinimumDuration(kDelayMs);
    if (cancel == Cancel::Yes)
        setCancelButtonText(tr("Cancel"));
    else
        setCancelButton(nullptr);
    setAutoClose(false);
    setAutoReset(false);
    setValue(0);
}
