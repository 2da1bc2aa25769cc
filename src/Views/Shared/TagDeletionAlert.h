#pragma once

#include <QString>

class ProgressTagScreenModel;
class QMessageBox;
class QWidget;

// The alert a tag screen shows while a tag waits to be deleted: "Delete"
// deletes it, anything else only lets it go.
namespace TagDeletionAlert {

QMessageBox* open(QWidget* parent, ProgressTagScreenModel& model, const QString& title, const QString& message,
                  const QString& deleteTitle);

}
