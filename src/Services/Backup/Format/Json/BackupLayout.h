#pragma once

#include "Services/Backup/Format/Json/BackupJsonReader.h"
#include "Services/Backup/Format/Json/BackupJsonWriter.h"
#include "Services/Backup/Format/Json/BackupStreamedLists.h"
#include "Services/Backup/Format/Json/BackupWriteQueue.h"

#include "Platform/Decimal.h"

#include <QCoreApplication>
#include <QList>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// How the members of one backup form map to its JSON object. A form is a
// plain struct with a static layout() naming each member once, in the
// declaration order of the file format:
//
//   static const BackupLayout<CategoryDTO>& layout()
//   {
//       static const BackupLayout<CategoryDTO> members{
//           backupMember<&CategoryDTO::id>("id"),
//           backupMember<&CategoryDTO::serverId>("serverId"),
//       };
//       return members;
//   }
//
// A member held in std::optional is optional: written only when it has a
// value, read as absent when missing or null. Every other member is
// required: always written, and missing or null fails the reading. Members
// may be text, whole numbers, flags, decimals, times, bytes, UUIDs, a map of
// text to whole numbers, another form, or a list of forms.
//
// Each of these is moved by moving its bytes, so a form is declared
// relocatable after its struct (Q_DECLARE_TYPEINFO): a list of a million
// forms read from a file then grows in place instead of moving each form.
// Forms taken out of a list of a file written a part at a time: `write`
// writes them as the next elements of the array open in the writer, the
// first of them element `first`, and fails as writing a value fails.
struct BackupListPart {
    qsizetype count = 0;
    std::function<bool(BackupJsonWriter& writer, qsizetype first)> write;
};

template <typename Form>
struct BackupMember {
    std::string_view name;
    bool required;
    bool (*write)(BackupJsonWriter& writer, const Form& form, std::string_view name);
    bool (*read)(BackupValueReader& reader, Form& form);
    // The records the member holds: the size of a list of forms, counted
    // in `lists` when left there, else 0.
    qsizetype (*records)(const Form& form, const BackupStreamedLists* lists);
    // Where the member lies in the form: how a file written a part at a
    // time names the list to fill next.
    const void* (*address)(const Form& form);
    // For a list of forms, or an optional one: takes the forms it holds out
    // of the form, the list left empty. Null for any other member.
    BackupListPart (*takePart)(Form& form, std::string_view name);
    // Leaves a list of forms in the file, its elements those of the
    // outline's member given, for the restore to read a part at a time;
    // null for any other member.
    void (*defer)(BackupStreamedLists& lists, Form& form, size_t member);
};

template <typename Form>
class BackupLayout {
public:
    // The seen members of one object are kept in one 64-bit mask.
    static constexpr size_t kMaxMembers = 64;

    BackupLayout(std::initializer_list<BackupMember<Form>> members)
        : m_members(members)
    {
        Q_ASSERT(m_members.size() <= kMaxMembers);
        m_byName.reserve(m_members.size());
        for (size_t index = 0; index < m_members.size(); ++index)
            m_byName.push_back(int(index));
        std::sort(m_byName.begin(), m_byName.end(),
                  [this](int left, int right) { return m_members[left].name < m_members[right].name; });
    }

    // In declaration order.
    const std::vector<BackupMember<Form>>& members() const { return m_members; }
    // Declaration indexes in ascending order of the member names: the order
    // of the written text.
    const std::vector<int>& byName() const { return m_byName; }

    // The declaration index of the member, or -1 for a name the form lacks.
    // `textOrder` is where in byName() the reader of an object expects the
    // next member, which for a file as written is the one that comes, so
    // most names are compared once; a member found moves it past that
    // member, a name the form lacks leaves it.
    int indexInTextOrder(std::string_view name, size_t& textOrder) const
    {
        if (textOrder < m_byName.size() && m_members[size_t(m_byName[textOrder])].name == name)
            return m_byName[textOrder++];
        const auto found = std::lower_bound(m_byName.begin(), m_byName.end(), name,
                                            [this](int index, std::string_view key) { return m_members[index].name < key; });
        if (found == m_byName.end() || m_members[size_t(*found)].name != name)
            return -1;
        textOrder = size_t(found - m_byName.begin()) + 1;
        return *found;
    }

private:
    std::vector<BackupMember<Form>> m_members;
    std::vector<int> m_byName;
};

