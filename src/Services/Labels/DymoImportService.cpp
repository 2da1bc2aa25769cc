#include "Services/Labels/DymoImportService.h"

#include "Services/Labels/DymoXMLDelegate.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Labels nest a dozen elements deep; a file nesting thousands would hold
// each open element's name while it is read.
constexpr int kDeepestNesting = 256;
constexpr qsizetype kReadPiece = 1024 * 1024;

Error dymoImportError(DymoImportError error)
{
    return Error{DymoImportErrors::description(error), int(error)};
}

// Internal entities are what expand a small file into gigabytes: each one
// stays under Qt's expansion limit, but nothing bounds how often the
// document names it. Label files declare none. Entities declared to live in
// other files are harmless: they are never fetched and read as nothing.
bool declaresInternalEntities(const QXmlStreamReader& reader)
{
    const QXmlStreamEntityDeclarations declarations = reader.entityDeclarations();
    return std::any_of(declarations.begin(), declarations.end(), [](const QXmlStreamEntityDeclaration& entity) {
        return entity.systemId().isEmpty() && entity.publicId().isEmpty();
    });
}

}

namespace DymoImportService {

Result<DymoParseResult> parseFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error{file.errorString()};
    if (file.size() > kMaximumFileSize)
        return dymoImportError(DymoImportError::FileTooLarge);
    // A file that grows while it is read, or a device that reports no size,
    // still stops one byte past the limit.
    const QByteArray bytes = file.read(kMaximumFileSize + 1);
    if (file.error() != QFileDevice::NoError)
        return Error{file.errorString()};
    if (bytes.size() > kMaximumFileSize)
        return dymoImportError(DymoImportError::FileTooLarge);
    return parseData(bytes);
}

Result<DymoParseResult> parseData(const QByteArray& data)
{
    // Handed over in pieces, the reader keeps a piece in its own form
    // (two bytes a character) rather than the whole file.
    QXmlStreamReader reader;
    reader.setNamespaceProcessing(false);
    qsizetype fed = 0;
    const auto feed = [&] {
        const qsizetype piece = std::min(kReadPiece, data.size() - fed);
        reader.addData(data.sliced(fed, piece));
        fed += piece;
    };
    feed();
    DymoXMLDelegate delegate;
    int depth = 0;
    for (;;) {
        if (reader.atEnd()) {
            if (reader.error() != QXmlStreamReader::PrematureEndOfDocumentError || fed == data.size())
                break;
            feed();
        }
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            if (declaresInternalEntities(reader))
                return dymoImportError(DymoImportError::InvalidXML);
            break;
        case QXmlStreamReader::StartElement:
            // DYMO Label Software wrote its labels as "DieCutLabel", with
            // lengths in twips and objects placed by their bounds.
            if (depth == 0 && reader.qualifiedName() == u"DieCutLabel")
                return dymoImportError(DymoImportError::OlderFormat);
            if (++depth > kDeepestNesting)
                return dymoImportError(DymoImportError::InvalidXML);
            delegate.startElement(reader.qualifiedName());
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isCDATA())
                delegate.characters(reader.text());
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            delegate.endElement(reader.qualifiedName());
            if (delegate.isOverfull())
                return dymoImportError(DymoImportError::InvalidXML);
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        return dymoImportError(DymoImportError::InvalidXML);
    return delegate.buildResult();
}

std::optional<QString> modelNumber(QStringView labelName)
{
    if (labelName == u"Storage" || labelName == u"Disk")
        return QStringLiteral("30258");
    static const QRegularExpression digits(QStringLiteral("[0-9]{4,7}"));
    const QRegularExpressionMatch match = digits.match(labelName);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(0);
}

}
