#pragma once

#include "FakeSquare.h"
#include "IntegrationServiceFixture.h"

// An integration service that reaches a fake Square seller at 127.0.0.1.
class SquareFixture : public IntegrationServiceFixture {
public:
    SquareFixture()
    {
        IntegrationEndpoints endpoints = IntegrationEndpoints::standard();
        endpoints.squareProductionURL = square.baseUrl();
        endpoints.squareSandboxURL = square.baseUrl();
        connect(std::move(endpoints));
    }

    // The requests Square received to paths starting with `prefix`.
    QList<FakeHttpPeer::Request> requestsTo(const QString& prefix) const
    {
        QList<FakeHttpPeer::Request> matching;
        for (const FakeHttpPeer::Request& request : square.requests()) {
            if (request.path.startsWith(prefix))
                matching.append(request);
        }
        return matching;
    }

    FakeSquare square;
    const QString base = square.baseUrl();
    const QString token = QString::fromLatin1(FakeSquare::kToken);
};
