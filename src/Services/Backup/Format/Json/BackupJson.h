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
// gives its own error. With a feed, the form is a file still being read,
// each member written as the feed lets it.
template <BackupForm Form>
Result<void> encodeTo(const Form& form, QIODevice& device, std::function<void(qint64 records)> recordsWritten = {},
                      BackupFormFeed* feed = nullptr)
{
    BackupJsonWriter writer;
    writer.streamTo(device, std::move(recordsWritten));
    const bool encoded = feed ? writeFedBackupFile(writer, *feed, form) : writeBackupForm(writer, form);
    const bool written = encoded && writer.finishStream();
    if (!writer.deviceError().isEmpty())
        return Error{writer.deviceError()};
    if (!written)
        return Error{QCoreApplication::translate("BackupJson", "The backup cannot be written: %1").arg(writer.fault().message())};
    return {};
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

// The same, handing the form over as soon as the document's own reader is
// through with a long text read where it lies: the forms of its arrays may
// then still be being read, each list's until `inFlight` says it is whole.
// When a part fails later, read the text again with decodeInOrder for the
// fault. `inFlight` stays empty when everything is read on return.
template <BackupForm Form>
Result<Form> decodeAhead(QByteArrayView text, qsizetype readableAfterText,
                         std::unique_ptr<BackupPartsInFlight>& inFlight)
{
    if (text.size() >= BackupJsonDocument::kInPartsFrom) {
        Form form{};
        BackupFault ignored;
        if (BackupJsonDocument::read(
                text, readableAfterText, ignored,
                [](BackupValueReader& root, void* context) { return readBackupValue(root, *static_cast<Form*>(context)); },
                &form, BackupJsonDocument::kPartBytes, &inFlight))
            return form;
    }
    return decode<Form>(text, readableAfterText, 0);
}

template <BackupForm Form>
Result<Form> decodeInOrder(QByteArrayView text, qsizetype readableAfterText)
{
    return decode<Form>(text, readableAfterText, 0);
}

template <BackupForm Form>
Result<Form> decode(const QByteArray& text)
{
    return decode<Form>(QByteArrayView(text), text.capacity() - text.size());
}

}
