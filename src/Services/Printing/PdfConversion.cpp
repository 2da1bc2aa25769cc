#include "Services/Printing/PdfConversion.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcPdfConversion, "com.marrowindgear.quenbridge.PdfConversion")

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
        fail(u"%1 did not finish within %2 ms"_s.arg(
            m_loaded ? u"the printing"_s : u"loading the page, its fonts and pictures"_s).arg(m_timeout.interval()));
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
        fail(u"the page did not load"_s);
        finish();
        return;
    }
    m_loaded = true;
    m_renderer->capture();
}

void PdfConversion::captured(const QByteArray& pdf)
{
    if (pdf.isEmpty()) {
        fail(u"the printing failed"_s);
    } else {
        QSaveFile file(m_pdfPath);
        if (file.open(QIODevice::WriteOnly) && file.write(pdf) == pdf.size() && file.commit())
            resumeOnce(m_pdfPath);
        else
            fail(u"it could not be written: "_s + file.errorString());
    }
    finish();
}

void PdfConversion::fail(const QString& reason)
{
    // Only the failure that decides the result is told; later ones change nothing.
    if (!m_hasResumed)
        qCWarning(lcPdfConversion).noquote() << "No PDF of" << QFileInfo(m_pdfPath).fileName() << "-" << reason;
    resumeOnce(std::nullopt);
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
