#include "Views/Shared/FormSheet.h"

#include "Views/Shared/ToastOverlay.h"

#include <QDialog>
#include <QVBoxLayout>

namespace FormSheet {

QDialog* create(QWidget* parent, const QString& objectName)
{
    auto* sheet = new QDialog(parent ? parent->window() : nullptr);
    sheet->setObjectName(objectName);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    return sheet;
}

void present(QDialog* sheet, QWidget* form, const QString& title)
{
    sheet->setWindowTitle(title);
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);
    new ToastOverlay(sheet);
    sheet->open();
}

}
