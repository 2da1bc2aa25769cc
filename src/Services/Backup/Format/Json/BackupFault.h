#pragma once

#include <QString>

#include <string_view>

// Why a value of a backup cannot be written or read, and where. The path is
// built from the inside out while the failure travels up through the
// objects and arrays that hold the value, so work that succeeds never pays
// for it: "inventoryItems[2].quantity: not a whole number". A record of the
// file's arrays is named as the user knows it, where the reader can tell:
// "“Walnut plank” (SKU WAL-1) at inventoryItems[2].quantity: ...".
class BackupFault {
public:
    void set(const QString& what)
    {
        m_what = what;
        m_path.clear();
        m_record.clear();
    }
    // Faults of the file as a whole take no path.
    void setWholeFile(const QString& what)
    {
        set(what);
        m_wholeFile = true;
    }

    void enterMember(std::string_view name);
    void enterElement(qsizetype index);
    // The record whose element was entered last (BackupRecordLabel::of).
    void nameRecord(const QString& label);

    const QString& what() const { return m_what; }
    const QString& path() const { return m_path; }
    // Paths from the file nest without end, each level a few characters:
    // the message keeps the start and the end of a long one.
    QString message() const;

    static constexpr qsizetype kMostPathCharacters = 120;

private:
    QString m_what;
    QString m_path;
    QString m_record;
    bool m_wholeFile = false;
};
