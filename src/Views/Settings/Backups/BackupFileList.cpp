/*
 * Fills a layout with one row per backup file, optionally with a button that hands the file's path
 * to the caller's callback. The rows keep no link to the list they were made from, so a change in
 * the files or in availability needs another fill.
 */
#include "Views/Settings/Backups/BackupFileList.h"

#include "Theme/AppTheme.h"
#include "Views/Shared/LayoutRows.h"
#include "Views/Shared/ThemedLabel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace BackupFileList {

void fill(QVBoxLayout* layout, const QList<BackupSettingsModel::FileRow>& files, const Restore& restore,
          bool canRestore)
{
    // Clearing first makes a repeated fill replace the rows instead of adding to them; an empty
    // list leaves no rows.
    LayoutRows::clear(layout);
    for (const BackupSettingsModel::FileRow& file : files) {
        auto* row = new QWidget;
        row->setObjectName(QStringLiteral("backupFileRow"));
        row->setToolTip(file.path);
        auto* cells = new QHBoxLayout(row);
        cells->setContentsMargins(0, 0, 0, 0);
        QLabel* date = ThemedLabel::make(file.dateText, AppTheme::font(AppTheme::TextStyle::Callout),
                                         ThemedText::Level::Primary, row);
        date->setObjectName(QStringLiteral("backupFileDate"));
        cells->addWidget(date);
        cells->addStretch(1);
        QLabel* size = ThemedLabel::make(file.sizeText, AppTheme::monoCaptionAdaptive(),
                                         ThemedText::Level::Secondary, row);
        size->setObjectName(QStringLiteral("backupFileSize"));
        cells->addWidget(size);
        if (restore) {
            auto* button = new QPushButton(QCoreApplication::translate("BackupFileList", "Restore…"), row);
            button->setObjectName(QStringLiteral("restoreBackupFile"));
            // Inside a dialog, an auto-default button could be pressed by the Enter key and start
            // a restore unasked.
            button->setAutoDefault(false);
            button->setEnabled(canRestore);
            // Callback and path are copied, because both references may be gone when the click
            // comes. With the row as context, the connection ends with it.
            QObject::connect(button, &QPushButton::clicked, row, [restore, path = file.path] { restore(path); });
            cells->addWidget(button);
        }
        layout->addWidget(row);
    }
}

}
