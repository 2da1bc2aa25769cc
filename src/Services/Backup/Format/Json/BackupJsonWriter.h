#pragma once

#include "Services/Backup/Format/Json/BackupFault.h"
#include "Services/Backup/Format/Json/BackupTextPipe.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Decimal;
class QIODevice;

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

    // Hands the text to `device` as it grows instead of keeping it whole:
    // once a record of an array is complete and the text has reached
    // kStreamChunkBytes, it goes to the device on a thread of its own while
    // the next piece is written into the other of two buffers.
    // `recordsWritten` then hears how many records are handed on so far.
    void streamTo(QIODevice& device, std::function<void(qint64 records)> recordsWritten);
    // Ends each element of an array. False once the device refused text,
    // which ends the writing.
    bool endElement();
    // Writes out the rest of the text with its final newline and waits
    // until the device has taken all of it.
    bool finishStream();
    // What the device said when it refused text; empty while it took all.
    const QString& deviceError() const { return m_deviceError; }

    static constexpr size_t kStreamChunkBytes = size_t(1) << 20;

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
    bool writeToDevice();
    bool deviceRefused();

    std::string m_text;
    std::unique_ptr<BackupTextPipe> m_pipe;
    std::function<void(qint64)> m_recordsWritten;
    qint64 m_records = 0;
    QString m_deviceError;
    std::vector<Level> m_levels;
    BackupFault m_fault;
};
