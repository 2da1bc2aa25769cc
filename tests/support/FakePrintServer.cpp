#include "FakePrintServer.h"

#include <QStringList>

#include <httplib.h>

#include <algorithm>

namespace {

constexpr qint64 kStreamPieceBytes = 64 * 1024;

}

FakePrintServer::FakePrintServer()
    : m_server(std::make_unique<httplib::Server>())
{
    answer(QStringLiteral("GET"), QStringLiteral("/api/v1/health"), {200, healthyBody(), {}});
    answer(QStringLiteral("GET"), QStringLiteral("/api/v1/printers"), {200, printersBody(), {}});
    answer(QStringLiteral("POST"), QStringLiteral("/api/v1/print/label"),
           {200, R"({"job_id":"J1","status":"queued"})", {}});
    answer(QStringLiteral("POST"), QStringLiteral("/api/v1/print/batch"),
           {200, R"({"job_ids":["J1","J2"],"count":2,"status":"queued"})", {}});

    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        const QString method = QString::fromStdString(request.method);
        const QString path = QString::fromStdString(request.path);
        record({method, path, QString::fromStdString(request.get_header_value("Content-Type")),
                QByteArray::fromStdString(request.body)});
        const Answer scripted = answerFor(method, path);
        if (scripted.delay.count() > 0)
            std::this_thread::sleep_for(scripted.delay);
        response.status = scripted.status;
        const qint64 size = scripted.streamedBytes;
        if (size > 0 && scripted.chunked) {
            response.set_chunked_content_provider(scripted.contentType, [this, size](size_t offset, httplib::DataSink& sink) {
                if (qint64(offset) >= size) {
                    sink.done();
                    return true;
                }
                return streamPiece(qint64(offset), std::min(size, qint64(offset) + kStreamPieceBytes), sink);
            });
        } else if (size > 0) {
            response.set_content_provider(size_t(size), scripted.contentType,
                                          [this, size](size_t offset, size_t, httplib::DataSink& sink) {
                                              const qint64 end = std::min(size, qint64(offset) + kStreamPieceBytes);
                                              return streamPiece(qint64(offset), end, sink);
                                          });
        } else if (!scripted.body.isEmpty()) {
            response.set_content(scripted.body.toStdString(), scripted.contentType);
        }
    };
    m_server->Get(".*", handle);
    m_server->Post(".*", handle);
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakePrintServer::~FakePrintServer()
{
    m_server->stop();
    m_thread.join();
}

void FakePrintServer::answer(const QString& method, const QString& path, Answer answer)
{
    const std::lock_guard lock(m_mutex);
    m_answers[{method, path}] = std::move(answer);
}

FakePrintServer::Answer FakePrintServer::answerFor(const QString& method, const QString& path) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_answers.find({method, path});
    return found == m_answers.end() ? Answer{404, {}, {}} : found->second;
}

// A streamed body opens a JSON array and fills it with blanks: it never
// closes, so only its size can end the reading.
bool FakePrintServer::streamPiece(qint64 offset, qint64 end, httplib::DataSink& sink)
{
    std::string piece(size_t(end - offset), ' ');
    if (offset == 0)
        piece.front() = '[';
    if (!sink.write(piece.data(), piece.size()))
        return false;
    m_streamedBytesSent += qint64(piece.size());
    return true;
}

void FakePrintServer::record(Request request)
{
    const std::lock_guard lock(m_mutex);
    m_requests.append(std::move(request));
}

QList<FakePrintServer::Request> FakePrintServer::requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

QStringList FakePrintServer::requestLines() const
{
    QStringList lines;
    for (const Request& request : requests())
        lines.append(request.method + u' ' + request.path);
    return lines;
}

QByteArray FakePrintServer::healthyBody()
{
    return R"({"status":"ok","hostname":"labels","printers":1,"version":"1.4.0"})";
}

QByteArray FakePrintServer::printersBody()
{
    return R"({"printers":[{"name":"Office","status":"idle","has_profile":true,"display_name":"Office Printer",)"
           R"("brand":"dymo","label_width":144,"label_height":72,"role":"general","size_check_enabled":true}],)"
           R"("size_check_global":true})";
}
