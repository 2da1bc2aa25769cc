#pragma once

#include <QByteArray>
#include <QStringList>
#include <QtGlobal>

// Collects the messages of one logging category for as long as it lives
// (one at a time), and every message apart. Debug lines count too: the tests
// turn no category off.
class CategoryLog {
public:
    explicit CategoryLog(QByteArray category)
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
    ~CategoryLog() { qInstallMessageHandler(m_previous); }
    CategoryLog(const CategoryLog&) = delete;
    CategoryLog& operator=(const CategoryLog&) = delete;

    QStringList lines() const { return s_lines; }
    // Of every category.
    QStringList allLines() const { return s_allLines; }
    void clear() { s_lines.clear(); }

private:
    static inline QByteArray s_category;
    static inline QStringList s_lines;
    static inline QStringList s_allLines;
    QtMessageHandler m_previous;
};
