/*
 * Reads and writes worksheet cells and lists worksheet titles through the Google Sheets web
 * interface. Each operation checks the spreadsheet id, builds an address and hands it to
 * sendToGoogleSheets(), which adds the token and applies the retry policy. Reads then decode the
 * returned bytes, and an error from any step is passed to the caller unchanged.
 */
#include "Services/Integrations/IntegrationService.h"

#include "Services/Integrations/GoogleSheetValuesResponse.h"
#include "Services/Integrations/GoogleSpreadsheetMeta.h"
#include "Services/Integrations/ProviderJsonReply.h"
#include "Services/NetworkService.h"

QCoro::Task<ProviderResult<QByteArray>> IntegrationService::sendToGoogleSheets(QString url, QString method,
                                                                             QString token,
                                                                             std::optional<QByteArray> body)
{
    // The token travels in a header, so it does not become part of the address.
    const NetworkService::Fields headers{{QStringLiteral("Authorization"), QStringLiteral("Bearer ") + token}};
    // Reads, and a write of the same cells, leave the sheet as one request does.
    std::function<QCoro::Task<NetworkResult<RawReply>>()> attempt = [this, url, method, headers, body] {
        // Every attempt builds its request from the captured copies, so a repeat sends the same
        // method, headers and body as the first.
        return network().rawRequest(url, method, headers, body);
    };
    const ProviderRequestPolicy policy(m_sleeper);
    // Repeating is allowed for PUT as well as GET. A request that appends rows must not be sent
    // this way, because a repeat after a lost answer could add them twice.
    NetworkResult<RawReply> reply =
        co_await policy.send<RawReply>(ProviderRequestPolicy::Repeat::Always, std::move(attempt));
    if (!reply)
        co_return reply.failure();
    co_return std::move(reply).value().body;
}

QCoro::Task<ProviderResult<QList<QStringList>>>
IntegrationService::fetchGoogleSheetRowsWithHeader(QString sheetId, QString sheetName, QString token)
{
    // The id becomes part of the address, so an unsuitable one is turned away before anything is
    // sent.
    if (!GoogleSheetsRequests::isSpreadsheetId(sheetId))
        co_return NetworkError::invalidURL();
    const QString url = GoogleSheetsRequests::valuesURL(m_endpoints.googleSheetsURL, sheetId,
                                                        GoogleSheetsRequests::worksheetRange(sheetName), false);
    ProviderResult<QByteArray> reply = co_await sendToGoogleSheets(url, QStringLiteral("GET"), token, std::nullopt);
    if (!reply)
        co_return reply.error();
    ProviderResult<GoogleSheetValuesResponse> read = decodedProviderReply<GoogleSheetValuesResponse>(reply.value());
    if (!read)
        co_return read.error();
    // Google leaves the values out of its answer when the range is empty, so their absence means
    // no rows and is not an error.
    co_return read.value().values.value_or(QList<QStringList>());
}

QCoro::Task<ProviderResult<QList<QStringList>>> IntegrationService::fetchGoogleSheetRows(QString sheetId,
                                                                                         QString sheetName,
                                                                                         QString token)
{
    // Three rows read give two rows back. A sheet with only a header, or with nothing at all,
    // gives an empty list, since mid(1) accepts a list that short.
    ProviderResult<QList<QStringList>> grid = co_await fetchGoogleSheetRowsWithHeader(sheetId, sheetName, token);
    if (!grid)
        co_return grid;
    // The first row is the header, whatever it holds.
    co_return grid.value().mid(1);
}

QCoro::Task<ProviderResult<std::monostate>> IntegrationService::writeGoogleSheetRows(QString sheetId, QString sheetName,
                                                                                     GoogleSheetWriteRows rows,
                                                                                     QString token)
{
    if (!GoogleSheetsRequests::isSpreadsheetId(sheetId))
        co_return NetworkError::invalidURL();
    // The same range goes into both the address and the body, and Google refuses a write where the
    // two differ.
    const QString range = GoogleSheetsRequests::worksheetRange(sheetName);
    const QString url = GoogleSheetsRequests::valuesURL(m_endpoints.googleSheetsURL, sheetId, range, true);
    ProviderResult<QByteArray> reply = co_await sendToGoogleSheets(url, QStringLiteral("PUT"), token,
                                                                  GoogleSheetsRequests::writeBody(range, rows));
    if (!reply)
        co_return reply.error();
    // Success carries no data: the answer's body is dropped, and the caller learns only that the
    // write was accepted.
    co_return ProviderResult<std::monostate>(std::monostate());
}

QCoro::Task<ProviderResult<QStringList>> IntegrationService::fetchGoogleWorksheetTitles(QString sheetId, QString token)
{
    if (!GoogleSheetsRequests::isSpreadsheetId(sheetId))
        co_return NetworkError::invalidURL();
    const QString url = GoogleSheetsRequests::titlesURL(m_endpoints.googleSheetsURL, sheetId);
    ProviderResult<QByteArray> reply = co_await sendToGoogleSheets(url, QStringLiteral("GET"), token, std::nullopt);
    if (!reply)
        co_return reply.error();
    // A reply that arrives but cannot be decoded is reported as an error, not as a spreadsheet
    // without worksheets.
    ProviderResult<GoogleSpreadsheetMeta> read = decodedProviderReply<GoogleSpreadsheetMeta>(reply.value());
    if (!read)
        co_return read.error();
    co_return read.value().titles();
}
