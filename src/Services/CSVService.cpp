#include "Services/CSVService.h"

#include "Platform/Graphemes.h"
#include "Platform/Store/ModelContext.h"
#include "Platform/UserInput.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// A comma or a quote that a combining mark follows is one character with
// that mark, and so ordinary text. Only the next code point decides.
bool isTextHere(QStringView text, qsizetype at)
{
    return Graphemes::extendsPrevious(Graphemes::codePointAt(text, at + 1));
}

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

// Reads one pass over the text. Literal text is taken in runs, so a field
// that needs no unquoting costs one copy.
class Parser {
public:
    explicit Parser(QStringView text) : m_text(text) {}

    CSVService::Table run()
    {
        const qsizetype size = m_text.size();
        qsizetype at = 0;
        while (at < size) {
            const char16_t unit = m_text.at(at).unicode();
            if (unit != u'"' && unit != u',' && unit != u'\n' && unit != u'\r') {
                closeQuoteIfPending();
                ++at;
                continue;
            }
            at = handleSpecial(unit, at);
        }
        flushRun(size);
        if (!m_field.isEmpty() || !m_row.isEmpty())
            endRow();
        return std::move(m_rows);
    }

private:
    // Returns where reading goes on.
    qsizetype handleSpecial(char16_t unit, qsizetype at)
    {
        if ((unit == u'"' || unit == u',') && isTextHere(m_text, at)) {
            closeQuoteIfPending();
            return at + 1;
        }
        if (m_inQuotes && m_quotePending) {
            m_quotePending = false;
            if (unit == u'"') {
                // A doubled quote: the second one is the literal quote.
                m_runStart = at;
                return at + 1;
            }
            m_inQuotes = false;
        }
        if (m_inQuotes)
            return handleQuoted(unit, at);
        flushRun(at);
        switch (unit) {
        case u'"':
            m_inQuotes = true;
            break;
        case u',':
            m_row.append(std::move(m_field));
            m_field = QString();
            break;
        default:
            if (!m_field.isEmpty() || !m_row.isEmpty())
                endRow();
            at = skipLineFeedAfterReturn(unit, at);
            break;
        }
        m_runStart = at + 1;
        return at + 1;
    }

    qsizetype handleQuoted(char16_t unit, qsizetype at)
    {
        if (unit == u'"') {
            flushRun(at);
            m_quotePending = true;
            m_runStart = at + 1;
        } else if (unit == u'\r') {
            flushRun(at);
            m_field += u'\n';
            at = skipLineFeedAfterReturn(unit, at);
            m_runStart = at + 1;
        }
        return at + 1;
    }

    qsizetype skipLineFeedAfterReturn(char16_t unit, qsizetype at) const
    {
        if (unit == u'\r' && at + 1 < m_text.size() && m_text.at(at + 1) == u'\n')
            return at + 1;
        return at;
    }

    void closeQuoteIfPending()
    {
        if (m_quotePending) {
            m_quotePending = false;
            m_inQuotes = false;
        }
    }

    void flushRun(qsizetype end)
    {
        if (end <= m_runStart)
            return;
        const QStringView run = m_text.sliced(m_runStart, end - m_runStart);
        if (m_field.isEmpty())
            m_field = run.toString();
        else
            m_field += run;
        m_runStart = end;
    }

    void endRow()
    {
        m_row.append(std::move(m_field));
        m_field = QString();
        const qsizetype width = m_row.size();
        m_rows.append(std::move(m_row));
        // Rows of one file are mostly alike: the next one gets room for as many fields.
        m_row = QStringList();
        m_row.reserve(width);
    }

    QStringView m_text;
    CSVService::Table m_rows;
    QStringList m_row;
    QString m_field;
    qsizetype m_runStart = 0;
    bool m_inQuotes = false;
    bool m_quotePending = false;
};

}

const QStringList& CSVService::inventoryKnownHeaders()
{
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

CSVService::Table CSVService::parseCSV(QStringView text)
{
    return Parser(text).run();
}

QString CSVService::esc(const std::optional<QString>& value)
{
    if (!value || value->isEmpty())
        return QString();
    // The guard looks at the first code point, whatever follows it: a
    // combining mark after "=" must not let a formula through.
    QString field = isFormulaStart(*value) ? u'\'' + *value : *value;
    if (!field.contains(u',') && !field.contains(u'"') && !field.contains(u'\n'))
        return field;
    field.replace(u'"', QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

std::optional<QString> CSVService::nilIfEmpty(const std::optional<QString>& value)
{
    if (!value || value->isEmpty())
        return std::nullopt;
    // Most fields have nothing to trim: they are handed on shared, uncopied.
    if (!UserInput::isTrimmedAway(value->front()) && !UserInput::isTrimmedAway(value->back()))
        return value;
    QString trimmed = UserInput::trimmed(*value);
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
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return Error{reason};
    }
    if (!file.commit())
        return Error{file.errorString()};
    return Result<void>::success();
}

Result<QString> CSVService::readCSVFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Error{file.errorString()};
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Error{file.errorString()};
    // Without ConvertInitialBom the decoder drops a leading byte-order mark,
    // which spreadsheet programs write and which would hide the first header.
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return Error{QStringLiteral("The file is not UTF-8 text.")};
    return text;
}

void CSVService::reportProgress(const Progress& progress, int done, int total)
{
    if (progress && (done % kProgressStep == 0 || done == total))
        progress(done, total);
}

Result<int> CSVService::saveImport(ModelContext& context, int imported)
{
    if (auto saved = context.save(); !saved) {
        context.rollback();
        return saved.error();
    }
    return imported;
}
