#pragma once

#include "FakeHttpPeer.h"

// A print server for tests: a loopback peer that answers as a full,
// healthy server until a test scripts otherwise.
class FakePrintServer : public FakeHttpPeer {
public:
    FakePrintServer();

    static QByteArray healthyBody();
    static QByteArray printersBody();
};
