#include "Platform/WebEnginePdfRenderer.h"

#include "Platform/WebEnginePages.h"

#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>

#include <utility>

WebEnginePdfRenderer::WebEnginePdfRenderer()
    : m_page(WebEnginePages::take([this] { pageLost(); }))
{
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (m_stage != Stage::Loading)
            return;
        m_stage = ok ? Stage::Loaded : Stage::Idle;
        Q_EMIT loadFinished(ok);
    });
}

WebEnginePdfRenderer::~WebEnginePdfRenderer()
{
    if (!m_page)
        return;
    disconnect(m_page, nullptr, this, nullptr);
    WebEnginePages::giveBack(m_page, m_stage == Stage::Idle || m_stage == Stage::Loaded);
}

void WebEnginePdfRenderer::load(const QUrl& file, const PdfPaper& paper)
{
    m_paper = paper;
    if (!m_page) {
        failLater(Stage::Loading);
        return;
    }
    m_stage = Stage::Loading;
    m_page->load(file);
}

void WebEnginePdfRenderer::capture()
{
    if (!m_page) {
        failLater(Stage::Printing);
        return;
    }
    m_stage = Stage::Printing;
    const QPageLayout layout(QPageSize(m_paper.size, QPageSize::Point), QPageLayout::Portrait, m_paper.margins,
                             QPageLayout::Point);
    // No ranges: every page.
    QPageRanges pages;
    if (!m_paper.flows)
        pages.addPage(1);
    WebEnginePages::printToPdf(
        m_page,
        [self = QPointer(this)](const QByteArray& pdf) {
            if (!self || self->m_stage != Stage::Printing)
                return;
            self->m_stage = Stage::Idle;
            Q_EMIT self->captured(pdf);
        },
        layout, pages);
}

void WebEnginePdfRenderer::pageLost()
{
    if (m_page)
        disconnect(m_page, nullptr, this, nullptr);
    m_page = nullptr;
    // The failure is told at once, not at a later turn of the event loop,
    // which at quit does not come.
    const Stage stage = std::exchange(m_stage, Stage::Idle);
    if (stage == Stage::Loading)
        Q_EMIT loadFinished(false);
    else if (stage != Stage::Idle)
        Q_EMIT captured({});
}

void WebEnginePdfRenderer::failLater(Stage stage)
{
    QTimer::singleShot(0, this, [this, stage] {
        if (stage == Stage::Loading)
            Q_EMIT loadFinished(false);
        else
            Q_EMIT captured({});
    });
}
