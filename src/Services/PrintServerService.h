#pragma once

#include <QObject>

// The client of the print servers on the local network: discovery, the
// stored servers, their health and printers, and the retry loop.
class PrintServerService : public QObject {
    Q_OBJECT

public:
    static PrintServerService& shared();

    // Called by every main window as it opens; safe to call again, never fails.
    void start();

private:
    PrintServerService() = default;
};
