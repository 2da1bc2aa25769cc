#pragma once

#include "Platform/Result.h"
#include "Services/Backup/Format/Json/BackupFault.h"
#include "Services/Backup/Format/Json/BackupOutline.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QUuid>

#include <memory>
#include <string_view>
#include <vector>

class Decimal;

// One value of a backup file as the reader comes to it: the file is read in
// one pass, with no tree of the document, and each value is read once, in
// the form its member declares. Every read returns false once the value is
// unreadable, with the reason in fault(); the caller adds where.
class BackupValueReader {
public:
    // The place of the value inside the parser, known only to the reader.
    struct Cursor;

    BackupValueReader(Cursor& cursor, BackupFault& fault)
        : m_cursor(cursor)
        , m_fault(fault)
    {
    }

    // True, with the value consumed, when it is JSON null.
    bool takeNull();
    // A required member that holds null.
    bool failNull();

    bool read(QString& text);
    // Whole numbers within 64 bits; 2.0 and 1e3 are whole, 2.5 is not.
    bool read(qint64& number);
    bool read(bool& flag);
    // Exact from the number's own text, at most 38 significant digits.
    bool read(Decimal& number);
    // Internet date-time text with "Z" or an offset, with or without a
    // fraction of a second (kept to the millisecond), within the years 1 to 9999.
    bool read(QDateTime& time);
    // Standard Base64: the alphabet, padding, a length a multiple of four.
    bool read(QByteArray& bytes);
    // 8-4-4-4-12 hexadecimal digits in either case.
    bool read(QUuid& uuid);
    bool read(QMap<QString, qint64>& counts);

    using MemberVisitor = bool (*)(BackupValueReader& member, std::string_view key, void* context);
    // Hands each member to `visit`, which reads or skips it.
    bool readObject(MemberVisitor visit, void* context);
    using ElementVisitor = bool (*)(BackupValueReader& element, void* context);
    bool readArray(ElementVisitor visit, void* context);

    // Whether this is the array of a top-level member of a document read in
    // parts, which readObjectsInParts reads.
    bool readsInParts() const;
    // Gives the list a form for each element and returns where the forms lie.
    using PartSizer = void* (*)(void* list, qsizetype count);
    using PartVisitor = bool (*)(BackupValueReader& element, void* forms, qsizetype index);
    // An array of objects: `size` gives the list a form for each element,
    // then `visit` fills the form at each element's index, on helper threads
    // as well, part by part, possibly after this returns; the document's
    // reading waits for every part before it ends, unless it hands the
    // parts over (BackupPartsInFlight). The forms stay where `size` put
    // them, so the list may move meanwhile, as long as it is not copied.
    bool readObjectsInParts(PartSizer size, PartVisitor visit, void* list);
    // A member no form declares: ignored, but it must still be JSON.
    bool skip();

    BackupFault& fault() { return m_fault; }

private:
    bool fail(const char* what);
    bool failWithParserError(int error);
    bool failWrongKind(const char* expected);
    // Null when read, else the untranslated reason.
    const char* readDecimal(Decimal& number);
    bool readWholeNumberText(qint64& number);
    bool readStringBytes(std::string_view& bytes);

    Cursor& m_cursor;
    BackupFault& m_fault;
};

namespace BackupJsonDocument {

// The parser reads up to this many bytes past the end of the text.
constexpr qsizetype kReadPadding = 64;
// A text this long has the arrays of its top-level members read in parts of
// about kPartBytes, on helper threads beside the document's own reader.
constexpr qsizetype kInPartsFrom = qsizetype(16) << 20;
constexpr qsizetype kPartBytes = qsizetype(1) << 20;

// The most helper threads a document's parts are read by (four), and the
// last most: a test that sets none sees each part read by a thread that
// waits for it. Returns the most before.
int setMostPartHelpers(int helpers);
// How many helper threads read parts now: one a core but the reader's own,
// at most the most set.
int partHelperCount();

using RootVisitor = bool (*)(BackupValueReader& root, void* context);
// Reads the JSON document `text` and hands its top-level value to `visit`.
// When fewer than kReadPadding readable bytes follow the text in memory,
// the text is copied first. With `partBytes`, long arrays are read in parts
// of about that many bytes (see BackupValueReader::readObjectsInParts);
// a failure then says only that the reading failed, and the text is read
// again in order for the fault. False with the fault set when the file is
// not a JSON document or the visitor failed.
bool read(QByteArrayView text, qsizetype readableAfterText, BackupFault& fault, RootVisitor visit, void* context,
          qsizetype partBytes = 0);

// What one thread reads the parts and values of an outlined text with: a
// parser and a buffer for the text, kept from one reading to the next.
class PartReader {
public:
    struct Workspace;

    PartReader();
    ~PartReader();
    PartReader(const PartReader&) = delete;
    PartReader& operator=(const PartReader&) = delete;

    Workspace& workspace() { return *m_workspace; }

private:
    std::unique_ptr<Workspace> m_workspace;
};

// The start of `source` checked as read() checks a text, then the rest
// outlined (BackupOutline::scan) in parts of `partBytes`. False with the
// fault when the start is refused or the source cannot be read; a fault the
// outline finds is left to nameOutlineFault.
bool outline(const BackupTextSource& source, qint64 partBytes, BackupOutline& outline, BackupFault& fault);
// The fault the outline found, named as a reading in order names it.
void nameOutlineFault(const BackupOutline& outline, BackupFault& fault);

using IndexedElementVisitor = bool (*)(BackupValueReader& element, void* context, qsizetype index);
// One part of a top-level array of an outlined text: each element goes to
// `visit` with its index in the whole array. False with the fault, its path
// starting at the element, when one fails.
bool readPart(PartReader& reader, const BackupTextSource& source, const BackupOutline::Part& part,
              BackupFault& fault, IndexedElementVisitor visit, void* context);
// The value of a top-level member of an outlined text, read as a reading of
// the whole document reads it.
bool readMemberValue(PartReader& reader, const BackupTextSource& source, BackupOutline::Span value,
                     BackupFault& fault, RootVisitor visit, void* context);

}
