#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;

// The open and save panels of every screen. Screens take a FileDialogs& in
// their constructor, defaulting to shared(); tests hand in a subclass that
// answers with a path or with cancel instead of showing a panel.
//
// Panels are modal: the calling screen waits until the user closes them.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    static FileDialogs& shared();

    // nameFilter as Qt takes it: "Images (*.png *.jpg)". None when cancelled.
    virtual std::optional<QString> chooseFileToOpen(QWidget* parent, const QString& title, const QString& nameFilter);
    virtual std::optional<QString> chooseFileToSave(QWidget* parent, const QString& title, const QString& suggestedName,
                                                    const QString& nameFilter);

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
};
