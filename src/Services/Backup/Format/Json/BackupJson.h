#pragma once

#include "Platform/Result.h"
#include "Services/Backup/Format/BackupError.h"
#include "Services/Backup/Format/Json/BackupLayout.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>

#include <functional>
#include <memory>

// The one way a backup form becomes text and text becomes a form.
namespace BackupJson {

// What a streamed writing ends with: the device's refusal first, then a
// value the file cannot hold, then the reading's own failure.
inline Result<void> finishEncoding(BackupJsonWriter& writer, bool encoded, const Result<void>& read)
{
    const bool written = encoded && writer.finishStream();
    if (!writer.deviceError().isEmpty())
        return Error{writer.deviceError()};
    if (!read && writer.fault().what().isEmpty())
        return read.error();
    if (!written)
        return Error{QCoreApplication::translate("BackupJson", "The backup cannot be written: %1").arg(writer.fault().message())};
    return {};
}

// Fails only for a value the file cannot hold (a time outside the years 1
// to 9999), naming where it lies.
template <BackupForm Form>
Result<QByteArray> encode(const Form& form)
{
    BackupJsonWriter writer;
    if (!writeBackupForm(writer, form))
        return Error{QCoreApplication::translate("BackupJson", "The backup cannot be written: %1").arg(writer.fault().message())};
    return writer.takeText();
}

// The same text written into `device` as it grows, through two reused
// buffers, so it is never held whole. `recordsWritten` hears how many
// records of the file's arrays are written. A device that refuses text
// gives its own error.
template <BackupForm Form>
Result<void> encodeTo(const Form& form, QIODevice& device, std::function<void(qint64 records)> recordsWritten = {})
{
    BackupJsonWriter writer;
    writer.streamTo(device, std::move(recordsWritten));
    const bool encoded = writeBackupForm(writer, form);
    return finishEncoding(writer, encoded, {});
}

// The same text for a file whose lists are read as the text reaches them,
// a part at a time, and let go of once written (writeBackupFileInParts):
// `file` holds no more than one part of one list at any time, and a few
// parts wait for the writer's thread. A failed reading gives its own error.
template <BackupForm File, typename ReadList, typename CompleteMetadata>
Result<void> encodeInPartsTo(File& file, QIODevice& device, const ReadList& readList,
                             const CompleteMetadata& completeMetadata)
{
    BackupJsonWriter writer;
    writer.streamTo(device, {});
    Result<void> read;
    bool encoded = false;
    {
        // Dropped before the writer is used here again: it waits for its jobs.
        BackupWriteQueue queue;
        encoded = writeBackupFileInParts(
            writer, queue, file,
            [&](const void* list, const std::function<bool()>& drain) {
                read = readList(list, drain);
                return read.ok();
            },
            completeMetadata);
    }
    return finishEncoding(writer, encoded, read);
}

// `readableAfterText` counts the bytes that may be read past the end of
// `text` (a mapped file's rest of its page); the text is copied when fewer
// than BackupJsonDocument::kReadPadding follow. Every failure is
// BackupError::invalidFile naming the member and the fault.
//
// A long text has its long arrays read in parts on several threads
// (`partBytes`, see BackupJsonDocument::read); when that fails, the text is
// read again in order, so the fault named is the first in the file.
template <BackupForm Form>
Result<Form> decode(QByteArrayView text, qsizetype readableAfterText, qsizetype partBytes)
{
    const auto readForm = [](BackupValueReader& root, void* context) {
        return readBackupValue(root, *static_cast<Form*>(context));
    };
    if (partBytes > 0) {
        Form form{};
        BackupFault ignored;
        if (BackupJsonDocument::read(text, readableAfterText, ignored, readForm, &form, partBytes))
            return form;
    }
    Form form{};
    BackupFault fault;
    if (!BackupJsonDocument::read(text, readableAfterText, fault, readForm, &form))
        return BackupError::invalidFile(fault.message());
    return form;
}

template <BackupForm Form>
Result<Form> decode(QByteArrayView text, qsizetype readableAfterText)
{
    return decode<Form>(text, readableAfterText,
                        text.size() >= BackupJsonDocument::kInPartsFrom ? BackupJsonDocument::kPartBytes : 0);
}

template <BackupForm Form>
Result<Form> decodeInOrder(QByteArrayView text, qsizetype readableAfterText)
{
    return decode<Form>(text, readableAfterText, 0);
}

// How the lists of an outlined text are read: left in the file for a
// restore to read as it reaches them, or read here in the order of the
// text, part by part, their forms dropped, which names the text's first
// fault while holding no more than a part of it.
enum class OutlinedLists { Left, CheckedInOrder };

// Reads the file `form` of an outlined text in place, where the lists left
// in the file are known by their address: each member's value as a
// document of its own, a list of forms as `lists` says. Fails as decode()
// does; with the lists left, the fault named may not be the text's first
// (read it again with CheckedInOrder for that).
template <BackupForm Form>
Result<void> decodeOutlined(const BackupTextSource& source, const BackupOutline& outline, BackupStreamedLists& lists,
                            OutlinedLists reading, Form& form)
{
    const bool inOrder = reading == OutlinedLists::CheckedInOrder;
    const std::optional<BackupOutline::Fault>& outlineFault = outline.fault();
    BackupFault fault;
    const auto failed = [&fault]() -> Result<void> { return BackupError::invalidFile(fault.message()); };
    if (outlineFault && (outlineFault->wholeFile || !inOrder)) {
        BackupJsonDocument::nameOutlineFault(outline, fault);
        return failed();
    }
    // A member's lists read in order: each part as it comes, the forms dropped.
    const auto checkList = [&](const auto& registerList) {
        BackupStreamedLists one(source, outline);
        registerList(one);
        if (one.finish())
            return true;
        fault = one.fault().value_or(fault);
        return false;
    };
    const BackupLayout<Form>& layout = Form::layout();
    BackupJsonDocument::PartReader reader;
    quint64 seen = 0;
    size_t textOrder = 0;
    for (size_t at = 0; at < outline.members().size(); ++at) {
        const BackupOutline::Member& member = outline.members()[at];
        const std::string_view key(member.key.constData(), size_t(member.key.size()));
        // A value the outline stopped in is read only as far as its elements are whole.
        const bool cutShort = outlineFault && outlineFault->member == at;
        if (cutShort && !member.isArray)
            break;
        const int index = layout.indexInTextOrder(key, textOrder);
        const BackupMember<Form>* declared = index < 0 ? nullptr : &layout.members()[size_t(index)];
        bool read = true;
        if (declared && declared->defer && member.isArray) {
            if (inOrder)
                read = checkList([&](BackupStreamedLists& one) { declared->defer(one, form, at); });
            else
                declared->defer(lists, form, at);
        } else if (member.isArray && !declared) {
            if (inOrder)
                read = checkList([at](BackupStreamedLists& one) { one.check(at); });
            else
                lists.check(at);
        } else if (!cutShort) {
            struct Reading {
                const BackupMember<Form>* declared;
                Form* form;
            };
            Reading reading{declared, &form};
            read = BackupJsonDocument::readMemberValue(
                reader, source, member.value, fault,
                [](BackupValueReader& value, void* context) {
                    const Reading& state = *static_cast<const Reading*>(context);
                    return state.declared ? state.declared->read(value, *state.form) : value.skip();
                },
                &reading);
        }
        if (!read) {
            fault.enterMember(key);
            return failed();
        }
        if (index >= 0)
            seen |= quint64(1) << index;
        if (cutShort)
            break;
    }
    // A text that goes on after the file is found extra once the file is read.
    if (outlineFault && outlineFault->kind != BackupOutline::FaultKind::TrailingText) {
        BackupJsonDocument::nameOutlineFault(outline, fault);
        return failed();
    }
    const std::vector<BackupMember<Form>>& members = layout.members();
    for (size_t index = 0; index < members.size(); ++index) {
        if (members[index].required && !(seen & (quint64(1) << index))) {
            fault.set(QCoreApplication::translate("BackupJson", "missing"));
            fault.enterMember(members[index].name);
            return failed();
        }
    }
    if (outlineFault) {
        BackupJsonDocument::nameOutlineFault(outline, fault);
        return failed();
    }
    return {};
}

template <BackupForm Form>
Result<Form> decode(const QByteArray& text)
{
    return decode<Form>(QByteArrayView(text), text.capacity() - text.size());
}

}
