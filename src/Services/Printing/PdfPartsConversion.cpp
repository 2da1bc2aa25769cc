#include "Services/Printing/PdfPartsConversion.h"

#include "Platform/PdfJoiner.h"
#include "Services/Printing/PdfConversion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcPdfParts, "com.marrowindgear.quenbridge.PdfPartsConversion")

// Each renderer is a Chromium process of its own, some tens of megabytes.
constexpr int kMostRenderersAtOnce = 8;

}

int PdfPartsConversion::partsAtOnce()
{
    return std::clamp(QThread::idealThreadCount(), 1, kMostRenderersAtOnce);
}

PdfPartsConversion::PdfPartsConversion(std::vector<std::unique_ptr<QTemporaryFile>> sources, QString pdfPath,
                                       PdfPaper paper, std::chrono::milliseconds timeout)
    : m_sources(std::move(sources))
    , m_pdfPath(std::move(pdfPath))
    , m_paper(paper)
    , m_timeout(timeout)
{
}

PdfPartsConversion::~PdfPartsConversion() = default;

void PdfPartsConversion::start()
{
    const qsizetype parts = qsizetype(m_sources.size());
    if (parts == 0) {
        deliverOnce(std::nullopt);
        return;
    }
    if (parts > 1) {
        m_partsFolder = std::make_unique<QTemporaryDir>(QFileInfo(m_pdfPath).absolutePath() + u"/pdf-parts-XXXXXX"_s);
        if (!m_partsFolder->isValid()) {
            qCWarning(lcPdfParts).noquote() << "No PDF of" << QFileInfo(m_pdfPath).fileName()
                                            << "- no folder for its parts:" << m_partsFolder->errorString();
            deliverOnce(std::nullopt);
            return;
        }
    }
    m_partsLeft = parts;
    m_partPaths.resize(parts);
    for (qsizetype index = 0; index < parts; ++index) {
        const QString partPath = parts == 1 ? m_pdfPath : m_partsFolder->filePath(u"part-%1.pdf"_s.arg(index));
        auto* conversion = new PdfConversion(HtmlPdfRenderer::make(), std::move(m_sources[size_t(index)]), partPath,
                                             m_paper, m_timeout);
        connect(conversion, &PdfConversion::delivered, this,
                [this, index](const std::optional<QString>& made) { partDelivered(index, made); });
        conversion->start();
    }
    m_sources.clear();
}

void PdfPartsConversion::partDelivered(qsizetype index, const std::optional<QString>& partPath)
{
    if (m_hasDelivered)
        return;
    if (!partPath) {
        deliverOnce(std::nullopt);
        return;
    }
    m_partPaths[index] = *partPath;
    if (--m_partsLeft > 0)
        return;
    if (m_partPaths.size() == 1)
        deliverOnce(m_partPaths.front());
    else
        joinParts();
}

void PdfPartsConversion::joinParts()
{
    QList<QByteArray> parts;
    parts.reserve(m_partPaths.size());
    for (const QString& path : std::as_const(m_partPaths)) {
        QFile part(path);
        if (!part.open(QIODevice::ReadOnly)) {
            qCWarning(lcPdfParts).noquote() << "No PDF of" << QFileInfo(m_pdfPath).fileName()
                                            << "- a part cannot be read:" << part.errorString();
            deliverOnce(std::nullopt);
            return;
        }
        parts.append(part.readAll());
    }
    const Result<QByteArray> joined = PdfJoiner::join(parts);
    if (!joined) {
        qCWarning(lcPdfParts).noquote() << "No PDF of" << QFileInfo(m_pdfPath).fileName()
                                        << "- its parts do not join:" << joined.error().message;
        deliverOnce(std::nullopt);
        return;
    }
    QSaveFile file(m_pdfPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(joined.value()) != joined.value().size() || !file.commit()) {
        qCWarning(lcPdfParts).noquote() << "No PDF of" << QFileInfo(m_pdfPath).fileName()
                                        << "- it could not be written:" << file.errorString();
        deliverOnce(std::nullopt);
        return;
    }
    deliverOnce(m_pdfPath);
}

void PdfPartsConversion::deliverOnce(const std::optional<QString>& result)
{
    if (m_hasDelivered)
        return;
    m_hasDelivered = true;
    Q_EMIT delivered(result);
    // Queued behind the delivery, which an awaiting coroutine hears of
    // through a queued call on this object.
    QMetaObject::invokeMethod(this, &QObject::deleteLater, Qt::QueuedConnection);
}
