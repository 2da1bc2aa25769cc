#include "Views/Shared/FileDialogs.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>

FileDialogs& FileDialogs::shared()
{
    static FileDialogs dialogs;
    return dialogs;
}

std::optional<QString> FileDialogs::chooseFileToOpen(QWidget* parent, const QString& title, const QString& nameFilter)
{
    const QString path = QFileDialog::getOpenFileName(
        parent, title, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), nameFilter);
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

std::optional<QString> FileDialogs::chooseFileToSave(QWidget* parent, const QString& title,
                                                     const QString& suggestedName, const QString& nameFilter)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(parent, title, folder + u'/' + suggestedName, nameFilter);
    if (path.isEmpty())
        return std::nullopt;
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
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return ChosenFile{*path, std::move(bytes)};
}

QString FileDialogs::pictureFilter()
{
    return QCoreApplication::translate("FileDialogs", "Images") + QStringLiteral(" (*.png *.jpg *.jpeg *.heic *.heif)");
}
