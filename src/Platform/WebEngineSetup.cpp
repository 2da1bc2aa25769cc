#include "Platform/WebEngineSetup.h"

#include "Platform/WebEnginePages.h"

#include <QCoreApplication>

#include <unistd.h>

namespace WebEngineSetup {

void prepareBeforeApplication()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

PageRelease::PageRelease()
    : m_atQuit(QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                                &WebEnginePages::release))
{
}

PageRelease::~PageRelease()
{
    QObject::disconnect(m_atQuit);
    WebEnginePages::release();
}

}
