#pragma once

#include <QMetaObject>

// What Qt WebEngine needs of the process around the application object.
namespace WebEngineSetup {

// Before the application object exists: contexts shared with the GPU
// process, and, for root only, where Chromium's sandbox cannot start, the
// sandbox turned off.
void prepareBeforeApplication();

// Made right after the application object. When the event loop ends, or at
// the latest when this goes, every web page of ours is deleted and then the
// profile they share, while the application and Qt WebEngine are still
// whole; a conversion under way then fails.
class PageRelease {
public:
    PageRelease();
    ~PageRelease();
    PageRelease(const PageRelease&) = delete;
    PageRelease& operator=(const PageRelease&) = delete;

private:
    QMetaObject::Connection m_atQuit;
};

}
