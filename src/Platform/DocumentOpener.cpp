#include "Platform/DocumentOpener.h"

#include <QDesktopServices>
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
    return QDesktopServices::openUrl(file);
}
