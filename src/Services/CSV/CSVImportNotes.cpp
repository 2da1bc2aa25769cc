#include "Services/CSV/CSVImportNotes.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

void CSVImportNotes::noteUnread(qsizetype fileRow)
{
    ++unreadValues;
    // Rows come in file order, so a repeat can only be the last one.
    if (unreadRows.isEmpty() || unreadRows.last() != fileRow)
        unreadRows.append(fileRow);
}

QString CSVImportNotes::rowList(const QList<qsizetype>& fileRows)
{
    const QLocale locale;
    QStringList rows;
    for (qsizetype i = 0; i < fileRows.size() && i < kRowsListed; ++i)
        rows.append(locale.toString(fileRows.at(i)));
    QString listed = rows.join(QStringLiteral(", "));
    if (fileRows.size() > kRowsListed)
        listed += QStringLiteral(" …");
    return listed;
}

QString CSVImportNotes::summary(const QString& importedText, Fallback fallback) const
{
    const QLocale locale;
    QString text = importedText;
    // A lead written as a title ("Imported 3 units") is closed before more sentences follow.
    const bool more = unreadValues > 0 || existingSkus > 0 || !repeatedSkuRows.isEmpty();
    if (more && !text.isEmpty() && text.back().isLetterOrNumber())
        text = QCoreApplication::translate("CSVImportNotes", "%1.", "closes a sentence").arg(text);
    if (unreadValues > 0) {
        const char* sentence =
            QT_TRANSLATE_NOOP("CSVImportNotes", "%1 values could not be read and were set to 0 or off (rows %2).");
        if (fallback == Fallback::Defaults)
            sentence = QT_TRANSLATE_NOOP("CSVImportNotes",
                                         "%1 values could not be read and were left at their defaults (rows %2).");
        else if (fallback == Fallback::NotImported)
            sentence =
                QT_TRANSLATE_NOOP("CSVImportNotes", "%1 values could not be read and were not imported (rows %2).");
        text += u' '
            + QCoreApplication::translate("CSVImportNotes", sentence)
                  .arg(locale.toString(unreadValues), rowList(unreadRows));
    }
    if (existingSkus > 0) {
        text += u' '
            + QCoreApplication::translate("CSVImportNotes", "%1 of them got a SKU that already belonged to an item.")
                  .arg(locale.toString(existingSkus));
    }
    if (!repeatedSkuRows.isEmpty()) {
        text += u' '
            + QCoreApplication::translate("CSVImportNotes",
                                          "%1 of them got a SKU that an earlier row also gave (rows %2).")
                  .arg(locale.toString(repeatedSkuRows.size()), rowList(repeatedSkuRows));
    }
    return text;
}
