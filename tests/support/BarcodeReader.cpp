#include "BarcodeReader.h"

#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

namespace BarcodeReader {

QString decoded(const QImage& picture, int margin)
{
    QImage page(picture.width() + 2 * margin, picture.height() + 2 * margin, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter(&page).drawImage(margin, margin, picture);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("code.png"));
    page.save(path);
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"),
               {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sqrcode.binary"), path});
    zbar.waitForFinished();
    QByteArray output = zbar.readAllStandardOutput();
    // --raw ends the value with one line feed of its own.
    if (output.endsWith('\n'))
        output.chop(1);
    return QString::fromUtf8(output);
}

}
