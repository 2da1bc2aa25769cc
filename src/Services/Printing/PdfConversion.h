#pragma once

#include "Platform/HtmlPdfRenderer.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <memory>
#include <optional>

class QTemporaryFile;

// One HTML document on its way to a PDF file: load (until the page is ready
// to print), capture at once, write. Whichever comes first of the written
// file, a failure and the time-out is delivered, once; later events are
// ignored, though a capture that finishes after the time-out still writes
// its file. The conversion deletes itself when nothing is pending.
class PdfConversion : public QObject {
    Q_OBJECT

public:
    // `source` is the HTML file to load, kept until the conversion ends.
    PdfConversion(std::unique_ptr<HtmlPdfRenderer> renderer, std::unique_ptr<QTemporaryFile> source,
                  QString pdfPath, PdfPaper paper, std::chrono::milliseconds timeout);
    ~PdfConversion() override;

    // Starts loading and the time-out clock.
    void start();

Q_SIGNALS:
    // The written PDF's path, or none.
    void delivered(std::optional<QString> pdfPath);

private:
    void loadFinished(bool ok);
    void captured(const QByteArray& pdf);
    // Logs why no PDF is made, then delivers none.
    void fail(const QString& reason);
    void resumeOnce(const std::optional<QString>& result);
    void finish();

    std::unique_ptr<HtmlPdfRenderer> m_renderer;
    std::unique_ptr<QTemporaryFile> m_source;
    QString m_pdfPath;
    PdfPaper m_paper;
    QTimer m_timeout;
    bool m_hasResumed = false;
    // Whether the page became ready to print; a time-out says which step it cut.
    bool m_loaded = false;
    bool m_rendererDone = false;
};
