// Work-order PDFs: the document laid out off screen by the web engine.
#include "Services/Printing/PrintService.h"

#include "Models/QBWorkOrder.h"
#include "Platform/HtmlPdfRenderer.h"
#include "Platform/PrivateTempFolder.h"
#include "Services/Printing/PdfConversion.h"

#include <QCoroSignal>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTimer>

namespace {

constexpr QSizeF kLetterPoints{612, 792};
// Half an inch on every side, as the branded frame's page rule asks.
constexpr double kLetterMarginPoints = 36;
constexpr QStringView kRefusedInFileNames = u"\\:*?\"<>|";

}

PrintService::PdfTimings& PrintService::pdfTimings()
{
    static PdfTimings timings;
    return timings;
}

QString PrintService::pdfFileName(const QString& filename)
{
    QString name = filename;
    for (QChar& character : name) {
        if (character.category() == QChar::Other_Control || kRefusedInFileNames.contains(character))
            character = u'-';
    }
    return documentFileName(name, QStringLiteral(".pdf"));
}

QCoro::Task<std::optional<QString>> PrintService::generatePDF(QString html, QString filename, QSizeF pageSize)
{
    co_return co_await convertToPdf(std::move(html), std::move(filename), PdfPaper{pageSize, {}, false});
}

QCoro::Task<std::optional<QString>> PrintService::convertToPdf(QString html, QString filename, PdfPaper paper)
{
    const std::optional<QString> folder = PrivateTempFolder::path();
    if (!folder)
        co_return std::nullopt;
    // Loaded from a file: a page handed over in memory may not exceed 2 MB,
    // which a logo and a signature can pass.
    auto source = std::make_unique<QTemporaryFile>(*folder + QStringLiteral("/pdf-source-XXXXXX.html"));
    if (!source->open() || source->write(html.toUtf8()) < 0 || !source->flush())
        co_return std::nullopt;
    source->close();

    auto* conversion = new PdfConversion(HtmlPdfRenderer::make(), std::move(source),
                                         *folder + u'/' + pdfFileName(filename), paper, pdfTimings().timeout);
    auto delivery = qCoro(conversion, &PdfConversion::delivered);
    QTimer::singleShot(0, conversion, &PdfConversion::start);
    co_return co_await delivery;
}

QCoro::Task<std::optional<QString>> PrintService::generateWorkOrderPDF(const QBWorkOrder& workOrder,
                                                                       const QBBusinessSettings* business)
{
    const QString html = brandedWorkOrderReportHTML(workOrder, business);
    const QString filename = workOrder.displayId() + u'_' + workOrder.title();
    const QMarginsF margins(kLetterMarginPoints, kLetterMarginPoints, kLetterMarginPoints, kLetterMarginPoints);
    co_return co_await convertToPdf(html, filename, PdfPaper{kLetterPoints, margins, true});
}

Result<void> PrintService::savePDFCopy(const QString& source, const QString& destination)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return Error{input.errorString()};
    const QByteArray pdf = input.readAll();
    if (input.error() != QFileDevice::NoError)
        return Error{input.errorString()};
    QSaveFile output(destination);
    if (!output.open(QIODevice::WriteOnly) || output.write(pdf) != pdf.size() || !output.commit())
        return Error{output.errorString()};
    return {};
}
