#include "Platform/WebEnginePdfRenderer.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineSettings>

namespace {

// One finished page is kept for the next conversion: a new page starts a
// Chromium renderer, which costs more than the whole conversion otherwise.
QPointer<QWebEnginePage>& sparePage()
{
    static QPointer<QWebEnginePage> page;
    return page;
}

// Runs as the application object goes, before the web engine's own
// clean-up (added later, so called earlier), which wants no page left.
void deleteSparePage()
{
    delete sparePage().data();
}

QWebEnginePage* takePage()
{
    if (QWebEnginePage* spare = sparePage()) {
        sparePage().clear();
        return spare;
    }
    auto* page = new QWebEnginePage(QCoreApplication::instance());
    static const bool cleanUpAdded = [] {
        qAddPostRoutine(deleteSparePage);
        return true;
    }();
    Q_UNUSED(cleanUpAdded);
    QWebEngineSettings* settings = page->settings();
    settings->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    settings->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    return page;
}

}

WebEnginePdfRenderer::WebEnginePdfRenderer()
    : m_page(takePage())
{
    connect(m_page, &QWebEnginePage::loadFinished, this, &HtmlPdfRenderer::loadFinished);
}

WebEnginePdfRenderer::~WebEnginePdfRenderer()
{
    disconnect(m_page, nullptr, this, nullptr);
    // A page still loading or printing is not handed on.
    if (!m_busy && !sparePage())
        sparePage() = m_page;
    else
        m_page->deleteLater();
}

void WebEnginePdfRenderer::load(const QUrl& file, const QSizeF& pageSize)
{
    m_pageSize = pageSize;
    m_busy = true;
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (!ok)
            m_busy = false;
    });
    m_page->load(file);
}

void WebEnginePdfRenderer::capture()
{
    // The document's own @page rule sets the margins Chromium prints with.
    const QPageLayout layout(QPageSize(m_pageSize, QPageSize::Point), QPageLayout::Portrait, QMarginsF());
    QPageRanges firstPage;
    firstPage.addPage(1);
    QPointer<WebEnginePdfRenderer> self(this);
    m_page->printToPdf(
        [self](const QByteArray& pdf) {
            if (!self)
                return;
            self->m_busy = false;
            Q_EMIT self->captured(pdf);
        },
        layout, firstPage);
}
