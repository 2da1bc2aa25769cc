#pragma once

#include "Platform/DocumentOpener.h"

#include <QList>
#include <QUrl>

// Stands in for the desktop: remembers every document it was asked to open
// and reports the opening as requested.
class RecordingOpener : public DocumentOpener {
public:
    QList<QUrl> opened;
    bool open(const QUrl& file) override
    {
        opened.append(file);
        return true;
    }
};
