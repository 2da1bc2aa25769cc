#include "Services/Printing/PdfConversion.h"

#include <QSaveFile>
#include <QTemporaryFile>
#include <QUrl>

namespace {

constexpr int kLateCaptureFactor = 10;

}

PdfConversion::PdfConversion(std::unique_ptr<HtmlPdfRenderer> renderer, std::unique_ptr<QTemporaryFile> source,
                             QString pdfPath, PdfPaper paper, std::chrono::milliseconds timeout)
    : m_renderer(std::move(renderer))
    , m_source(std::move(source))
    , m_pdfPath(std::move(pdfPath))
    , m_paper(paper)
{
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(timeout);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        resumeOnce(std::nullopt);
        // A late capture still writes its file, but a renderer that never
        // answers is not kept forever.
        if (!m_rendererDone)
            QTimer::singleShot(m_timeout.intervalAsDuration() * kLateCaptureFactor, this, &PdfConversion::finish);
    });
    connect(m_renderer.get(), &HtmlPdfRenderer::loadFinished, this, &PdfConversion::loadFinished);
    connect(m_renderer.get(), &HtmlPdfRenderer::captured, this, &PdfConversion::captured);
}

PdfConversion::~PdfConversion() = default;

void PdfConversion::start()
{
    m_timeout.start();
    m_renderer->load(QUrl::fromLocalFile(m_source->fileName()), m_paper);
}

void PdfConversion::loadFinished(bool ok)
{
    if (!ok) {
        resumeOnce(std::nullopt);
        finish();
        return;
    }
    m_renderer->capture();
}

void PdfConversion::captured(const QByteArray& pdf)
{
    if (pdf.isEmpty()) {
        resumeOnce(std::nullopt);
    } else {
        QSaveFile file(m_pdfPath);
        const bool written = file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.commit();
        resumeOnce(written ? std::optional<QString>(m_pdfPath) : std::nullopt);
    }
    finish();
}

void PdfConversion::resumeOnce(const std::optional<QString>& result)
{
    if (m_hasResumed)
        return;
    m_hasResumed = true;
    Q_EMIT delivered(result);
}

void PdfConversion::finish()
{
    m_rendererDone = true;
    // The awaiting coroutine hears of the delivery through a queued call on
    // this object; deleting it first would drop that call and leave the
    // coroutine suspended for good, so the deletion is queued behind it.
    if (m_hasResumed)
        QMetaObject::invokeMethod(this, &QObject::deleteLater, Qt::QueuedConnection);
}
