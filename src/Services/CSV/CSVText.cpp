#include "Services/CSV/CSVText.h"

#include "Platform/Graphemes.h"
#include "Platform/UserInput.h"

#include <QSaveFile>

namespace {

// A quote or a comma that a combining mark follows is text, as the reader
// reads it: only the others are syntax.
bool isSyntaxAt(QStringView text, qsizetype at)
{
    return !Graphemes::extendsPrevious(Graphemes::codePointAt(text, at + 1));
}

bool needsQuotes(QStringView text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        switch (text.at(at).unicode()) {
        case u'\n':
        case u'\r':
            return true;
        case u',':
        case u'"':
            if (isSyntaxAt(text, at))
                return true;
            break;
        default:
            break;
        }
    }
    return false;
}

}

bool CSVText::needsFormulaGuard(QStringView text)
{
    if (text.isEmpty())
        return false;
    switch (text.front().unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    // A text that starts with the guard's own apostrophe is guarded too, or
    // the import could not tell it from a guarded one.
    case u'\'':
        return true;
    case u'\r':
        // CR LF is one character, and not a carriage return.
        return !(text.size() > 1 && text.at(1) == u'\n');
    default:
        // A leading combining mark would join the comma or the quote before
        // it, which would then be text: the apostrophe takes it.
        return Graphemes::extendsPrevious(Graphemes::codePointAt(text, 0));
    }
}

QStringView CSVText::withoutFormulaGuard(QStringView text)
{
    if (text.startsWith(u'\'') && needsFormulaGuard(text.sliced(1)))
        return text.sliced(1);
    return text;
}

QString CSVText::esc(const std::optional<QString>& value)
{
    if (!value || value->isEmpty())
        return QString();
    // The guard looks at the first code point, whatever follows it: a
    // combining mark after "=" must not let a formula through.
    const QString field = needsFormulaGuard(*value) ? u'\'' + *value : *value;
    if (!needsQuotes(field))
        return field;
    QString quoted;
    quoted.reserve(field.size() + 2);
    quoted += u'"';
    for (qsizetype at = 0; at < field.size(); ++at) {
        const QChar character = field.at(at);
        quoted += character;
        if (character == u'"' && isSyntaxAt(field, at))
            quoted += u'"';
    }
    quoted += u'"';
    return quoted;
}

std::optional<QString> CSVText::nilIfEmpty(const std::optional<QString>& value)
{
    return value ? nilIfEmpty(*value) : std::nullopt;
}

std::optional<QString> CSVText::nilIfEmpty(const QString& value)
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

Result<void> CSVText::writeCSVFile(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Error{file.errorString()};
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Error{reason};
    }
    if (!file.commit())
        return Error{file.errorString()};
    return Result<void>::success();
}

CSVText::HeaderAnalysis CSVText::analyzeHeaders(const QStringList& csvHeaders, const QStringList& knownHeaders)
{
    QStringList known;
    known.reserve(knownHeaders.size());
    for (const QString& header : knownHeaders)
        known.append(UserInput::caseFolded(header));
    HeaderAnalysis analysis;
    for (const QString& header : csvHeaders) {
        const qsizetype at = known.indexOf(UserInput::caseFolded(UserInput::trimmed(header)));
        if (at >= 0)
            analysis.matched.append({header, knownHeaders.at(at)});
        else
            analysis.unmatched.append(header);
    }
    return analysis;
}

QStringList CSVText::importKeys(const QStringList& headerRow, const std::optional<ColumnMapping>& mapping)
{
    QHash<QString, QString> byHeader;
    if (mapping) {
        for (auto it = mapping->cbegin(); it != mapping->cend(); ++it)
            byHeader.insert(UserInput::canonical(it.key()), it.value());
    }
    QStringList keys;
    keys.reserve(headerRow.size());
    for (const QString& cell : headerRow) {
        const QString header = UserInput::canonical(UserInput::trimmed(cell));
        const auto mapped = byHeader.constFind(header);
        keys.append(UserInput::caseFolded(mapped != byHeader.cend() ? mapped.value() : header));
    }
    return keys;
}

QStringList CSVText::headerRow(const Table& table)
{
    QStringList cells;
    if (table.isEmpty())
        return cells;
    for (const QString& cell : table.first())
        cells.append(withoutFormulaGuard(cell).toString());
    return cells;
}

std::shared_ptr<const CSVRowMap::Layout> CSVText::rowLayout(const Table& table,
                                                            const std::optional<ColumnMapping>& mapping)
{
    return CSVRowMap::layoutFor(importKeys(headerRow(table), mapping));
}

