/*
 * Wraps Qt's file panels so that each kind of file reopens where it was last used. A choice runs
 * from kindOf(), which reads the kind from the name filter, to startFolder(), the panel, and
 * rememberFolder() once a path comes back. The picture methods build on chooseFileToOpen(), so a
 * subclass that overrides it also decides which picture file they read. The remembered folders
 * live in the settings, shared by all instances.
 */
#include "Views/Shared/FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool isFolder(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

// The platform may name a folder that does not exist; an empty string then tells startFolder() to
// try the next one.
QString ownFolder(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    return isFolder(folder) ? folder : QString();
}

}

FileDialogs& FileDialogs::shared()
{
    static FileDialogs dialogs;
    return dialogs;
}

std::optional<QString> FileDialogs::chooseFileToOpen(QWidget* parent, const QString& title, const QString& nameFilter)
{
    const FileKind kind = kindOf(nameFilter);
    const QString path = QFileDialog::getOpenFileName(parent, title, startFolder(kind), nameFilter);
    if (path.isEmpty())
        return std::nullopt;
    // Reached only after a choice, so cancelling leaves the remembered folder as it was.
    rememberFolder(kind, path);
    return path;
}

std::optional<QString> FileDialogs::chooseFileToSave(QWidget* parent, const QString& title,
                                                     const QString& suggestedName, const QString& nameFilter)
{
    const FileKind kind = kindOf(nameFilter);
    // Joining folder and name makes the panel open in that folder with the name filled in. A
    // suggestedName that is an absolute path would replace the start folder, as QDir::filePath()
    // returns it unchanged.
    const QString path =
        QFileDialog::getSaveFileName(parent, title, QDir(startFolder(kind)).filePath(suggestedName), nameFilter);
    if (path.isEmpty())
        return std::nullopt;
    rememberFolder(kind, path);
    return path;
}

std::optional<QString> FileDialogs::chooseFolder(QWidget* parent, const QString& title)
{
    // Folders share the start folder of files of no particular kind; the
    // panel opens next time in the chosen folder's parent, showing it.
    const QString path = QFileDialog::getExistingDirectory(parent, title, startFolder(FileKind::Other));
    if (path.isEmpty())
        return std::nullopt;
    // rememberFolder() keeps the parent of what it is given: choosing "/data/bills/2020" stores
    // "/data/bills".
    rememberFolder(FileKind::Other, path);
    return path;
}

std::optional<QByteArray> FileDialogs::choosePicture(QWidget* parent, const QString& title)
{
    std::optional<ChosenFile> chosen = choosePictureFile(parent, title);
    if (!chosen)
        return std::nullopt;
    return std::move(chosen->bytes);
}

std::optional<FileDialogs::ChosenFile> FileDialogs::choosePictureFile(QWidget* parent, const QString& title)
{
    const std::optional<QString> path = chooseFileToOpen(parent, title, pictureFilter());
    if (!path)
        return std::nullopt;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    // readAll() returns what it got even when reading breaks off, so the error state is what tells
    // a partial picture from a whole one.
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return ChosenFile{*path, std::move(bytes)};
}

QString FileDialogs::pictureFilter()
{
    // Only the label is translated. kindOf() depends on the patterns, so they stay the same in
    // every language.
    return QCoreApplication::translate("FileDialogs", "Images") + QStringLiteral(" (*.png *.jpg *.jpeg *.heic *.heif)");
}

FileDialogs::FileKind FileDialogs::kindOf(const QString& nameFilter)
{
    // The patterns stand after the translated label, in parentheses.
    const QString patterns = nameFilter.mid(nameFilter.lastIndexOf(u'('));
    if (patterns.contains(QStringLiteral("*.csv"), Qt::CaseInsensitive))
        return FileKind::CSV;
    if (patterns.contains(QStringLiteral("*.pdf"), Qt::CaseInsensitive))
        return FileKind::PDF;
    // One of these two patterns is enough: pictureFilter() matches through "*.png". A filter with
    // "*.heic" alone would be Other.
    if (patterns.contains(QStringLiteral("*.png"), Qt::CaseInsensitive)
        || patterns.contains(QStringLiteral("*.jpg"), Qt::CaseInsensitive))
        return FileKind::Picture;
    return FileKind::Other;
}

QString FileDialogs::startFolder(FileKind kind)
{
    // Checked on each call, since the folder may have been deleted or its drive removed since it
    // was stored.
    const QString last = lastFolderSetting(kind).value();
    if (isFolder(last))
        return last;
    if (kind == FileKind::Picture) {
        if (const QString pictures = ownFolder(QStandardPaths::PicturesLocation); !pictures.isEmpty())
            return pictures;
    }
    if (const QString documents = ownFolder(QStandardPaths::DocumentsLocation); !documents.isEmpty())
        return documents;
    return QDir::homePath();
}

void FileDialogs::rememberFolder(FileKind kind, const QString& chosenFile)
{
    // For "/data/bills/may.csv" this stores "/data/bills".
    lastFolderSetting(kind).setValue(QFileInfo(chosenFile).absolutePath());
}

const Setting<QString>& FileDialogs::lastFolderSetting(FileKind kind)
{
    // Static, so the returned references stay valid after the call. The keys name the stored
    // settings; changing one loses the folder remembered under it.
    static const Setting<QString> csv(QStringLiteral("fileDialogs.lastFolder.csv"), QString());
    static const Setting<QString> pdf(QStringLiteral("fileDialogs.lastFolder.pdf"), QString());
    static const Setting<QString> picture(QStringLiteral("fileDialogs.lastFolder.picture"), QString());
    static const Setting<QString> other(QStringLiteral("fileDialogs.lastFolder.other"), QString());
    switch (kind) {
    case FileKind::CSV:
        return csv;
    case FileKind::PDF:
        return pdf;
    case FileKind::Picture:
        return picture;
    case FileKind::Other:
        break;
    }
    return other;
}
