#pragma once

#include "Services/Backup/Json/BackupFault.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QUuid>

#include <string>
#include <string_view>
#include <vector>

class Decimal;

// Writes the text of a backup file: indented, one member per line, values in
// the file's own forms. It writes what it is told in the order it is told;
// the layout of each form sorts the members. Only a time can fail to write.
class BackupJsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // Starts a member of the open object: its name must be plain ASCII.
    void key(std::string_view name);

    bool write(const QString& text);
    bool write(qint64 number);
    bool write(bool flag);
    // The decimal's own digits, never through a double.
    bool write(const Decimal& number);
    // UTC, cut to the whole second: "2025-03-01T09:30:00Z". Fails for an
    // invalid time and for a year outside 1 to 9999, which the form cannot hold.
    bool write(const QDateTime& time);
    // Standard Base64, padded.
    bool write(const QByteArray& bytes);
    // Upper-case, hyphenated.
    bool write(const QUuid& uuid);
    // Members in the map's own (ascending) key order.
    bool write(const QMap<QString, qint64>& counts);

    BackupFault& fault() { return m_fault; }
    // The whole text, ending in a newline.
    QByteArray takeText();

private:
    struct Level {
        bool isArray;
        bool hasItems;
    };

    void beforeValue();
    void beginLevel(char opening, bool isArray);
    void endLevel(char closing);
    void newLine();
    void appendString(QStringView text);

    std::string m_text;
    std::vector<Level> m_levels;
    BackupFault m_fault;
};
