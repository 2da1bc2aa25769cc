#include "Services/CSV/CSVTable.h"

#include <QStringDecoder>

#include <cstring>
#include <utility>

namespace {

constexpr char kFieldEnd = char(0xFF);

}

QUtf8StringView CSVTable::Row::field(qsizetype column) const
{
    const qsizetype start = column == 0 ? 0 : m_ends.at(column - 1) + 1;
    return QUtf8StringView(m_data + start, m_ends.at(column) - start);
}

QString CSVTable::Row::text(qsizetype column) const
{
    const QUtf8StringView bytes = field(column);
    // Qt's plain UTF-8 decoding drops a leading byte-order mark.
    if (!QByteArrayView(bytes.data(), bytes.size()).startsWith("\xEF\xBB\xBF"))
        return bytes.toString();
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(bytes.data(), bytes.size()));
}

QStringList CSVTable::Row::texts() const
{
    QStringList texts;
    texts.reserve(size());
    for (qsizetype column = 0; column < size(); ++column)
        texts.append(text(column));
    return texts;
}

CSVTable::Builder::Builder(qsizetype expectedBytes) : m_data(std::make_shared<Data>())
{
    m_data->text.reserve(expectedBytes);
}

void CSVTable::Builder::appendToField(QByteArrayView utf8)
{
    m_data->text.append(utf8);
}

void CSVTable::Builder::endField()
{
    m_data->text.append(kFieldEnd);
    m_fieldStart = m_data->text.size();
    ++m_fieldsInRow;
}

void CSVTable::Builder::endRow()
{
    endField();
    m_data->rowStarts.push_back(m_data->text.size());
    m_fieldsInRow = 0;
}

CSVTable CSVTable::Builder::finish(std::optional<qsizetype> unclosedQuoteLine)
{
    m_data->unclosedQuoteLine = unclosedQuoteLine;
    // Room set aside for a file's size that its fields did not fill goes back.
    m_data->text.squeeze();
    m_data->rowStarts.shrink_to_fit();
    CSVTable table(std::exchange(m_data, std::make_shared<Data>()));
    m_fieldStart = 0;
    m_fieldsInRow = 0;
    return table;
}

CSVTable::CSVTable(std::initializer_list<QStringList> rows) : CSVTable(QList<QStringList>(rows)) {}

CSVTable::CSVTable(const QList<QStringList>& rows)
{
    Builder builder;
    for (const QStringList& row : rows) {
        for (qsizetype column = 0; column + 1 < row.size(); ++column) {
            builder.appendToField(row.at(column).toUtf8());
            builder.endField();
        }
        builder.appendToField(row.isEmpty() ? QByteArray() : row.last().toUtf8());
        builder.endRow();
    }
    *this = builder.finish(std::nullopt);
}

CSVTable::Row CSVTable::row(qsizetype index) const
{
    Row row;
    const qsizetype start = m_data->rowStarts.at(size_t(index));
    const qsizetype end = m_data->rowStarts.at(size_t(index) + 1);
    row.m_data = m_data->text.constData() + start;
    // Every field of a row, its last included, ends in the mark.
    const char* const rowEnd = m_data->text.constData() + end;
    for (const char* at = row.m_data; at < rowEnd;) {
        const auto* fieldEnd = static_cast<const char*>(std::memchr(at, kFieldEnd, size_t(rowEnd - at)));
        row.m_ends.append(fieldEnd - row.m_data);
        at = fieldEnd + 1;
    }
    return row;
}

QList<QStringList> CSVTable::toList() const
{
    QList<QStringList> rows;
    rows.reserve(size());
    for (qsizetype index = 0; index < size(); ++index)
        rows.append(at(index));
    return rows;
}

bool operator==(const CSVTable& a, const CSVTable& b)
{
    if (a.size() != b.size())
        return false;
    if (a.isEmpty())
        return true;
    // Same rows, same fields: the same bytes and the same row boundaries.
    return a.m_data->text == b.m_data->text && a.m_data->rowStarts == b.m_data->rowStarts;
}
