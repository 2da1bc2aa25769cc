#pragma once

#include "Platform/DocumentOpener.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <QUrl>

// Stands in for the desktop: remembers every document it was asked to open
// and reports the opening as requested, or, with `accepts` false, as a
// desktop without an application for the file does.
class RecordingOpener : public DocumentOpener {
public:
    QList<QUrl> opened;
    bool accepts = true;
    bool open(const QUrl& file) override
    {
        opened.append(file);
        return accepts;
    }
};

// While it lives, every document and link goes to `opener`.
class ScopedOpener {
public:
    explicit ScopedOpener(DocumentOpener& opener) : m_previous(DocumentOpener::replace(&opener)) {}
    ~ScopedOpener() { DocumentOpener::replace(m_previous); }
    ScopedOpener(const ScopedOpener&) = delete;
    ScopedOpener& operator=(const ScopedOpener&) = delete;

private:
    DocumentOpener* m_previous;
};

// While it lives, printed documents go into a private folder under
// `tempFolder` and are handed to `opener`.
class ScopedPrinting {
public:
    ScopedPrinting(const QString& tempFolder, DocumentOpener& opener)
        : m_previousTmp(qgetenv("TMPDIR")), m_previousOpener(DocumentOpener::replace(&opener))
    {
        qputenv("TMPDIR", tempFolder.toUtf8());
    }
    ~ScopedPrinting()
    {
        DocumentOpener::replace(m_previousOpener);
        qputenv("TMPDIR", m_previousTmp);
    }
    ScopedPrinting(const ScopedPrinting&) = delete;
    ScopedPrinting& operator=(const ScopedPrinting&) = delete;

private:
    QByteArray m_previousTmp;
    DocumentOpener* m_previousOpener;
};
