#include "Views/Shared/CSVSheet.h"

#include <QCloseEvent>

CSVSheet::CSVSheet(QWidget* parent) : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
}

void CSVSheet::reject()
{
    Q_EMIT cancelled();
}

void CSVSheet::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Q_EMIT cancelled();
}