template <typename T>
concept BackupForm = requires { T::layout(); };

namespace BackupLayoutDetail {

template <typename T>
struct OptionalOf {
    static constexpr bool isOptional = false;
};
template <typename T>
struct OptionalOf<std::optional<T>> {
    static constexpr bool isOptional = true;
};

template <typename T>
struct ListOf {
    static constexpr bool isList = false;
};
template <typename T>
struct ListOf<QList<T>> {
    static constexpr bool isList = true;
};

// The form of a list of forms, or of an optional one; void for any other value.
template <typename T>
struct FormsOf {
    using Form = void;
};
template <typename T>
struct FormsOf<QList<T>> {
    using Form = T;
};
template <typename T>
struct FormsOf<std::optional<QList<T>>> {
    using Form = T;
};

template <typename Pointer>
struct MemberPointer;
template <typename Form, typename T>
struct MemberPointer<T Form::*> {
    using FormType = Form;
    using ValueType = T;
};

}

template <typename T>
bool writeBackupValue(BackupJsonWriter& writer, const T& value);
// `InItsPlace`: the value is where the form keeps it, so a long list may be
// filled by helper threads after the reading moves on; a value read into a
// stand-in (an optional's) is read whole before it moves.
template <typename T, bool InItsPlace = true>
bool readBackupValue(BackupValueReader& reader, T& value);

template <BackupForm Form>
bool writeBackupForm(BackupJsonWriter& writer, const Form& form)
{
    const BackupLayout<Form>& layout = Form::layout();
    writer.beginObject();
    for (const int index : layout.byName()) {
        const BackupMember<Form>& member = layout.members()[size_t(index)];
        if (!member.write(writer, form, member.name))
            return false;
    }
    writer.endObject();
    return true;
}

// The records of a file's arrays, which a streaming writer counts; with
// `lists`, those left there too.
template <BackupForm Form>
qint64 backupRecordCount(const Form& form, const BackupStreamedLists* lists = nullptr)
{
    qint64 count = 0;
    for (const BackupMember<Form>& member : Form::layout().members())
        count += member.records(form, lists);
    return count;
}

template <BackupForm Form>
bool readBackupForm(BackupValueReader& reader, Form& form)
{
    struct Reading {
        Form* form;
        const BackupLayout<Form>* layout;
        quint64 seen;
        size_t textOrder;
    };
    Reading reading{&form, &Form::layout(), 0, 0};
    const bool read = reader.readObject(
        [](BackupValueReader& member, std::string_view key, void* context) {
            Reading& state = *static_cast<Reading*>(context);
            const int index = state.layout->indexInTextOrder(key, state.textOrder);
            if (index < 0)
                return member.skip();
            state.seen |= quint64(1) << index;
            return state.layout->members()[size_t(index)].read(member, *state.form);
        },
        &reading);
    if (!read)
        return false;
    const std::vector<BackupMember<Form>>& members = reading.layout->members();
    for (size_t index = 0; index < members.size(); ++index) {
        if (members[index].required && !(reading.seen & (quint64(1) << index))) {
            reader.fault().set(QCoreApplication::translate("BackupJson", "missing"));
            reader.fault().enterMember(members[index].name);
            return false;
        }
    }
    return true;
}

template <typename T>
bool writeBackupValue(BackupJsonWriter& writer, const T& value)
{
    if constexpr (BackupForm<T>) {
        return writeBackupForm(writer, value);
    } else if constexpr (BackupLayoutDetail::ListOf<T>::isList) {
        writer.beginArray();
        for (qsizetype index = 0; index < value.size(); ++index) {
            if (!writeBackupValue(writer, value[index])) {
                writer.fault().enterElement(index);
                return false;
            }
            if (!writer.endElement())
                return false;
        }
        writer.endArray();
        return true;
    } else {
        return writer.write(value);
    }
}

