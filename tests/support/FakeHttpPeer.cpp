#include "FakeHttpPeer.h"

#include <httplib.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace {

bool hasPort(int descriptor, int (*end)(int, sockaddr*, socklen_t*), int port)
{
    sockaddr_in address{};
    socklen_t length = sizeof address;
    return end(descriptor, reinterpret_cast<sockaddr*>(&address), &length) == 0 && address.sin_family == AF_INET
        && ntohs(address.sin_port) == port;
}

// Closes without a word the peer's side of the connection whose client sits
// at `clientPort`. cpp-httplib hands its handlers no socket, so the socket is
// found among the process's descriptors by its two ends; the client's own
// socket, when it lives in this process too, has them the other way round.
void dropConnection(int serverPort, int clientPort)
{
    DIR* descriptors = opendir("/proc/self/fd");
    if (!descriptors)
        return;
    while (const dirent* entry = readdir(descriptors)) {
        const int descriptor = std::atoi(entry->d_name);
        if (descriptor > 2 && hasPort(descriptor, getsockname, serverPort)
            && hasPort(descriptor, getpeername, clientPort))
            shutdown(descriptor, SHUT_RDWR);
    }
    closedir(descriptors);
}

constexpr qint64 kStreamPieceBytes = 64 * 1024;

// Gzip at zlib's fastest level, nginx's default, over a body that may come
// in pieces.
class GzipStream {
public:
    GzipStream()
    {
        // 16 over the window bits asks zlib for the gzip wrapping.
        m_ready = deflateInit2(&m_stream, Z_BEST_SPEED, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~GzipStream()
    {
        if (m_ready)
            deflateEnd(&m_stream);
    }
    GzipStream(const GzipStream&) = delete;
    GzipStream& operator=(const GzipStream&) = delete;

    bool ready() const { return m_ready; }

    // What zlib has ready of the body so far with `piece` added; the rest
    // of it when `last`. Empty when zlib fails.
    QByteArray add(QByteArrayView piece, bool last)
    {
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        m_stream.avail_in = uInt(piece.size());
        QByteArray out;
        char buffer[kStreamPieceBytes];
        int status = Z_OK;
        do {
            m_stream.next_out = reinterpret_cast<Bytef*>(buffer);
            m_stream.avail_out = uInt(sizeof buffer);
            status = deflate(&m_stream, last ? Z_FINISH : Z_NO_FLUSH);
            if (status == Z_STREAM_ERROR)
                return {};
            out.append(buffer, qsizetype(sizeof buffer - m_stream.avail_out));
        } while (m_stream.avail_out == 0 || (last && status != Z_STREAM_END));
        return out;
    }

private:
    z_stream m_stream{};
    bool m_ready = false;
};

// The body in gzip; as it came when zlib fails.
QByteArray gzipped(const QByteArray& body)
{
    GzipStream stream;
    const QByteArray out = stream.ready() ? stream.add(body, true) : QByteArray();
    return out.isEmpty() ? body : out;
}

bool takesGzippedJson(const httplib::Request& request, const FakeHttpPeer::Answer& answer)
{
    return std::strcmp(answer.contentType, "application/json") == 0
        && request.get_header_value("Accept-Encoding").find("gzip") != std::string::npos;
}

}

QList<QByteArray> FakeHttpPeer::Request::headerValues(QByteArrayView name) const
{
    QList<QByteArray> values;
    for (const auto& [field, value] : headers) {
        if (field.compare(name, Qt::CaseInsensitive) == 0)
            values.append(value);
    }
    return values;
}

FakeHttpPeer::FakeHttpPeer()
    : m_server(std::make_unique<httplib::Server>())
{
    const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
        const QString method = QString::fromStdString(request.method);
        const QString path = QString::fromStdString(request.path);
        const std::string::size_type mark = request.target.find('?');
        const QString query =
            mark == std::string::npos ? QString() : QString::fromStdString(request.target.substr(mark + 1));
        Fields fields;
        for (const auto& [name, value] : request.headers)
            fields.append({QByteArray::fromStdString(name), QByteArray::fromStdString(value)});
        const Request received{method, path, QString::fromStdString(request.get_header_value("Content-Type")),
                               QByteArray::fromStdString(request.body), query, fields,
                               QString::fromStdString(request.target)};
        record(received);
        if (isRevoked(fields)) {
            response.status = 401;
            response.set_content(R"({"error":"invalid_token","message":"The access token has been revoked."})",
                                 "application/json");
            return;
        }
        const Answer scripted = answerFor(received);
        if (scripted.dropped) {
            dropConnection(m_port, request.remote_port);
            return;
        }
        if (scripted.held)
            waitForRelease();
        if (scripted.delay.count() > 0)
            std::this_thread::sleep_for(scripted.delay);
        response.status = scripted.status;
        for (const auto& [name, value] : scripted.headers)
            response.set_header(name.toStdString(), value.toStdString());
        const qint64 size = scripted.streamedBytes;
        if (scripted.nextPiece && takesGzippedJson(request, scripted)) {
            // Compressed here as the whole-body JSON below: what cpp-httplib
            // chooses for a chunked reply is Brotli at its slowest quality,
            // minutes of the fake's time for a large pull. The content type's
            // parameter keeps cpp-httplib from compressing it again.
            response.set_header("Content-Encoding", "gzip");
            auto stream = std::make_shared<GzipStream>();
            response.set_chunked_content_provider("application/json; charset=utf-8",
                                                  [next = scripted.nextPiece, stream](size_t, httplib::DataSink& sink) {
                                                      const QByteArray piece = next();
                                                      const QByteArray packed = stream->add(piece, piece.isEmpty());
                                                      if (!packed.isEmpty() && !sink.write(packed.constData(), size_t(packed.size())))
                                                          return false;
                                                      if (piece.isEmpty())
                                                          sink.done();
                                                      return true;
                                                  });
        } else if (scripted.nextPiece) {
            response.set_chunked_content_provider(scripted.contentType,
                                                  [next = scripted.nextPiece](size_t, httplib::DataSink& sink) {
                                                      const QByteArray piece = next();
                                                      if (piece.isEmpty()) {
                                                          sink.done();
                                                          return true;
                                                      }
                                                      return sink.write(piece.constData(), size_t(piece.size()));
                                                  });
        } else if (scripted.cutAfter >= 0) {
            const std::string whole = scripted.body.toStdString();
            const size_t sent = size_t(std::min<qint64>(scripted.cutAfter, qint64(whole.size())));
            response.set_content_provider(whole.size(), scripted.contentType,
                                          [whole, sent](size_t offset, size_t, httplib::DataSink& sink) {
                                              if (offset < sent)
                                                  sink.write(whole.data() + offset, sent - offset);
                                              return offset < sent;
                                          });
        } else if (size > 0 && scripted.chunked) {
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
        } else if (!scripted.body.isEmpty() && takesGzippedJson(request, scripted)) {
            // Gzipped here, as most servers send JSON: cpp-httplib would take
            // Brotli at its slowest quality, seconds for a large reply.
            response.set_header("Content-Encoding", "gzip");
            response.set_content(gzipped(scripted.body).toStdString(), "application/json; charset=utf-8");
        } else if (!scripted.body.isEmpty()) {
            response.set_content(scripted.body.toStdString(), scripted.contentType);
        }
    };
    m_server->Get(".*", handle);
    m_server->Post(".*", handle);
    m_server->Put(".*", handle);
    m_server->Patch(".*", handle);
    m_server->Delete(".*", handle);
    // As servers do: without it a reply's body waits for the client to
    // acknowledge its header, which a client delays by 40 ms.
    m_server->set_tcp_nodelay(true);
    // One request a connection: an idle kept-alive connection holds a worker
    // in its read for five seconds, and the peer's end waits for it.
    m_server->set_keep_alive_max_count(1);
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

FakeHttpPeer::~FakeHttpPeer()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_released.notify_all();
    m_server->stop();
    m_thread.join();
}

