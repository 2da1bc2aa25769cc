#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

// Makes a file another user's, readable by that user alone, until this
// object goes. Root can open any file, so as root the calling thread (and the
// threads it starts) gives that right up meanwhile; any other user makes the
// file unreadable to itself.
class AnotherUsersFile {
public:
    explicit AnotherUsersFile(const QString& path) : m_path(QFile::encodeName(path))
    {
        if (::geteuid() == 0) {
            m_madeAnothers = ::chown(m_path.constData(), 65534, 65534) == 0 && ::chmod(m_path.constData(), 0600) == 0;
            ::syscall(SYS_capget, &m_header, m_saved);
            __user_cap_data_struct reduced[2] = {m_saved[0], m_saved[1]};
            reduced[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
            m_dropped = ::syscall(SYS_capset, &m_header, reduced) == 0;
        } else {
            m_madeAnothers = ::chmod(m_path.constData(), 0) == 0;
        }
    }
    ~AnotherUsersFile()
    {
        if (m_dropped)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    AnotherUsersFile(const AnotherUsersFile&) = delete;
    AnotherUsersFile& operator=(const AnotherUsersFile&) = delete;

    // Whether this thread now fails to open the file; a process that opens
    // it whatever its owner and mode has nothing to test.
    bool isClosedToThisThread() const
    {
        if (!m_madeAnothers)
            return false;
        const int fd = ::open(m_path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
        return fd < 0;
    }

private:
    QByteArray m_path;
    bool m_madeAnothers = false;
    bool m_dropped = false;
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2] = {};
};
