#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <optional>

// Label pages taken the way a shop's printer takes them: laid out by the
// web engine into a PDF on the label's paper, drawn by pdftoppm at a
// printer's resolution without smoothing, and read by zbarimg.
namespace PrintedLabels {

// The HTML as a PDF "labels.pdf" in `folder` on paper of `paper` points,
// as many pages as the document has; none when the engine made none.
std::optional<QString> pdf(const QString& html, const QSizeF& paper, const QString& folder);
// The same of a document in parts (renderBatchHTMLParts), made together and joined.
std::optional<QString> pdf(const QStringList& parts, const QSizeF& paper, const QString& folder);

int pageCount(const QString& pdf);

// A word of a page's text as pdftotext -bbox reads it, its box in points
// from the page's top left corner.
struct Word {
    QString text;
    QRectF box;
};
QList<QList<Word>> wordsPerPage(const QString& pdf);

// The values of the barcodes and QR codes zbarimg reads on each page drawn
// at `dpi` (pdftoppm -aa no -aaVector no), sorted, one list per page.
QList<QStringList> symbolsPerPage(const QString& pdf, int dpi, const QString& folder);

}
