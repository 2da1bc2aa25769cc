#pragma once

#include "Services/Backup/Format/Json/BackupTextSource.h"

#include <QByteArray>

#include <optional>
#include <vector>

// The top level of a long backup text, found in one pass without reading a
// single value: each member's key and where its value lies, and for an
// array where its elements lie, grouped in parts of about `partBytes`.
// Only a few megabytes of the text are held at a time. The pass checks the
// text between the values (keys, colons, commas, brackets), that strings
// and brackets close, and that the text is UTF-8; the values themselves are
// read later, each part or value as a document of its own.
class BackupOutline {
public:
    struct Span {
        qint64 offset = 0;
        qint64 length = 0;
    };
    // Elements of a top-level array one after another, the commas between
    // them included.
    struct Part {
        Span elements;
        qsizetype firstIndex = 0;
        qsizetype count = 0;
    };
    struct Member {
        // Unescaped UTF-8.
        QByteArray key;
        Span value;
        bool isArray = false;
        std::vector<Part> parts;
        qsizetype elements = 0;
    };

    enum class FaultKind { NotJson, EndsEarly, TrailingText, NotUtf8 };
    // A fault of the text between the values. One of the whole file (not
    // UTF-8, cut short) stands before any other; one at
    // `at` is met by a reading in order only once the values before it are
    // read, inside the member named (whose elements before it are whole).
    struct Fault {
        FaultKind kind = FaultKind::NotJson;
        qint64 at = 0;
        bool wholeFile = false;
        std::optional<size_t> member;
    };

    // Text from `start` on, a byte order mark and the first bytes already
    // accepted. `readError` is set (the system's error number) when the
    // source could not be read; the outline then stops there.
    static BackupOutline scan(const BackupTextSource& source, qint64 start, qint64 partBytes);

    const std::vector<Member>& members() const { return m_members; }
    const std::optional<Fault>& fault() const { return m_fault; }
    int readError() const { return m_readError; }

private:
    // Settles a fault found as a reading in order would name it, which looks
    // at the whole text first.
    void settleWholeFileFault(const BackupTextSource& source, qint64 start);

    std::vector<Member> m_members;
    std::optional<Fault> m_fault;
    int m_readError = 0;
};
