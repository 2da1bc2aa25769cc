#include "Services/CSVService.h"

#include "Platform/Graphemes.h"

#include <QFile>
#include <QStringDecoder>

#include <array>
#include <vector>

namespace {

// A comma or a quote that a combining mark follows is one character with
// that mark, and so ordinary text. Only the next code point decides.
bool isTextHere(QStringView text, qsizetype at)
{
    return Graphemes::extendsPrevious(Graphemes::codePointAt(text, at + 1));
}

// Where the piece of the file's bytes that starts at `from` ends: just after
// the last line feed within about a mebibyte, or after the first one beyond
// when a line is longer; the rest of the file when no line feed is left.
// A byte 0x0A is always a line feed in UTF-8, never part of a longer character.
qsizetype pieceEnd(QByteArrayView bytes, qsizetype from)
{
    constexpr qsizetype kPieceBytes = qsizetype(1) << 20;
    if (bytes.size() - from <= kPieceBytes)
        return bytes.size();
    qsizetype lineFeed = bytes.lastIndexOf('\n', from + kPieceBytes - 1);
    if (lineFeed < from)
        lineFeed = bytes.indexOf('\n', from + kPieceBytes);
    return lineFeed < 0 ? bytes.size() : lineFeed + 1;
}

// The file's bytes, valid while it stays open. Mapped, the file is read from
// the page cache as it is: no copy of it is made, and no fresh memory is
// touched for one. An empty file cannot be mapped, nor can a special one:
// those are read into `readBytes`.
Result<QByteArrayView> bytesOf(QFile& file, QByteArray& readBytes)
{
    if (!file.open(QIODevice::ReadOnly))
        return Error{file.errorString()};
    if (const uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr)
        return QByteArrayView(mapped, file.size());
    // A failed map leaves its error on the file; opening it again clears that.
    file.close();
    if (!file.open(QIODevice::ReadOnly))
        return Error{file.errorString()};
    readBytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return Error{file.errorString()};
    return QByteArrayView(readBytes);
}


// Fields that repeat from row to row (units, flags, classifications,
// shelves, small numbers) share one text rather than each holding a copy of
// its own. A column whose short fields keep differing (names, SKUs) stops
// being looked up.
class RepeatedFields {
public:
    QString take(qsizetype column, QStringView text)
    {
        constexpr qsizetype kShort = 32;
        constexpr int kGiveUpAfter = 256;
        if (text.isEmpty() || text.size() > kShort)
            return text.toString();
        if (column >= qsizetype(m_columns.size()))
            m_columns.resize(size_t(column) + 1);
        Column& seenHere = m_columns[size_t(column)];
        if (seenHere.missesInARow > kGiveUpAfter)
            return text.toString();
        QString& seen = seenHere.texts[slotOf(text)];
        if (seen == text) {
            seenHere.missesInARow = 0;
            return seen;
        }
        ++seenHere.missesInARow;
        seen = text.toString();
        return seen;
    }

private:
    static constexpr int kSlotBits = 8;

    // A cheap hash: the texts are short, and a collision only costs a copy.
    static size_t slotOf(QStringView text)
    {
        quint64 hash = quint64(text.size());
        for (const QChar character : text)
            hash = hash * 31 + character.unicode();
        return size_t((hash * 0x9E3779B97F4A7C15ULL) >> (64 - kSlotBits));
    }

    struct Column {
        std::array<QString, 1 << kSlotBits> texts;
        int missesInARow = 0;
    };
    std::vector<Column> m_columns;
};

// The text of the field being read. Most fields are one run of the file's
// text, which is only copied (or shared) once the field ends; unquoting
// builds the others piece by piece.
class FieldText {
public:
    bool isEmpty() const { return m_pieces ? m_built.isEmpty() : m_run.isEmpty(); }
    void add(QStringView run)
    {
        if (!m_pieces && m_run.isEmpty()) {
            m_run = run;
            return;
        }
        build();
        m_built += run;
    }
    void addLineFeed()
    {
        build();
        m_built += u'\n';
    }
    // The text read so far may be a view into a piece of the file that the
    // next piece overwrites: the field then keeps a copy of its own.
    void keepOwnCopy()
    {
        if (!m_run.isEmpty())
            build();
    }
    QString take(qsizetype column, RepeatedFields& repeated)
    {
        QString text = m_pieces ? std::move(m_built) : repeated.take(column, m_run);
        *this = FieldText();
        return text;
    }

private:
    void build()
    {
        if (m_pieces)
            return;
        m_built = m_run.toString();
        m_pieces = true;
    }

