#include "Services/Labels/DymoImportService.h"

#include "Services/Labels/DymoXMLDelegate.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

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
    QXmlStreamReader reader(data);
    reader.setNamespaceProcessing(false);
    DymoXMLDelegate delegate;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            if (declaresInternalEntities(reader))
                return dymoImportError(DymoImportError::InvalidXML);
            break;
        case QXmlStreamReader::StartElement:
            delegate.startElement(reader.qualifiedName());
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isCDATA())
                delegate.characters(reader.text());
            break;
        case QXmlStreamReader::EndElement:
            delegate.endElement(reader.qualifiedName());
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
