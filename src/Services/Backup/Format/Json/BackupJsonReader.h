#pragma once

#include "Platform/Result.h"
#include "Services/Backup/Format/Json/BackupFault.h"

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
    // Null when read, else the untranslated reason.
    const char* readDecimal(Decimal& number);
    bool readWholeNumberText(qint64& number);
    bool readStringBytes(std::string_view& bytes);

    Cursor& m_cursor;
    BackupFault& m_fault;
};

// The reading of a document's long arrays, going on after the document is
// handed over with the forms of those arrays still being filled. A list's
// forms may be touched once waitFor() says they are all read; the rest is
// read before this is gone. Whoever waits reads parts meanwhile, so a wait
// ends even where no helper thread could start. No event loop runs while
// it waits.
class BackupPartsInFlight {
public:
    struct Reading;

    explicit BackupPartsInFlight(std::unique_ptr<Reading> reading);
    ~BackupPartsInFlight();
    BackupPartsInFlight(const BackupPartsInFlight&) = delete;
    BackupPartsInFlight& operator=(const BackupPartsInFlight&) = delete;

    // Whether every form of the list whose forms lie at `forms` is read;
    // false once any part of the document failed to read.
    bool waitFor(const void* forms);
    // The same for every list but those at `later`, whose parts are read last.
    bool waitForAllBut(const std::vector<const void*>& later);
    // Waits for every part; whether all of them read.
    bool finish();

    // The list at `forms` whole, waited for when a reading is in flight; the
    // error when a part failed, which a reading in order names.
    static Result<void> arrival(BackupPartsInFlight* inFlight, const void* forms);
    static Error unreadable();

private:
    std::unique_ptr<Reading> m_reading;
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

using RootVisitor = bool (*)(BackupValueReader& root, void* context);
// Reads the JSON document `text` and hands its top-level value to `visit`.
// When fewer than kReadPadding readable bytes follow the text in memory,
// the text is copied first. With `partBytes`, long arrays are read in parts
// of about that many bytes (see BackupValueReader::readObjectsInParts);
// a failure then says only that the reading failed, and the text is read
// again in order for the fault. False with the fault set when the file is
// not a JSON document or the visitor failed.
//
// With `inFlight` as well, and the text read where it lies, the parts still
// unread when the document's own reader is through are handed over in it
// instead of waited for; the text must then outlive it.
bool read(QByteArrayView text, qsizetype readableAfterText, BackupFault& fault, RootVisitor visit, void* context,
          qsizetype partBytes = 0, std::unique_ptr<BackupPartsInFlight>* inFlight = nullptr);

}
