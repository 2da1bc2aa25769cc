#include "Platform/DocumentOpener.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

DocumentOpener* installed = nullptr;

}

DocumentOpener& DocumentOpener::shared()
{
    static DocumentOpener desktop;
    return installed ? *installed : desktop;
}

DocumentOpener* DocumentOpener::replace(DocumentOpener* opener)
{
    DocumentOpener* previous = installed;
    installed = opener;
    return previous;
}

bool DocumentOpener::open(const QUrl& file)
{
    // A prepared message travels whole in its "mailto:" URL, and Qt's
    // launcher writes a URL it could not hand over into the log: a message
    // goes to the desktop's opener directly, so its text never reaches a log.
    if (file.scheme() == u"mailto")
        return QProcess::startDetached(QStringLiteral("xdg-open"), {QString::fromLatin1(file.toEncoded())});
    return QDesktopServices::openUrl(file);
}
