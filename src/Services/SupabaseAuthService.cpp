#include "Services/SupabaseAuthService.h"

#include "Platform/Clock.h"

SupabaseAuthService& SupabaseAuthService::shared()
{
    static SupabaseAuthService instance;
    return instance;
}

bool SupabaseAuthService::isTokenExpired() const
{
    return !m_expiresAt || Clock::now().addSecs(60) >= *m_expiresAt;
}

QCoro::Task<NetworkResult<QString>> SupabaseAuthService::validAccessToken()
{
    if (!m_accessToken || isTokenExpired())
        co_return NetworkError::unauthorized();
    co_return *m_accessToken;
}