QString FakeHttpPeer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

void FakeHttpPeer::answer(const QString& method, const QString& path, Answer answer)
{
    const std::lock_guard lock(m_mutex);
    m_answers[{method, path}] = std::move(answer);
}

void FakeHttpPeer::forgetAnswer(const QString& method, const QString& path)
{
    const std::lock_guard lock(m_mutex);
    m_answers.erase({method, path});
}

void FakeHttpPeer::route(const QString& method, const QString& pathPrefix, Handler handler)
{
    const std::lock_guard lock(m_mutex);
    m_routes[{method, pathPrefix}] = std::move(handler);
}

FakeHttpPeer::Answer FakeHttpPeer::answerFor(const Request& request) const
{
    Handler handler;
    {
        const std::lock_guard lock(m_mutex);
        if (!request.query.isEmpty()) {
            const auto withQuery = m_answers.find({request.method, request.path + u'?' + request.query});
            if (withQuery != m_answers.end())
                return withQuery->second;
        }
        const auto found = m_answers.find({request.method, request.path});
        if (found != m_answers.end())
            return found->second;
        qsizetype longest = -1;
        for (const auto& [key, candidate] : m_routes) {
            if (key.first == request.method && request.path.startsWith(key.second) && key.second.size() > longest) {
                longest = key.second.size();
                handler = candidate;
            }
        }
    }
    // Outside the lock: a handler may take its time, and the peer records
    // other requests meanwhile.
    return handler ? handler(request) : Answer{404, {}, {}};
}

void FakeHttpPeer::revokeBearer(const QByteArray& token)
{
    const std::lock_guard lock(m_mutex);
    m_revokedAuthorizations.append("Bearer " + token);
}

bool FakeHttpPeer::isRevoked(const Fields& headers) const
{
    const std::lock_guard lock(m_mutex);
    return std::any_of(headers.cbegin(), headers.cend(), [this](const auto& field) {
        return field.first.compare("Authorization", Qt::CaseInsensitive) == 0
            && m_revokedAuthorizations.contains(field.second);
    });
}

void FakeHttpPeer::waitForRelease()
{
    std::unique_lock lock(m_mutex);
    const quint64 generation = m_releaseGeneration;
    ++m_held;
    m_released.wait(lock, [&] { return m_stopping || m_releaseGeneration != generation; });
    --m_held;
}

int FakeHttpPeer::heldCount() const
{
    const std::lock_guard lock(m_mutex);
    return m_held;
}

void FakeHttpPeer::release()
{
    {
        const std::lock_guard lock(m_mutex);
        ++m_releaseGeneration;
    }
    m_released.notify_all();
}

// A streamed body opens a JSON array and fills it with blanks: it never
// closes, so only its size can end the reading.
bool FakeHttpPeer::streamPiece(qint64 offset, qint64 end, httplib::DataSink& sink)
{
    std::string piece(size_t(end - offset), ' ');
    if (offset == 0)
        piece.front() = '[';
    if (!sink.write(piece.data(), piece.size()))
        return false;
    m_streamedBytesSent += qint64(piece.size());
    return true;
}

void FakeHttpPeer::record(Request request)
{
    const std::lock_guard lock(m_mutex);
    m_requests.append(std::move(request));
}

FakeHttpPeer::RequestLog FakeHttpPeer::requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

QStringList FakeHttpPeer::requestLines() const
{
    QStringList lines;
    for (const Request& request : requests())
        lines.append(request.method + u' ' + request.path);
    return lines;
}
