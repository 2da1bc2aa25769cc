#include "Services/CSV/CSVText.h"

#include "Platform/Graphemes.h"

#include <QCoreApplication>
#include <QFile>

namespace {

constexpr qsizetype kPieceBytes = qsizetype(1) << 20;

// The quote, the comma and the line breaks; every other byte is literal.
bool isSpecial(uchar byte)
{
    constexpr quint64 kSpecial =
        (quint64(1) << '"') | (quint64(1) << ',') | (quint64(1) << '\n') | (quint64(1) << '\r');
    return byte < 64 && ((kSpecial >> byte) & 1);
}

// The code point that starts at `at` of valid UTF-8; 0 past the end.
char32_t codePointAt(QByteArrayView bytes, qsizetype at)
{
    if (at >= bytes.size())
        return 0;
    const auto lead = uchar(bytes.at(at));
    const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (at + length > bytes.size())
        return 0;
    char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i)
        codePoint = (codePoint << 6) | (uchar(bytes.at(at + i)) & 0x3F);
    return codePoint;
}

// A comma or a quote that a combining mark follows is one character with
// that mark, and so ordinary text. Only the next code point decides; none
// below U+0300 extends a character, which its first byte tells.
bool joinsNext(QByteArrayView bytes, qsizetype at)
{
    if (at + 1 >= bytes.size() || uchar(bytes.at(at + 1)) < 0xCC)
        return false;
    return Graphemes::extendsPrevious(codePointAt(bytes, at + 1));
}

// Where a piece of bytes that starts at `from` may end: just after the last
// ASCII byte before `limit` that needs nothing after it to be read (not a
// quote, a comma or a carriage return), so no character, no CR LF and no
// look past a comma or a quote is cut in two. 0 when there is none.
qsizetype cutBefore(QByteArrayView bytes, qsizetype from, qsizetype limit)
{
    for (qsizetype at = limit; at > from; --at) {
        const auto byte = uchar(bytes.at(at - 1));
        if (byte < 0x80 && byte != '"' && byte != ',' && byte != '\r')
            return at;
    }
    return 0;
}

// Reads UTF-8 CSV bytes in one pass, fed in pieces that end where
// cutBefore() allows (the last piece may end anywhere). Field texts go
// straight into the table being built.
class Parser {
public:
    explicit Parser(qsizetype expectedBytes) : m_table(expectedBytes) {}

    void feed(QByteArrayView piece)
    {
        const qsizetype size = piece.size();
        qsizetype at = 0;
        while (at < size) {
            if (!isSpecial(uchar(piece.at(at)))) {
                qsizetype end = at + 1;
                while (end < size && !isSpecial(uchar(piece.at(end))))
                    ++end;
                takeLiteral(piece.sliced(at, end - at));
                at = end;
                continue;
            }
            at = handleSpecial(piece, at);
        }
    }

    CSVTable finish()
    {
        const bool unclosed = m_inQuotes && !m_quotePending;
        if (m_table.fieldSize() > 0 || m_table.fieldsInRow() > 0)
            m_table.endRow();
        return m_table.finish(unclosed ? std::optional(m_quoteOpenedOnLine) : std::nullopt);
    }

private:
    void takeLiteral(QByteArrayView run)
    {
        closeQuoteIfPending();
        m_table.appendToField(run);
        m_fieldStarted = true;
    }

    // Returns where reading goes on.
    qsizetype handleSpecial(QByteArrayView piece, qsizetype at)
    {
        const char byte = piece.at(at);
        if ((byte == '"' || byte == ',') && joinsNext(piece, at)) {
            takeLiteral(piece.sliced(at, 1));
            return at + 1;
        }
        if (m_inQuotes && m_quotePending) {
            m_quotePending = false;
            if (byte == '"') {
                // A doubled quote: one literal quote.
                m_table.appendToField('"');
                return at + 1;
            }
            m_inQuotes = false;
        }
        const bool lineFeedFollows = byte == '\r' && at + 1 < piece.size() && piece.at(at + 1) == '\n';
        if (m_inQuotes) {
            if (byte == '"') {
                m_quotePending = true;
                return at + 1;
            }
            // Commas and line ends are text here, kept as written; CR LF is one line end.
            if (byte == '\n' || (byte == '\r' && !lineFeedFollows))
                ++m_line;
            m_table.appendToField(byte);
            return at + 1;
        }
        switch (byte) {
        case '"':
            // Only a field's first character opens a quoted section; any
            // later quote (an inch mark) is a character of the field.
            if (m_fieldStarted) {
                m_table.appendToField('"');
            } else {
                m_inQuotes = true;
                m_fieldStarted = true;
                m_quoteOpenedOnLine = m_line;
            }
            return at + 1;
        case ',':
            m_table.endField();
            m_fieldStarted = false;
            return at + 1;
        default:
            ++m_line;
            // A blank line, or one holding only an empty quoted section, gives no row.
            if (m_table.fieldSize() > 0 || m_table.fieldsInRow() > 0)
                m_table.endRow();
            m_fieldStarted = false;
            return lineFeedFollows ? at + 2 : at + 1;
        }
    }

