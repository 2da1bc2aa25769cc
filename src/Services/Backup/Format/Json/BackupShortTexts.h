#pragma once

#include <QString>

#include <array>
#include <cstring>
#include <string_view>

// Short texts repeat all through a file (kinds, states, units of measure):
// each is made once and shared by every form that holds it, which saves
// making, and later letting go of, millions of small strings. A slot holds
// the last text whose bytes fell into it.
class BackupShortTexts {
public:
    static constexpr size_t kMaxBytes = 16;

    QString take(std::string_view bytes)
    {
        if (bytes.size() > kMaxBytes)
            return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
        Slot& slot = m_slots[slotOf(bytes)];
        if (slot.size != bytes.size() || std::memcmp(slot.bytes, bytes.data(), bytes.size()) != 0) {
            slot.text = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
            slot.size = bytes.size();
            std::memcpy(slot.bytes, bytes.data(), bytes.size());
        }
        return slot.text;
    }

private:
    static constexpr size_t kSlots = 256;

    struct Slot {
        QString text;
        // Longer than any text kept, so an unused slot matches none.
        size_t size = kMaxBytes + 1;
        char bytes[kMaxBytes] = {};
    };

    static size_t slotOf(std::string_view bytes)
    {
        quint32 hash = 2166136261u;
        for (const char byte : bytes)
            hash = (hash ^ quint8(byte)) * 16777619u;
        return (hash ^ (hash >> 16)) % kSlots;
    }

    std::array<Slot, kSlots> m_slots;
};
