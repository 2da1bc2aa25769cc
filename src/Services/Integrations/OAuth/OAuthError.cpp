/*
 * Turns a failure into the translated text a user reads, by putting its message into the sentence
 * for its kind.
 */
#include "Services/Integrations/OAuth/OAuthError.h"

QString OAuthError::errorDescription() const
{
    switch (m_kind) {
    case Kind::ServerFailed:
        return tr("OAuth server error: %1").arg(m_message);
    case Kind::MissingCredentials:
        return tr("Missing credentials: %1").arg(m_message);
    case Kind::TokenExchangeFailed:
        return tr("Token exchange failed: %1").arg(m_message);
    case Kind::Declined:
        return tr("Authorization was declined (%1)").arg(m_message);
    }
    // Reached only with a value outside the enum.
    return m_message;
}
