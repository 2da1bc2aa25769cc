#pragma once

#include "Platform/HtmlPdfRenderer.h"

#include <QPointer>

#include <chrono>

class QWebEnginePage;

// The renderer of the running application: a Qt WebEngine page that is
// never shown, with the document's own scripts off, printed by Chromium to
// PDF. A load is finished once the page has loaded and its fonts and
// pictures are in, which a script of ours (in a world of its own, apart
// from the document's) is asked about. The process must have called
// WebEngineSetup::prepareBeforeApplication(). The page may be taken from
// the renderer at quit; the conversion then fails.
class WebEnginePdfRenderer : public HtmlPdfRenderer {
    Q_OBJECT

public:
    WebEnginePdfRenderer();
    ~WebEnginePdfRenderer() override;

    void load(const QUrl& file, const PdfPaper& paper) override;
    void capture() override;

private:
    enum class Stage { Idle, Loading, Settling, Loaded, Printing };

    // Asks the page whether its fonts and pictures are in, again and again
    // until they are; the caller's time limit ends a page that never is.
    void askWhetherSettled();
    void pageLost();
    void failLater(Stage stage);

    QPointer<QWebEnginePage> m_page;
    PdfPaper m_paper;
    Stage m_stage = Stage::Idle;
    std::chrono::milliseconds m_nextAsk{};
};
