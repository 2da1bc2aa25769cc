#pragma once

#include "Platform/UserDefaults.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;

// The open and save panels of every screen. Screens take a FileDialogs& in
// their constructor, defaulting to shared(); tests hand in a subclass that
// answers with a path or with cancel instead of showing a panel.
//
// Panels are modal: the calling screen waits until the user closes them.
// Each starts in the folder last used for its kind of file, kept in the
// settings across runs, else in the user's own folder for that kind.
class FileDialogs {
public:
    // The kinds of file whose panels remember their folder apart, told by
    // the patterns of the panel's name filter.
    enum class FileKind { CSV, PDF, Picture, Other };

    virtual ~FileDialogs() = default;

    static FileDialogs& shared();

    // nameFilter as Qt takes it: "Images (*.png *.jpg)". None when cancelled.
    virtual std::optional<QString> chooseFileToOpen(QWidget* parent, const QString& title, const QString& nameFilter);
    virtual std::optional<QString> chooseFileToSave(QWidget* parent, const QString& title, const QString& suggestedName,
                                                    const QString& nameFilter);
    // The panel for one existing folder. None when cancelled.
    virtual std::optional<QString> chooseFolder(QWidget* parent, const QString& title);

    struct ChosenFile {
        QString path;
        QByteArray bytes;
    };

    // The panel for one PNG, JPEG or HEIC picture, and the chosen file's
    // whole contents. None when cancelled or when the file cannot be read.
    std::optional<QByteArray> choosePicture(QWidget* parent, const QString& title);
    // The same with the file's path, for screens that name what they keep
    // after the file.
    std::optional<ChosenFile> choosePictureFile(QWidget* parent, const QString& title);
    static QString pictureFilter();

    static FileKind kindOf(const QString& nameFilter);
    // Where a panel for this kind starts: the folder last used for it while
    // it exists, else Documents (Pictures for pictures), else the home
    // folder; never the program's working folder.
    static QString startFolder(FileKind kind);
    // Keeps the folder of a file the user chose as the kind's start folder.
    static void rememberFolder(FileKind kind, const QString& chosenFile);
    static const Setting<QString>& lastFolderSetting(FileKind kind);
};
