#pragma once

#include <QComboBox>
#include <QList>
#include <QString>
#include <QVariant>

#include <utility>

// A picker of records: each entry holds its record's address as item data,
// so choices are told apart by identity, not by name (two records may share
// one). The context keeps one object per stored record.
namespace RecordPicker {

// Each entry: the text shown and the value it stands for.
using Entries = QList<std::pair<QString, QVariant>>;

QVariant valueOf(const void* record);

template <typename T>
T* chosen(const QComboBox* picker)
{
    return reinterpret_cast<T*>(picker->currentData().value<quintptr>());
}

// "None" (no record) first, then each record under its name.
template <typename T>
Entries entriesOf(const QList<T*>& records, const QString& none)
{
    Entries entries{{none, valueOf(nullptr)}};
    for (const T* record : records)
        entries.append({record->name(), valueOf(record)});
    return entries;
}

// "None" (the empty text) first, then each record standing for its name.
template <typename T>
Entries namesOf(const QList<T*>& records, const QString& none)
{
    Entries entries{{none, QString()}};
    for (const T* record : records)
        entries.append({record->name(), record->name()});
    return entries;
}

// Refills the picker only when its entries changed, so an open list is not
// disturbed, and shows `current` (nothing when no entry holds it). Emits no
// signals.
void sync(QComboBox* picker, const Entries& entries, const QVariant& current);

}
