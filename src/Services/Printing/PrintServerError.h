#pragma once

#include "Services/Printing/PrintServerReplies.h"

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// Why a request to a print server failed. The first four are the client's
// own cases; Transport, Decoding and Encoding pass on what the network, the
// JSON writer or the reply reader said, in their own words; TimedOut is a
// request that saw no progress within its time-out; ReplyLost a print job
// whose connection closed after it went out, which the server may have
// printed.
class PrintServerError {
public:
    enum class Kind {
        SizeMismatch,
        ServerNotFound,
        BadResponse,
        ConnectionFailed,
        Transport,
        Decoding,
        Encoding,
        TimedOut,
        ReplyLost
    };

    static PrintServerError sizeMismatch(SizeMismatchError mismatch);
    static PrintServerError of(Kind kind, QString detail = {});

    Kind kind() const { return m_kind; }
    // The server's message for a size mismatch; the fixed texts otherwise.
    QString description() const;
    const std::optional<SizeMismatchError>& mismatch() const { return m_mismatch; }

private:
    PrintServerError(Kind kind, QString detail, std::optional<SizeMismatchError> mismatch)
        : m_kind(kind), m_detail(std::move(detail)), m_mismatch(std::move(mismatch))
    {
    }

    Kind m_kind;
    QString m_detail;
    std::optional<SizeMismatchError> m_mismatch;
};

// A reply of type T or the reason there is none.
template <typename T>
class [[nodiscard]] PrintServerResult {
public:
    // No reply yet: reads as a failure until a request fills it in.
    PrintServerResult() : m_state(PrintServerError::of(PrintServerError::Kind::BadResponse)) {}
    PrintServerResult(T value) : m_state(std::move(value)) {}
    PrintServerResult(PrintServerError error) : m_state(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return std::get<T>(m_state); }
    const PrintServerError& error() const { return std::get<PrintServerError>(m_state); }

private:
    std::variant<T, PrintServerError> m_state;
};