// A file written a part at a time, in the order of its text, from a store
// too large to hold as forms: `readList(list, drain)` fills each list of
// the file when its turn in the text comes, calling drain() after each part
// it adds, which takes the part's forms out of the list for the queue to
// write while the next part is read, and fails once the writing failed;
// `completeMetadata` fills the metadata just before it is written. Every
// use of the writer runs on the queue, in the order of the text. False
// when the reading or the writing failed.
template <BackupForm File, typename ReadList, typename CompleteMetadata>
bool writeBackupFileInParts(BackupJsonWriter& writer, BackupWriteQueue& queue, File& file, const ReadList& readList,
                            const CompleteMetadata& completeMetadata)
{
    const BackupLayout<File>& layout = File::layout();
    queue.post([&writer] {
        writer.beginObject();
        return true;
    });
    for (const int index : layout.byName()) {
        const BackupMember<File>& member = layout.members()[size_t(index)];
        if (!member.takePart) {
            completeMetadata();
            queue.post([&writer, &file, &member] { return member.write(writer, file, member.name); });
            continue;
        }
        queue.post([&writer, &member] {
            writer.key(member.name);
            writer.beginArray();
            return true;
        });
        qsizetype taken = 0;
        const bool read = readList(member.address(file), [&] {
            BackupListPart part = member.takePart(file, member.name);
            queue.post([&writer, write = std::move(part.write), first = taken] { return write(writer, first); });
            taken += part.count;
            return !queue.failed();
        });
        if (!read)
            return false;
        queue.post([&writer] {
            writer.endArray();
            return true;
        });
    }
    queue.post([&writer] {
        writer.endObject();
        return true;
    });
    return queue.finish();
}

template <typename T, bool InItsPlace>
bool readBackupValue(BackupValueReader& reader, T& value)
{
    if constexpr (BackupLayoutDetail::OptionalOf<T>::isOptional) {
        if (reader.takeNull()) {
            value.reset();
            return true;
        }
        typename T::value_type present{};
        if (!readBackupValue<typename T::value_type, false>(reader, present))
            return false;
        value = std::move(present);
        return true;
    } else {
        if (reader.takeNull())
            return reader.failNull();
        if constexpr (BackupForm<T>) {
            return readBackupForm(reader, value);
        } else if constexpr (BackupLayoutDetail::ListOf<T>::isList) {
            if constexpr (InItsPlace && BackupForm<typename T::value_type>) {
                if (reader.readsInParts())
                    return reader.readObjectsInParts(
                        [](void* list, qsizetype count) -> void* {
                            T& forms = *static_cast<T*>(list);
                            forms.clear();
                            forms.resize(count);
                            return forms.data();
                        },
                        [](BackupValueReader& element, void* forms, qsizetype index) {
                            return readBackupValue(element, static_cast<typename T::value_type*>(forms)[index]);
                        },
                        &value);
            }
            value.clear();
            return reader.readArray(
                [](BackupValueReader& element, void* context) {
                    T& list = *static_cast<T*>(context);
                    list.emplaceBack();
                    return readBackupValue(element, list.back());
                },
                &value);
        } else {
            return reader.read(value);
        }
    }
}

// How a list of forms, or an optional one, is taken out a part at a time.
template <typename Form, typename Value, auto Field>
auto backupListPartTaker() -> BackupListPart (*)(Form&, std::string_view)
{
    using Listed = typename BackupLayoutDetail::FormsOf<Value>::Form;
    if constexpr (std::is_void_v<Listed>) {
        return nullptr;
    } else {
        return [](Form& form, std::string_view key) -> BackupListPart {
            Value& value = form.*Field;
            QList<Listed>* list = nullptr;
            if constexpr (BackupLayoutDetail::OptionalOf<Value>::isOptional)
                list = value ? &*value : &value.emplace();
            else
                list = &value;
            QList<Listed> forms = std::exchange(*list, {});
            const qsizetype count = forms.size();
            return {count, [forms = std::move(forms), key](BackupJsonWriter& writer, qsizetype first) {
                        for (qsizetype index = 0; index < forms.size(); ++index) {
                            if (!writeBackupValue(writer, forms[index])) {
                                writer.fault().enterElement(first + index);
                                writer.fault().enterMember(key);
                                return false;
                            }
                            if (!writer.endElement())
                                return false;
                        }
                        return true;
                    }};
        };
    }
}

