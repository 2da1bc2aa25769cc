#pragma once

#include <QString>

// The short texts provider runs, pushes and imports fail with, as the
// screens show them, in the interface language.
namespace ProviderTexts {

// "Not connected"
QString notConnected();
// "Not connected — no access token"
QString noAccessToken();
// "Model container not available"
QString containerUnavailable();
// "Sync already in progress"
QString syncAlreadyInProgress();

}
