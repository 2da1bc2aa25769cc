#pragma once

#include <QMap>
#include <QString>

// The user's choice for one conflict: none yet, keep this machine's
// version, take the server's, or write a merged set of fields. The choices
// have no order and no equality; code asks for the kind.
class ConflictResolution {
public:
    enum class Kind { Pending, KeepLocal, KeepServer, Merge };

    static ConflictResolution pending() { return ConflictResolution(Kind::Pending); }
    static ConflictResolution keepLocal() { return ConflictResolution(Kind::KeepLocal); }
    static ConflictResolution keepServer() { return ConflictResolution(Kind::KeepServer); }
    // `data` is written into the record as if the server had sent it.
    static ConflictResolution merge(QMap<QString, QString> data)
    {
        ConflictResolution resolution(Kind::Merge);
        resolution.m_mergedData = std::move(data);
        return resolution;
    }

    Kind kind() const { return m_kind; }
    // Merge only; empty for the other kinds.
    const QMap<QString, QString>& mergedData() const { return m_mergedData; }

private:
    explicit ConflictResolution(Kind kind) : m_kind(kind) {}

    Kind m_kind;
    QMap<QString, QString> m_mergedData;
};
