#pragma once

#include <QString>
#include <QTemporaryDir>

// A file system of its own, `bytes` large, mounted on a temporary folder
// for as long as this lives (a tmpfs): a disk that fills up for real.
// Mounting needs the right to, which a test without it finds unmounted.
class SmallFileSystem {
public:
    explicit SmallFileSystem(qint64 bytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_folder.path(); }
    // Takes every byte left with a file of its own.
    void fill();

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
};
