#pragma once

#include <QObject>

// The encrypted token store. Start-up touches it so stored tokens are loaded
// before any screen or service needs them.
class KeychainService : public QObject {
    Q_OBJECT

public:
    static KeychainService& shared();

private:
    KeychainService() = default;
};
