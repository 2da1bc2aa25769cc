#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class QIODevice;

// Writes pieces of a backup's text into a device on a thread of its own, so
// that the next piece is encoded while the last one is written: for a large
// backup the device takes about as long as the encoding. Two buffers take
// turns, so their room is reused and at most two pieces are held. The
// device is used by this thread alone from the first piece handed to the
// end of finish() or of the pipe.
class BackupTextPipe {
public:
    explicit BackupTextPipe(QIODevice& device);
    ~BackupTextPipe();

    BackupTextPipe(const BackupTextPipe&) = delete;
    BackupTextPipe& operator=(const BackupTextPipe&) = delete;

    // Hands `text` on to be written and gives back the other buffer, empty,
    // once its piece is written. False once the device refused a piece.
    bool hand(std::string& text);
    // Waits until every piece handed on is written; false when the device
    // refused one.
    bool finish();
    // What the device said when it refused a piece.
    QString error();

private:
    void writePieces();
    // A file's disk starts taking each piece as soon as it is written, so
    // that making the whole file durable at the end waits for its last
    // pieces alone, not for all of it. Nothing waits for it here.
    void startWriteOut(qint64 size);

    QIODevice& m_device;
    const int m_fileHandle;
    // What the device has taken so far, and how much of it the disk was
    // told to take; the thread's alone.
    qint64 m_written = 0;
    qint64 m_writtenOut = 0;
    static constexpr qint64 kWriteOutBytes = qint64(16) << 20;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    // The piece being written, this thread's alone while m_writing is set.
    std::string m_piece;
    bool m_writing = false;
    bool m_stopping = false;
    bool m_refused = false;
    QString m_error;
    std::thread m_thread;
};