    QStringView m_run;
    QString m_built;
    bool m_pieces = false;
};

// Reads the text in one pass, fed in pieces that each end just after a line
// feed (the last piece may end anywhere). Nothing it looks ahead at (the
// code point after a comma or a quote, the LF after a CR) lies beyond the
// line feed that ends a piece. Literal text is taken in runs, so a field
// that needs no unquoting costs at most one copy.
class Parser {
public:
    void feed(QStringView piece)
    {
        m_text = piece;
        m_runStart = 0;
        const qsizetype size = m_text.size();
        qsizetype at = 0;
        while (at < size) {
            const char16_t unit = m_text.at(at).unicode();
            if (!isSpecial(unit)) {
                closeQuoteIfPending();
                at = skipLiteral(at + 1);
                continue;
            }
            at = handleSpecial(unit, at);
        }
        flushRun(size);
        m_field.keepOwnCopy();
    }

    CSVService::Table finish()
    {
        if (!m_field.isEmpty() || !m_row.isEmpty())
            endRow();
        return std::move(m_rows);
    }

private:
    // The quote, the comma and the line breaks; everything else is literal.
    static bool isSpecial(char16_t unit)
    {
        constexpr quint64 kSpecial = (quint64(1) << u'"') | (quint64(1) << u',') | (quint64(1) << u'\n')
            | (quint64(1) << u'\r');
        return unit < 64 && ((kSpecial >> unit) & 1);
    }

    // Where the run of literal text from `at` ends.
    qsizetype skipLiteral(qsizetype at) const
    {
        const char16_t* units = m_text.utf16();
        const qsizetype size = m_text.size();
        while (at < size && !isSpecial(units[at]))
            ++at;
        return at;
    }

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
            endField();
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
            m_field.addLineFeed();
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
        m_field.add(m_text.sliced(m_runStart, end - m_runStart));
        m_runStart = end;
    }

    void endField() { m_row.append(m_field.take(m_row.size(), m_repeated)); }

    void endRow()
    {
        endField();
        const qsizetype width = m_row.size();
        m_rows.append(std::move(m_row));
        // Rows of one file are mostly alike: the next one gets room for as many fields.
        m_row = QStringList();
        m_row.reserve(width);
    }

    QStringView m_text;
    CSVService::Table m_rows;
    QStringList m_row;
    FieldText m_field;
    RepeatedFields m_repeated;
    qsizetype m_runStart = 0;
    bool m_inQuotes = false;
    bool m_quotePending = false;
};

}

CSVService::Table CSVService::parseCSV(QStringView text)
{
    Parser parser;
    parser.feed(text);
    return parser.finish();
}

Result<CSVService::Table> CSVService::readCSVTable(const QString& path)
{
    QFile file(path);
    QByteArray readBytes;
    const Result<QByteArrayView> fileBytes = bytesOf(file, readBytes);
    if (!fileBytes)
        return fileBytes.error();
    const QByteArrayView bytes = fileBytes.value();
    const QString notUtf8 = QStringLiteral("The file is not UTF-8 text.");
    // Without ConvertInitialBom the decoder drops a leading byte-order mark,
    // which spreadsheet programs write and which would hide the first header.
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Every piece is decoded into the same buffer, which the parser is done
    // with before the next piece.
    QString text;
    const auto decode = [&](QByteArrayView piece) {
        const qsizetype room = decoder.requiredSpace(piece.size());
        if (text.size() < room)
            text.resize(room);
        QChar* start = text.data();
        return QStringView(start, decoder.appendToBuffer(start, piece));
    };
    Parser parser;
    for (qsizetype at = 0; at < bytes.size();) {
        const QByteArrayView piece = bytes.sliced(at, pieceEnd(bytes, at) - at);
        at += piece.size();
        const QStringView pieceText = decode(piece);
        if (decoder.hasError())
            return Error{notUtf8};
        parser.feed(pieceText);
    }
    // A sequence cut short by the end of the file waits in the decoder for
    // bytes that never come: a line feed after it has it judged.
    decode("\n");
    if (decoder.hasError())
        return Error{notUtf8};
    return parser.finish();
}
