#pragma once

class QUrl;

// Hands a file to the desktop's default application for its type (a printed
// document to the web browser), and a "mailto:" URL to the mail program.
// Tests install a recording opener with replace() so that nothing opens on
// the machine running them.
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;

    static DocumentOpener& shared();
    // Installs `opener` (none: the desktop's own) and returns the one before.
    static DocumentOpener* replace(DocumentOpener* opener);

    // Whether the desktop accepted the request; it may still fail later.
    virtual bool open(const QUrl& file);
};
