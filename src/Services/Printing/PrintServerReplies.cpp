#include "Services/Printing/PrintServerReplies.h"

using PrintServerWire::Json;
using PrintServerWire::Reader;

std::optional<PrintServerHealth> PrintServerHealth::decode(const Json& object)
{
    Reader reader(object);
    PrintServerHealth health{reader.text("status"),       reader.text("hostname"),   reader.integer("printers"),
                             reader.optionalText("wifi"), reader.optionalText("ip"), reader.text("version")};
    return reader.ok() ? std::optional(health) : std::nullopt;
}

std::optional<PrintersListResponse> PrintersListResponse::decode(const Json& object)
{
    Reader reader(object);
    PrintersListResponse response;
    if (const Json* printers = reader.array("printers")) {
        for (const Json& element : *printers) {
            std::optional<PrintServerPrinter> printer = PrintServerPrinter::decode(element);
            if (!printer)
                return std::nullopt;
            response.printers.append(std::move(*printer));
        }
    }
    response.sizeCheckGlobal = reader.flag("sizeCheckGlobal");
    return reader.ok() ? std::optional(response) : std::nullopt;
}

std::optional<PrintJobResponse> PrintJobResponse::decode(const Json& object)
{
    Reader reader(object);
    PrintJobResponse response{reader.text("jobId"), reader.text("status")};
    return reader.ok() ? std::optional(response) : std::nullopt;
}

std::optional<PrintBatchResponse> PrintBatchResponse::decode(const Json& object)
{
    Reader reader(object);
    PrintBatchResponse response{reader.textList("jobIds"), reader.integer("count"), reader.text("status")};
    return reader.ok() ? std::optional(response) : std::nullopt;
}

std::optional<SizeMismatchError> SizeMismatchError::decode(const Json& object)
{
    Reader reader(object);
    SizeMismatchError mismatch{reader.text("error"), reader.text("message"), {}, {}, std::nullopt};
    if (const Json* job = reader.object("jobSize", true)) {
        Reader size(*job);
        mismatch.jobSize = {size.number("widthPoints"), size.number("heightPoints")};
        if (!size.ok())
            reader.fail("jobSize");
    }
    if (const Json* loaded = reader.object("printerSize", true)) {
        Reader size(*loaded);
        mismatch.printerSize = {size.number("widthPoints"), size.number("heightPoints"), size.optionalText("labelName")};
        if (!size.ok())
            reader.fail("printerSize");
    }
    if (const Json* suggested = reader.object("suggestion", false)) {
        Reader printer(*suggested);
        mismatch.suggestion = SuggestedPrinter{printer.text("name"), printer.optionalText("labelName"),
                                               printer.number("labelWidth"), printer.number("labelHeight")};
        if (!printer.ok())
            reader.fail("suggestion");
    }
    return reader.ok() ? std::optional(mismatch) : std::nullopt;
}
