#include "PrintedLabels.h"

#include "Platform/HtmlPdfRenderer.h"
#include "Services/Printing/PdfPartsConversion.h"

#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QXmlStreamReader>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(600'000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// zbarimg's XML names each picture and the values read in it.
QList<QStringList> symbolsBySource(const QString& xml, const QStringList& pictures)
{
    QList<QStringList> found(pictures.size());
    QXmlStreamReader reader(xml);
    qsizetype page = -1;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"source")
            page = pictures.indexOf(reader.attributes().value(QStringLiteral("href")).toString());
        else if (reader.name() == u"data" && page >= 0)
            found[page].append(reader.readElementText());
    }
    for (QStringList& values : found)
        values.sort();
    return found;
}

}

namespace PrintedLabels {

std::optional<QString> pdf(const QString& html, const QSizeF& paper, const QString& folder)
{
    return pdf(QStringList{html}, paper, folder);
}

std::optional<QString> pdf(const QStringList& parts, const QSizeF& paper, const QString& folder)
{
    std::vector<std::unique_ptr<QTemporaryFile>> sources;
    for (const QString& html : parts) {
        auto source = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/labels-XXXXXX.html"));
        if (!source->open() || source->write(html.toUtf8()) < 0 || !source->flush())
            return std::nullopt;
        source->close();
        sources.push_back(std::move(source));
    }
    std::optional<QString> made;
    QEventLoop loop;
    auto* conversion = new PdfPartsConversion(std::move(sources), folder + QStringLiteral("/labels.pdf"),
                                              PdfPaper{paper, {}, true}, 300s);
    QObject::connect(conversion, &PdfPartsConversion::delivered, &loop, [&](std::optional<QString> path) {
        made = std::move(path);
        loop.quit();
    });
    conversion->start();
    loop.exec();
    return made;
}

int pageCount(const QString& pdf)
{
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(runTool(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

QList<QList<Word>> wordsPerPage(const QString& pdf)
{
    QList<QList<Word>> pages;
    QXmlStreamReader reader(runTool(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"page") {
            pages.append(QList<Word>());
        } else if (reader.name() == u"word" && !pages.isEmpty()) {
            const QXmlStreamAttributes at = reader.attributes();
            const auto number = [&](const char* name) { return at.value(QLatin1StringView(name)).toDouble(); };
            const QRectF box(QPointF(number("xMin"), number("yMin")), QPointF(number("xMax"), number("yMax")));
            pages.last().append(Word{reader.readElementText(), box});
        }
    }
    return pages;
}

QList<QStringList> symbolsPerPage(const QString& pdf, int dpi, const QString& folder)
{
    const QString prefix = folder + QStringLiteral("/page-%1").arg(dpi);
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-aa"),
                                         QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                                         QStringLiteral("-gray"), pdf, prefix});
    QStringList pictures;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("page-%1-*.pgm").arg(dpi)}, QDir::Files, QDir::Name))
        pictures.append(dir.filePath(name));
    const QString xml =
        runTool(QStringLiteral("zbarimg"), QStringList{QStringLiteral("--xml"), QStringLiteral("-q")} + pictures);
    return symbolsBySource(xml, pictures);
}

}
