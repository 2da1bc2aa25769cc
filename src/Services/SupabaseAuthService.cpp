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
    co_return m_accessToken && !isTokenExpired() ? NetworkResult<QString>(*m_accessToken)
                                                 : NetworkResult<QString>(NetworkError::unauthorized());
}
