/*
 * Reads and writes worksheet cells and lists worksheet titles over the Google Sheets web API. The
 * three calls share one path: check the spreadsheet id, build the URL, send through googleRequest,
 * then hand back either the decoded reply or the failure as a result value. googleRequest carries
 * the token handling for them, so none deals with an expired token itself.
 */
#include "Services/Integrations/IntegrationService.h"

#include "Services/Account/AuthorizedCall.h"
#include "Services/Integrations/GoogleSheets/GoogleSheetValuesResponse.h"
#include "Services/Integrations/GoogleSheets/GoogleSpreadsheetMeta.h"
#include "Services/Integrations/Shared/ProviderJsonReply.h"
#include "Services/NetworkService.h"

QCoro::Task<NetworkResult<RawReply>> IntegrationService::googleRequest(QString url, QString method, QString token,
                                                                       std::optional<QByteArray> body)
{
    // A caller may hold one token over many requests, as the production preview does for its
    // worksheets. Once that token has a recorded successor, the successor is sent at once, sparing
    // a request that would go out with the replaced token.
    if (m_googleTokenSuccessor && m_googleTokenSuccessor->first == token)
        token = m_googleTokenSuccessor->second;
    // The url, method and body are copied into the lambda and not moved out of it, because the
    // same request has to be sendable again with a renewed bearer.
    AuthorizedCall::Send<NetworkResult<RawReply>> send = [this, url, method, body](QString bearer) {
        return bearerRequest(url, method, std::move(bearer), body);
    };
    // Only an Unauthorized failure counts as a refused token; other failures, such as a lost
    // connection, are not grounds for renewal.
    std::function<bool(const NetworkResult<RawReply>&)> refused = [](const NetworkResult<RawReply>& reply) {
        return !reply && reply.failure().is(NetworkError::Kind::Unauthorized);
    };
    AuthorizedCall::Renewal renew = [this](QString refusedToken) {
        return renewRefusedGoogleToken(std::move(refusedToken));
    };
    // A refused renewal leaves the 401 as the answer; one that could not be
    // had at all says why instead.
    std::function<NetworkResult<RawReply>(NetworkResult<RawReply>, const NetworkFailure&)> notRenewed =
        [](NetworkResult<RawReply> refusal, const NetworkFailure& why) {
            return why.is(NetworkError::Kind::Unauthorized) ? refusal : NetworkResult<RawReply>(why);
        };
    co_return co_await AuthorizedCall::sendRenewingOnce<NetworkResult<RawReply>>(
        std::move(token), std::move(send), std::move(refused), std::move(renew), std::move(notRenewed));
}

QCoro::Task<ProviderResult<QList<QStringList>>>
IntegrationService::fetchGoogleSheetRowsWithHeader(QString sheetId, QString sheetName, QString token)
{
    // Checked before the URL is built, so a malformed id costs no request.
    if (!GoogleSheetsRequests::isSpreadsheetId(sheetId))
        co_return NetworkError::invalidURL();
    const QString url = GoogleSheetsRequests::valuesURL(m_endpoints.googleSheetsURL, sheetId,
                                                        GoogleSheetsRequests::worksheetRange(sheetName), false);
    const NetworkResult<RawReply> reply = co_await googleRequest(url, QStringLiteral("GET"), token);
    if (!reply)
        co_return reply.failure();
    ProviderResult<GoogleSheetValuesResponse> read = decodedProviderReply<GoogleSheetValuesResponse>(reply.value().body);
    if (!read)
        co_return read.error();
    // A reply without values is a successful read of no rows, not an error; the preview then
    // passes over that worksheet.
    co_return read.value().values.value_or(QList<QStringList>());
}

QCoro::Task<ProviderResult<std::monostate>> IntegrationService::writeGoogleSheetRows(QString sheetId, QString sheetName,
                                                                                     GoogleSheetWriteRows rows,
                                                                                     QString token)
{
    if (!GoogleSheetsRequests::isSpreadsheetId(sheetId))
        co_return NetworkError::invalidURL();
    const QString range = GoogleSheetsRequests::worksheetRange(sheetName);
    const QString url = GoogleSheetsRequests::valuesURL(m_endpoints.googleSheetsURL, sheetId, range, true);
    // The range goes into both the URL and the body, and the Sheets API rejects an update in which
    // the two differ, so both come from the same variable.
    const NetworkResult<RawReply> reply =
        co_await googleRequest(url, QStringLiteral("PUT"), token, GoogleSheetsRequests::writeBody(range, rows));
    if (!reply)
        co_return reply.failure();
    co_return ProviderResult<std::monostate>(std::monostate());
}

QCoro::Task<ProviderResult<QStringList>> IntegrationService::fetchGoogleWorksheetTitles(QString sheetId, QString token)
{
    if (!GoogleSheetsRequests::isSpreadsheetId(sheetId))
        co_return NetworkError::invalidURL();
    const QString url = GoogleSheetsRequests::titlesURL(m_endpoints.googleSheetsURL, sheetId);
    const NetworkResult<RawReply> reply = co_await googleRequest(url, QStringLiteral("GET"), token);
    if (!reply)
        co_return reply.failure();
    ProviderResult<GoogleSpreadsheetMeta> read = decodedProviderReply<GoogleSpreadsheetMeta>(reply.value().body);
    if (!read)
        co_return read.error();
    co_return read.value().titles();
}
