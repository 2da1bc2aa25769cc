#pragma once

#include "FakeHttpPeer.h"

// Where the application keeps its print servers; tests seed it to point at a fake.
inline const QString kStoredServersKey = QStringLiteral("printServer.servers");

// A print server for tests: a loopback peer that answers as a full,
// healthy server until a test scripts otherwise.
class FakePrintServer : public FakeHttpPeer {
public:
    FakePrintServer();

    static QByteArray healthyBody();
    static QByteArray printersBody();
};
