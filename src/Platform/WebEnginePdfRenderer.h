#pragma once

#include "Platform/HtmlPdfRenderer.h"

class QWebEnginePage;

// The renderer of the running application: a Qt WebEngine page that is
// never shown, with JavaScript off, printed by Chromium to PDF. The process
// must have called WebEngineSetup::prepareBeforeApplication().
class WebEnginePdfRenderer : public HtmlPdfRenderer {
    Q_OBJECT

public:
    WebEnginePdfRenderer();
    ~WebEnginePdfRenderer() override;

    void load(const QUrl& file, const QSizeF& pageSize) override;
    void capture() override;

private:
    QWebEnginePage* m_page;
    QSizeF m_pageSize;
    bool m_busy = false;
};
