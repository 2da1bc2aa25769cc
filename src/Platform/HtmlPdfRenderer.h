#pragma once

#include <QObject>
#include <QSizeF>

#include <functional>
#include <memory>

class QUrl;

// Lays an HTML file out off screen and captures its first page as PDF. One
// renderer serves one conversion: load(), wait for loadFinished, capture(),
// wait for captured. Both answers arrive on the main thread, later than the
// call that asked for them. The waiting and time-outs are the caller's.
class HtmlPdfRenderer : public QObject {
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<HtmlPdfRenderer>()>;

    // Makes the renderers PrintService uses: the web engine's, unless tests
    // have replaced it (they restore it with resetFactory()).
    static std::unique_ptr<HtmlPdfRenderer> make();
    static void setFactory(Factory factory);
    static void resetFactory();

    // `file` is a local HTML file; scripts do not run. The page is
    // `pageSize` points (1/72 inch), and only the first one is captured.
    virtual void load(const QUrl& file, const QSizeF& pageSize) = 0;
    virtual void capture() = 0;

Q_SIGNALS:
    void loadFinished(bool ok);
    // The PDF's bytes; empty when the capture failed.
    void captured(const QByteArray& pdf);
};