// The forms of one part of a list left in the file (BackupStreamedLists).
template <BackupForm Form>
bool readBackupBatch(BackupJsonDocument::PartReader& reader, const BackupTextSource& source,
                     const BackupOutline::Part& part, BackupFault& fault, void*& batch)
{
    auto forms = std::make_unique<QList<Form>>(part.count);
    struct Filling {
        Form* forms;
        qsizetype first;
    };
    Filling filling{forms->data(), part.firstIndex};
    const bool read = BackupJsonDocument::readPart(
        reader, source, part, fault,
        [](BackupValueReader& element, void* context, qsizetype index) {
            const Filling& at = *static_cast<const Filling*>(context);
            return readBackupValue(element, at.forms[index - at.first]);
        },
        &filling);
    if (read)
        batch = forms.release();
    return read;
}

template <typename Form>
void dropBackupBatch(void* batch)
{
    delete static_cast<QList<Form>*>(batch);
}

// How a member that is a list of forms, or an optional one, is left in the
// file; no other member is.
template <typename Form, typename Value, auto Field>
auto backupListDeferral() -> void (*)(BackupStreamedLists&, Form&, size_t)
{
    using Listed = typename BackupLayoutDetail::FormsOf<Value>::Form;
    if constexpr (std::is_void_v<Listed>) {
        return nullptr;
    } else if constexpr (!BackupForm<Listed>) {
        return nullptr;
    } else {
        return [](BackupStreamedLists& lists, Form& form, size_t member) {
            Value& value = form.*Field;
            QList<Listed>* list = nullptr;
            if constexpr (BackupLayoutDetail::OptionalOf<Value>::isOptional)
                list = &value.emplace();
            else
                list = &value;
            list->clear();
            lists.defer(list, member, &readBackupBatch<Listed>, &dropBackupBatch<Listed>);
        };
    }
}

// One member of a form's layout, from the struct member that holds it.
template <auto Field>
BackupMember<typename BackupLayoutDetail::MemberPointer<decltype(Field)>::FormType> backupMember(std::string_view name)
{
    using Form = typename BackupLayoutDetail::MemberPointer<decltype(Field)>::FormType;
    using Value = typename BackupLayoutDetail::MemberPointer<decltype(Field)>::ValueType;
    constexpr bool isOptional = BackupLayoutDetail::OptionalOf<Value>::isOptional;
    return {
        name,
        !isOptional,
        [](BackupJsonWriter& writer, const Form& form, std::string_view key) {
            const Value& value = form.*Field;
            bool written = true;
            if constexpr (isOptional) {
                if (!value)
                    return true;
                writer.key(key);
                written = writeBackupValue(writer, *value);
            } else {
                writer.key(key);
                written = writeBackupValue(writer, value);
            }
            if (!written)
                writer.fault().enterMember(key);
            return written;
        },
        [](BackupValueReader& reader, Form& form) { return readBackupValue(reader, form.*Field); },
        [](const Form& form, const BackupStreamedLists* lists) -> qsizetype {
            const Value& value = form.*Field;
            if constexpr (isOptional) {
                if constexpr (BackupLayoutDetail::ListOf<typename Value::value_type>::isList)
                    return value ? BackupStreamedLists::countOf(lists, *value) : 0;
                else
                    return 0;
            } else if constexpr (BackupLayoutDetail::ListOf<Value>::isList) {
                return BackupStreamedLists::countOf(lists, value);
            } else {
                return 0;
            }
        },
        [](const Form& form) -> const void* { return &(form.*Field); },
        backupListPartTaker<Form, Value, Field>(),
        backupListDeferral<Form, Value, Field>(),
    };
}
