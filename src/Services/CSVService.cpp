/*
 * Holds the pieces that CSV exports and imports share: the header vocabularies, the escaping of a
 * single field, the reading of blank fields as none, the file write and the end of an import. An
 * export passes its values through esc, joins them and hands the text to writeCSVFile. An import
 * calls reportProgress as it goes and saveImport once at the end, since that call either keeps or
 * drops everything pending in the context.
 */
#include "Services/CSVService.h"

#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"

#include <QSaveFile>

namespace {

// The text must not be empty, as front() needs a character; esc returns early for empty values.
bool isFormulaStart(QStringView text)
{
    switch (text.front().unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
        return true;
    case u'\r':
        // CR LF is one character, and not a carriage return.
        return !(text.size() > 1 && text.at(1) == u'\n');
    default:
        return false;
    }
}

}

const QStringList& CSVService::inventoryKnownHeaders()
{
    // Built on the first call and kept, so the returned reference stays valid. Order matters to
    // analyzeHeaders, which takes the first equal entry.
    static const QStringList headers{
        QStringLiteral("name"),           QStringLiteral("sku"),           QStringLiteral("internal sku"),
        QStringLiteral("barcode"),        QStringLiteral("category"),      QStringLiteral("subcategory"),
        QStringLiteral("type"),           QStringLiteral("quantity"),      QStringLiteral("unit of measure"),
        QStringLiteral("units per package"), QStringLiteral("unit cost"),  QStringLiteral("sale price"),
        QStringLiteral("reorder point"),  QStringLiteral("reorder quantity"), QStringLiteral("location"),
        QStringLiteral("description"),    QStringLiteral("is serialized"), QStringLiteral("is wholesale"),
        QStringLiteral("is component"),
    };
    return headers;
}

const QStringList& CSVService::customerKnownHeaders()
{
    static const QStringList headers{
        QStringLiteral("first name"), QStringLiteral("last name"), QStringLiteral("name"),
        QStringLiteral("email"),      QStringLiteral("phone"),     QStringLiteral("company"),
        QStringLiteral("address"),    QStringLiteral("notes"),
    };
    return headers;
}

const QStringList& CSVService::serializedUnitKnownHeaders()
{
    static const QStringList headers{
        QStringLiteral("item sku"), QStringLiteral("item name"), QStringLiteral("serial number"),
        QStringLiteral("status"),   QStringLiteral("manufactured date"), QStringLiteral("mfg date"),
        QStringLiteral("notes"),    QStringLiteral("color"),     QStringLiteral("dealer"),
        QStringLiteral("customer"), QStringLiteral("revision"),
    };
    return headers;
}

QString CSVService::esc(const std::optional<QString>& value)
{
    if (!value || value->isEmpty())
        return QString();
    // The guard looks at the first code point, whatever follows it: a
    // combining mark after "=" must not let a formula through.
    QString field = isFormulaStart(*value) ? u'\'' + *value : *value;
    // The apostrophe is already in place here, so it lands inside the quotes: =A,B becomes '=A,B
    // and then "'=A,B".
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n'))
        return field;
    // Inner quotes are doubled before the outer pair is added, or the outer pair would be doubled
    // too.
    field.replace(u'"', QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

std::optional<QString> CSVService::nilIfEmpty(const std::optional<QString>& value)
{
    return value ? nilIfEmpty(*value) : std::nullopt;
}

std::optional<QString> CSVService::nilIfEmpty(const QString& value)
{
    if (value.isEmpty())
        return std::nullopt;
    // Most fields have nothing to trim: they are handed on shared, uncopied.
    if (!UserInput::isTrimmedAway(value.front()) && !UserInput::isTrimmedAway(value.back()))
        return value;
    QString trimmed = UserInput::trimmed(value);
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

Result<void> CSVService::writeCSVFile(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Error{file.errorString()};
    const QByteArray bytes = text.toUtf8();
    // A short write counts as failure just as an error does.
    if (file.write(bytes) != bytes.size()) {
        // Read before cancelWriting, which can put its own message in place of the cause.
        const QString reason = file.errorString();
        file.cancelWriting();
        return Error{reason};
    }
    // Only commit replaces the target; until then an existing file keeps its old content.
    if (!file.commit())
        return Error{file.errorString()};
    return Result<void>::success();
}

void CSVService::reportProgress(const Progress& progress, int done, int total)
{
    // With 1200 rows this reports at 500, 1000 and 1200. An empty callback is skipped.
    if (progress && (done % kProgressStep == 0 || done == total))
        progress(done, total);
}

Result<int> CSVService::saveImport(ModelContext& context, int imported)
{
    if (auto saved = context.save(); !saved) {
        // Drops every pending change in the context, including any made before the import began.
        context.rollback();
        return saved.error();
    }
    return imported;
}
