#pragma once

#include <QMarginsF>
#include <QObject>
#include <QSizeF>

#include <functional>
#include <memory>

class QUrl;

// The paper a document is printed on, in points (1/72 inch). Chromium takes
// the size and margins from here, not from the document's own page rule.
struct PdfPaper {
    QSizeF size;
    QMarginsF margins;
    // Whether the content flows onto as many pages as it needs; otherwise
    // only the first page is kept, as for a label.
    bool flows = false;

    bool operator==(const PdfPaper&) const = default;
};

// Lays an HTML file out off screen and captures it as PDF on the given
// paper. One renderer serves one conversion: load(), wait for loadFinished,
// capture(), wait for captured. A load has finished once the document is
// ready to print, its fonts and pictures in, so a capture may follow at
// once. Both answers arrive on the main thread,
// later than the call that asked for them. A renderer that loses its page
// (at quit) fails at once: loadFinished(false) while loading, an empty
// capture after the load. The waiting and time-outs are the caller's.
class HtmlPdfRenderer : public QObject {
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<HtmlPdfRenderer>()>;

    // Makes the renderers PrintService uses: the web engine's, unless tests
    // have replaced it (they restore it with resetFactory()).
    static std::unique_ptr<HtmlPdfRenderer> make();
    static void setFactory(Factory factory);
    static void resetFactory();

    // `file` is a local HTML file; scripts do not run.
    virtual void load(const QUrl& file, const PdfPaper& paper) = 0;
    virtual void capture() = 0;

Q_SIGNALS:
    // Ready to print, or the load failed.
    void loadFinished(bool ok);
    // The PDF's bytes; empty when the capture failed.
    void captured(const QByteArray& pdf);
};
