#pragma once

#include "TempStore.h"

#include "Platform/Decimal.h"
#include "Services/Backup/Format/BackupFile.h"

#include <QByteArray>
#include <QList>
#include <QDateTime>
#include <QStringList>
#include <QString>

class QBCustomer;
class QBInventoryItem;
class QBSerializedUnit;
class QBWorkOrder;

// A store holding two or more records of every type a backup carries, every
// field set (optional ones included), linked among each other, with the
// values that are hard to carry: texts with combining marks, emoji and
// right-to-left script, decimals of 38 digits, 1E-38 and negatives, real
// PNG and JPEG bytes, times with milliseconds. The records are saved and
// read back from the file before a test sees them.
class BackupFixture {
public:
    BackupFixture();

    TempStore& store() { return m_store; }
    ModelContext& context() { return m_store.context(); }

    // The texts and decimals the records are made of.
    static QString mixedText(int variant);
    static Decimal longDecimal();
    static Decimal tinyDecimal();
    // A time with milliseconds, which a backup cuts to the second.
    static QDateTime time(int minutes);
    // The names of the members of a written form, in the order of the text.
    static QStringList topLevelMembers(const QByteArray& text);
    // Every record of the store as a full-system file, each under a fresh
    // backup id that its links name, with the metadata a writer gives it.
    BackupFile fullSystemFile();

    // Bytes a record keeps as JSON that are not JSON (a NUL and bytes that are
    // no UTF-8 among them), which a backup carries unread.
    static QByteArray notJson();

private:
    void fill();
    void fillService(QBWorkOrder* firstWorkOrder, const QByteArray& signature);
    void fillProduction(const QList<QBInventoryItem*>& items);
    void fillLabels(const QList<QBInventoryItem*>& items, const QByteArray& png, const QByteArray& jpeg);
    void nameLabelImagesInDesigns();

    TempStore m_store;
    QList<QBCustomer*> m_customers;
    QList<QBSerializedUnit*> m_units;
};
