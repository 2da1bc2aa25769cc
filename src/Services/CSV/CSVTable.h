#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QUtf8StringView>
#include <QVarLengthArray>

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

// Rows of CSV fields as the reader gives them: the first row is the header
// by the callers' convention, rows need not be alike in length, and each
// holds at least one field.
//
// Held compactly, so that a file of a million rows costs about its own size:
// every field's text once, in UTF-8, each field ended by the byte 0xFF,
// which UTF-8 never holds. Copies share the text; a table never changes
// once built.
class CSVTable {
    struct Data;

public:
    // One row's fields, found once. A view: valid while its table lives.
    class Row {
    public:
        qsizetype size() const { return m_ends.size(); }
        QUtf8StringView field(qsizetype column) const;
        // A byte-order mark that starts a field is a character of it.
        QString text(qsizetype column) const;
        QStringList texts() const;

    private:
        friend class CSVTable;
        const char* m_data = nullptr;
        // Where each field ends, counted from the row's first byte.
        QVarLengthArray<qsizetype, 24> m_ends;
    };

    // Filled a field at a time by the reader.
    class Builder {
    public:
        // Room for this many bytes of field text is set aside at once.
        explicit Builder(qsizetype expectedBytes = 0);

        void appendToField(QByteArrayView utf8);
        void appendToField(char byte) { m_data->text.append(byte); }
        qsizetype fieldSize() const { return m_data->text.size() - m_fieldStart; }
        qsizetype fieldsInRow() const { return m_fieldsInRow; }
        void endField();
        // Ends the field being read and the row.
        void endRow();

        CSVTable finish(std::optional<qsizetype> unclosedQuoteLine);

    private:
        std::shared_ptr<Data> m_data;
        qsizetype m_fieldStart = 0;
        qsizetype m_fieldsInRow = 0;
    };

    CSVTable() = default;
    // A table of these rows, as a text holding them would read.
    CSVTable(std::initializer_list<QStringList> rows);
    explicit CSVTable(const QList<QStringList>& rows);

    qsizetype size() const { return m_data ? qsizetype(m_data->rowStarts.size()) - 1 : 0; }
    bool isEmpty() const { return size() == 0; }
    Row row(qsizetype index) const;
    QStringList at(qsizetype index) const { return row(index).texts(); }
    QStringList first() const { return at(0); }
    QList<QStringList> toList() const;

    // The text ended inside a quoted section: the line (from 1) where that
    // section opened. Its rest is the last field all the same.
    std::optional<qsizetype> unclosedQuoteLine() const { return m_data ? m_data->unclosedQuoteLine : std::nullopt; }

    // Rows and fields alike, however the texts ended.
    friend bool operator==(const CSVTable& a, const CSVTable& b);

private:
    struct Data {
        QByteArray text;
        // Where each row starts in the text, and where the last one ends.
        std::vector<qsizetype> rowStarts{0};
        std::optional<qsizetype> unclosedQuoteLine;
    };

    explicit CSVTable(std::shared_ptr<const Data> data) : m_data(std::move(data)) {}

    std::shared_ptr<const Data> m_data;
};
