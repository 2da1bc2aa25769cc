#pragma once

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

// Small real PDFs for the tests of what takes PDFs apart and puts them
// together, and the tools that read them back.
namespace MadePdfs {

// A PDF of one page a text, each written in `family` and, when asked, with
// a picture of a black square under it.
inline QByteArray pages(const QStringList& texts, const QString& family, bool withPicture = false)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    QPdfWriter writer(&out);
    writer.setResolution(72);
    QPainter painter(&writer);
    painter.setFont(QFont(family, 24));
    QImage square(40, 40, QImage::Format_RGB32);
    square.fill(Qt::black);
    for (qsizetype page = 0; page < texts.size(); ++page) {
        if (page > 0)
            writer.newPage();
        painter.drawText(QPointF(40, 80), texts.at(page));
        if (withPicture)
            painter.drawImage(QPointF(40, 120), square);
    }
    painter.end();
    return out.data();
}

inline QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of each page of the file, trimmed, in page order.
inline QStringList pageTexts(const QString& pdf)
{
    static const QRegularExpression pagesLine(QStringLiteral("Pages:\\s+(\\d+)"));
    const int count = pagesLine.match(run(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
    QStringList texts;
    for (int page = 1; page <= count; ++page) {
        const QString number = QString::number(page);
        texts.append(run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), number, QStringLiteral("-l"), number, pdf,
                                                       QStringLiteral("-")})
                         .trimmed());
    }
    return texts;
}

}
