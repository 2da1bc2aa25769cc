#pragma once

#include <QByteArray>

#include <gtest/gtest.h>

// Edits of a backup file's text as the writer lays it out, for tests that
// break one value of one record.

// Where the member `key` of element `element` of the top-level array
// `member` begins in a file as written.
inline qsizetype backupMemberAt(const QByteArray& text, const QByteArray& member, int element, const QByteArray& key)
{
    qsizetype at = text.indexOf(QByteArray("\"" + member + "\": ["));
    for (int skipped = 0; at >= 0 && skipped <= element; ++skipped)
        at = text.indexOf("\n    {", at + 1);
    return at < 0 ? at : text.indexOf(QByteArray("\"" + key + "\": "), at);
}

// The text with the value of that member replaced by `value`.
inline QByteArray withBackupMemberValue(QByteArray text, const QByteArray& member, int element, const QByteArray& key,
                                        const QByteArray& value)
{
    const qsizetype at = backupMemberAt(text, member, element, key);
    EXPECT_GE(at, 0) << member.toStdString() << " " << key.toStdString();
    const qsizetype valueStart = at + key.size() + 4;
    qsizetype valueEnd = valueStart;
    while (text.at(valueEnd) != ',' && text.at(valueEnd) != '\n')
        ++valueEnd;
    return text.replace(valueStart, valueEnd - valueStart, value);
}
