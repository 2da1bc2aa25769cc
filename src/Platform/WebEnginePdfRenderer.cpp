#include "Platform/WebEnginePdfRenderer.h"

#include "Platform/WebEnginePages.h"

#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QTimer>
#include <QUrl>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>

#include <algorithm>
#include <utility>

namespace {

using namespace std::chrono_literals;

// Answers whether the document's fonts are loaded and its pictures are in,
// asked afresh each time. Laying the page out first starts the loads of the
// fonts it uses. A picture counts once it is loaded or broken (a broken one
// prints as the browser shows it); printing decodes it. The promises of
// decode() cannot stand in: in a page that is never shown they never settle
// for a raster picture, whose decoding waits for a frame that is not drawn.
constexpr auto kSettledScript = uR"js((() => {
    void document.documentElement.offsetHeight;
    return document.fonts.status === 'loaded'
        && Array.from(document.images).every((picture) => picture.complete);
})())js";

// A page usually settles within a few milliseconds of its load; one still
// fetching a font is asked less and less often, not in a busy loop.
constexpr std::chrono::milliseconds kFirstAskAgain = 1ms;
constexpr std::chrono::milliseconds kLongestAskAgain = 50ms;

}

WebEnginePdfRenderer::WebEnginePdfRenderer()
    : m_page(WebEnginePages::take([this] { pageLost(); }))
{
    connect(m_page, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (m_stage != Stage::Loading)
            return;
        if (!ok) {
            m_stage = Stage::Idle;
            Q_EMIT loadFinished(false);
            return;
        }
        m_stage = Stage::Settling;
        m_nextAsk = kFirstAskAgain;
        askWhetherSettled();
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

void WebEnginePdfRenderer::askWhetherSettled()
{
    m_page->runJavaScript(QString::fromUtf16(kSettledScript), QWebEngineScript::ApplicationWorld,
                          [self = QPointer(this)](const QVariant& settled) {
                              if (!self || !self->m_page || self->m_stage != Stage::Settling)
                                  return;
                              if (settled.toBool()) {
                                  self->m_stage = Stage::Loaded;
                                  Q_EMIT self->loadFinished(true);
                                  return;
                              }
                              QTimer::singleShot(self->m_nextAsk, self, [self] {
                                  if (self->m_page && self->m_stage == Stage::Settling)
                                      self->askWhetherSettled();
                              });
                              self->m_nextAsk = std::min(self->m_nextAsk * 2, kLongestAskAgain);
                          });
}

void WebEnginePdfRenderer::pageLost()
{
    if (m_page)
        disconnect(m_page, nullptr, this, nullptr);
    m_page = nullptr;
    // The failure is told at once, not at a later turn of the event loop,
    // which at quit does not come.
    const Stage stage = std::exchange(m_stage, Stage::Idle);
    if (stage == Stage::Loading || stage == Stage::Settling)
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
