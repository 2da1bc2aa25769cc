#include "Platform/WebEngineSetup.h"

#include <QCoreApplication>

#include <unistd.h>

namespace WebEngineSetup {

void prepareBeforeApplication()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

}
