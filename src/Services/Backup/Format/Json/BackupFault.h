#pragma once

#include <QString>

#include <string_view>

// Why a value of a backup cannot be written or read, and where. The path is
// built from the inside out while the failure travels up through the
// objects and arrays that hold the value, so work that succeeds never pays
// for it: "inventoryItems[2].quantity: not a whole number".
class BackupFault {
public:
    void set(const QString& what)
    {
        m_what = what;
        m_path.clear();
    }
    // Faults of the file as a whole take no path.
    void setWholeFile(const QString& what)
    {
        set(what);
        m_wholeFile = true;
    }

    void enterMember(std::string_view name);
    void enterElement(qsizetype index);

    const QString& what() const { return m_what; }
    const QString& path() const { return m_path; }
    QString message() const;

private:
    QString m_what;
    QString m_path;
    bool m_wholeFile = false;
};
