#pragma once

#include <QString>

#include <chrono>
#include <functional>

// Where the integration layer reaches the providers and listens for their
// redirects. The application uses standard(); tests point the providers at
// fakes on 127.0.0.1, the listeners at any free port and shorten the wait.
struct IntegrationEndpoints {
    // The scheme, host and port a shop's Admin API and OAuth requests go
    // to, given the shop's host name (already checked): "https://" and the
    // host.
    std::function<QString(const QString& shop)> shopifyOrigin;
    // Google's consent page, opened in the browser.
    QString googleAuthorizeURL;
    QString googleTokenURL;
    // The Sheets API's scheme and host, no trailing "/".
    QString googleSheetsURL;
    QString squareProductionURL;
    QString squareSandboxURL;
    // The loopback listener's port for each provider's redirect, as
    // registered with the provider; 0 takes any free one.
    quint16 googleCallbackPort = 0;
    quint16 squareCallbackPort = 0;
    quint16 shopifyCallbackPort = 0;
    // How long a direct connection waits for the browser's redirect.
    std::chrono::milliseconds callbackWait{0};

    static IntegrationEndpoints standard();
};
