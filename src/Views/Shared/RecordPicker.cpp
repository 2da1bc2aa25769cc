#include "Views/Shared/RecordPicker.h"

#include <QSignalBlocker>

namespace RecordPicker {

QVariant valueOf(const void* record)
{
    return QVariant::fromValue(quintptr(record));
}

void sync(QComboBox* picker, const Entries& entries, const QVariant& current)
{
    const QSignalBlocker block(picker);
    bool same = picker->count() == entries.size();
    for (int i = 0; same && i < picker->count(); ++i)
        same = picker->itemText(i) == entries[i].first && picker->itemData(i) == entries[i].second;
    if (!same) {
        picker->clear();
        for (const auto& [text, value] : entries)
            picker->addItem(text, value);
    }
    picker->setCurrentIndex(picker->findData(current));
}

}
