#pragma once

#include <QByteArray>
#include <QMessageLogContext>
#include <QStringList>

#include <utility>

// Collects every log line while it lives (one at a time), those of one
// category apart. Debug lines count too: the tests turn no category off.
class LogCapture {
public:
    explicit LogCapture(QByteArray category)
    {
        s_category = std::move(category);
        s_lines.clear();
        s_allLines.clear();
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
            s_allLines.append(text);
            if (QByteArray(context.category) == s_category)
                s_lines.append(text);
        });
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    static QStringList lines() { return s_lines; }
    static QStringList allLines() { return s_allLines; }

private:
    static inline QByteArray s_category;
    static inline QStringList s_lines;
    static inline QStringList s_allLines;
    QtMessageHandler m_previous;
};
