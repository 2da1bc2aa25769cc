#pragma once

#include "Platform/HtmlPdfRenderer.h"

#include <QPointer>

class QWebEnginePage;

// The renderer of the running application: a Qt WebEngine page that is
// never shown, with JavaScript off, printed by Chromium to PDF. The process
// must have called WebEngineSetup::prepareBeforeApplication(). The page may
// be taken from the renderer at quit; the conversion then fails.
class WebEnginePdfRenderer : public HtmlPdfRenderer {
    Q_OBJECT

public:
    WebEnginePdfRenderer();
    ~WebEnginePdfRenderer() override;

    void load(const QUrl& file, const PdfPaper& paper) override;
    void capture() override;

private:
    enum class Stage { Idle, Loading, Loaded, Printing };

    void pageLost();
    void failLater(Stage stage);

    QPointer<QWebEnginePage> m_page;
    PdfPaper m_paper;
    Stage m_stage = Stage::Idle;
};
