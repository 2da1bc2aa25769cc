#pragma once

#include <QList>
#include <QString>

// What an import took otherwise than the file wrote it, for the result the
// user reads: values that could not be read and took their fallback (0,
// off, none), by the file row they were on (the header is row 1), and new
// items whose SKU a stored item already holds.
struct CSVImportNotes {
    // What an unread value became: the inventory's numbers and flags take 0
    // or off, other imports their fields' defaults; the production import
    // takes none of them, leaving a unit as it was or at its default.
    enum class Fallback { ZeroOrOff, Defaults, NotImported };

    // The result lists this many rows, then "…".
    static constexpr qsizetype kRowsListed = 8;

    int unreadValues = 0;
    // Ascending, each row once.
    QList<qsizetype> unreadRows;
    int existingSkus = 0;
    // Rows whose SKU an earlier row of the file gave too, ascending.
    QList<qsizetype> repeatedSkuRows;

    // A field that held text which did not read as its kind.
    void noteUnread(qsizetype fileRow);

    // "3, 5, 9", then " …" past kRowsListed rows, in the user's numbers.
    static QString rowList(const QList<qsizetype>& fileRows);

    // The import's own result ("Imported 12 items.") followed by what it
    // took otherwise: "6 values could not be read and were set to 0 or off
    // (rows 3, 5, 9 …).", "1 of them got a SKU that already belonged to
    // an item." and "1 of them got a SKU that an earlier row also gave
    // (rows 7)."
    QString summary(const QString& importedText, Fallback fallback = Fallback::ZeroOrOff) const;
};
