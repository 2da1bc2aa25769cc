#include "Views/Shared/WorkProgressDialog.h"

WorkProgressDialog::WorkProgressDialog(const QString& label, int maximum, QWidget* window)
    : QProgressDialog(label, QString(), 0, maximum, window)
{
    setObjectName(QStringLiteral("workProgress"));
    setWindowModality(Qt::WindowModal);
    setMinimumDuration(kDelayMs);
    setCancelButton(nullptr);
    setAutoClose(false);
    setAutoReset(false);
    setValue(0);
}
