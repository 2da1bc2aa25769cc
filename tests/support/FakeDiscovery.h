#pragma once

#include "Platform/DiscoveryBackend.h"

#include <QStringList>

// DNS-SD as a test says, without any network: a test reports a found
// server by emitting `resolved` itself.
class FakeDiscovery : public DiscoveryBackend {
public:
    QStringList browsed;
    void browse(const QString& serviceType) override { browsed.append(serviceType); }
};
