#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// Local time in one zone ("Europe/Berlin") for as long as it lives.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) : m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone()
    {
        if (m_previous.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_previous);
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    QByteArray m_previous;
};
