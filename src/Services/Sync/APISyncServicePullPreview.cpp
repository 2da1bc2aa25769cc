#include "Services/Sync/APISyncService.h"

#include "Services/Account/AuthorizedCall.h"
#include "Services/NetworkService.h"
#include "Services/Sync/Wire/CloudSyncRequest.h"
#include "Services/Sync/Wire/CloudSyncResponse.h"

QCoro::Task<NetworkResult<CloudPullPreview>> APISyncService::fetchCloudPullPreview()
{
    // No changes, no request id and no skip: the server answers with all its
    // changes since the watermark, which the preview leaves where it is.
    CloudSyncRequest request;
    request.lastSyncedAt = lastSyncedAt();
    request.deviceInfo = DeviceInfoDTO::current();
    const QString address = serverURL() + QLatin1String(kSyncPath);
    const QByteArray body = request.encoded();
    // A read: asked twice, the server changes nothing.
    AuthorizedCall::Send<NetworkResult<CloudSyncResponse>> post = [this, address, body](QString token) {
        return m_network.request<CloudSyncResponse>(address, QStringLiteral("POST"), {}, body, std::move(token),
                                                    std::nullopt, true, CredentialRule::Body::Plain,
                                                    HttpSend::Repeat::Safe);
    };
    const NetworkResult<CloudSyncResponse> reply = co_await AuthorizedCall::send(m_session, bearer(), std::move(post));
    if (!reply)
        co_return reply.failure();
    co_return CloudPullPreview::of(reply.value().serverChanges);
}
