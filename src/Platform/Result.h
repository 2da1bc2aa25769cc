#pragma once

#include <QString>

#include <utility>
#include <variant>

// A failure a caller can show: the message is readable as it stands.
struct Error {
    QString message;
    // The underlying library's result code where one applies (SQLite's
    // extended codes for the store), so callers can tell failures apart.
    int code = 0;
};

// The outcome of a fallible call: a value, or an error saying why not.
template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Error error) : m_state(std::move(error)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<T>(m_state); }
    T& value() & { return std::get<T>(m_state); }
    // By value, so `for (x : fetch().value())` never iterates a destroyed result.
    T value() && { return std::get<T>(std::move(m_state)); }
    const Error& error() const { return std::get<Error>(m_state); }
    // For readers that show nothing rather than an error when a fetch fails.
    T valueOr(T fallback) && { return ok() ? std::get<T>(std::move(m_state)) : std::move(fallback); }

private:
    std::variant<T, Error> m_state;
};

template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)), m_failed(true) {}

    static Result success() { return {}; }

    bool ok() const { return !m_failed; }
    explicit operator bool() const { return ok(); }
    const Error& error() const { return m_error; }

private:
    Error m_error;
    bool m_failed = false;
};
