#pragma once

#include "Platform/HtmlPdfRenderer.h"

#include <QList>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <vector>

class QTemporaryDir;
class QTemporaryFile;

// A document given in parts, each a whole HTML document of its own, on its
// way to one PDF file: every part is converted at the same time, each in a
// renderer of its own (Chromium lays out and prints a long document on one
// core, and the more pages a document has the longer each takes), then the
// parts' PDFs are joined in order. A single part is written straight to the
// file. The first failure of a part, or its time-out, is delivered for the
// whole at once; nothing is written then. Delivers once, then deletes itself.
class PdfPartsConversion : public QObject {
    Q_OBJECT

public:
    // Into how many parts a long document is best cut on this machine: as
    // many as it has cores, within a limit on Chromium renderers at once.
    static int partsAtOnce();

    // `sources` are the parts' HTML files in order, at least one; each has
    // `timeout` to be made, and they are made together.
    PdfPartsConversion(std::vector<std::unique_ptr<QTemporaryFile>> sources, QString pdfPath, PdfPaper paper,
                       std::chrono::milliseconds timeout);
    ~PdfPartsConversion() override;

    void start();

Q_SIGNALS:
    // The written PDF's path, or none.
    void delivered(std::optional<QString> pdfPath);

private:
    void partDelivered(qsizetype index, const std::optional<QString>& partPath);
    void joinParts();
    void deliverOnce(const std::optional<QString>& result);

    std::vector<std::unique_ptr<QTemporaryFile>> m_sources;
    QString m_pdfPath;
    PdfPaper m_paper;
    std::chrono::milliseconds m_timeout;
    // Where the parts' PDFs wait to be joined; removed with the conversion.
    std::unique_ptr<QTemporaryDir> m_partsFolder;
    QList<QString> m_partPaths;
    qsizetype m_partsLeft = 0;
    bool m_hasDelivered = false;
};