    void closeQuoteIfPending()
    {
        if (m_quotePending) {
            m_quotePending = false;
            m_inQuotes = false;
        }
    }

    CSVTable::Builder m_table;
    qsizetype m_line = 1;
    qsizetype m_quoteOpenedOnLine = 0;
    bool m_inQuotes = false;
    bool m_quotePending = false;
    // The field has a character or a quoted section already.
    bool m_fieldStarted = false;
};

Error notReadable(const QString& reason)
{
    return Error{QCoreApplication::translate("CSVText", "Could not read the file: %1").arg(reason)};
}

Error notUtf8()
{
    return Error{QCoreApplication::translate(
        "CSVText", "Could not read the file: it is not UTF-8 text. Save it as CSV UTF-8 and try again.")};
}

// A file's bytes, checked and parsed piece by piece. Spreadsheet programs
// write a byte-order mark first, which would hide the first header: it is
// dropped.
class FileReader {
public:
    explicit FileReader(qsizetype expectedBytes) : m_parser(expectedBytes) {}

    Result<void> feed(QByteArrayView piece)
    {
        if (m_atStart) {
            m_atStart = false;
            if (piece.startsWith("\xEF\xBB\xBF"))
                piece = piece.sliced(3);
        }
        if (!piece.isValidUtf8())
            return notUtf8();
        m_parser.feed(piece);
        return Result<void>::success();
    }

    Result<CSVTable> finish()
    {
        CSVTable table = m_parser.finish();
        if (auto closed = CSVText::checkQuotesClosed(table); !closed)
            return closed.error();
        return table;
    }

private:
    Parser m_parser;
    bool m_atStart = true;
};

}

CSVText::Table CSVText::parseCSV(QStringView text)
{
    const QByteArray bytes = text.toUtf8();
    Parser parser(bytes.size());
    parser.feed(bytes);
    return parser.finish();
}

Result<void> CSVText::checkQuotesClosed(const Table& table)
{
    if (const auto line = table.unclosedQuoteLine())
        return Error{QCoreApplication::translate("CSVText", "The file has a quote that is never closed (line %1).")
                         .arg(*line)};
    return Result<void>::success();
}

Result<CSVText::Table> CSVText::readCSVData(QByteArrayView bytes)
{
    FileReader reader(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        qsizetype end = bytes.size();
        if (end - at > kPieceBytes) {
            const qsizetype cut = cutBefore(bytes, at, at + kPieceBytes);
            end = cut > 0 ? cut : end;
        }
        if (auto fed = reader.feed(bytes.sliced(at, end - at)); !fed)
            return fed.error();
        at = end;
    }
    return reader.finish();
}

Result<CSVText::Table> CSVText::readCSVTable(const QString& path, const ReadProgress& progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return notReadable(file.errorString());
    const qint64 total = file.size();
    FileReader reader{qsizetype(total)};
    // A mebibyte at a time into one buffer: the file itself is never held,
    // only the bytes after the last place a piece could end.
    QByteArray buffer;
    qint64 done = 0;
    for (;;) {
        const qsizetype kept = buffer.size();
        buffer.resize(kept + kPieceBytes);
        const qint64 read = file.read(buffer.data() + kept, kPieceBytes);
        if (read < 0)
            return notReadable(file.errorString());
        buffer.resize(kept + qsizetype(read));
        const bool atEnd = read == 0;
        const qsizetype cut = atEnd ? buffer.size() : cutBefore(buffer, kept, buffer.size());
        if (cut > 0) {
            if (auto fed = reader.feed(QByteArrayView(buffer).first(cut)); !fed)
                return fed.error();
            buffer.remove(0, cut);
        }
        done += read;
        if (progress)
            progress(done, std::max(total, done));
        if (atEnd)
            break;
    }
    return reader.finish();
}
