#pragma once

#include <concepts>
#include <utility>
#include <variant>

// A value of type T, or the error of type E saying why there is none, for
// errors richer than Result's (a choice among several error types).
template <typename T, typename E>
class [[nodiscard]] Outcome {
public:
    // No value yet: the error's own default, for callers that must make one
    // before the outcome is known (QCoro::waitFor).
    Outcome()
        requires std::default_initializable<E>
        : m_state(std::in_place_index<1>)
    {
    }
    Outcome(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    // Anything that makes an E: one of the error types it chooses among.
    template <typename A>
        requires(!std::same_as<std::remove_cvref_t<A>, T> && std::constructible_from<E, A>)
    Outcome(A&& error) : m_state(std::in_place_index<1>, E(std::forward<A>(error)))
    {
    }

    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& value() const& { return std::get<0>(m_state); }
    T value() && { return std::get<0>(std::move(m_state)); }
    const E& error() const { return std::get<1>(m_state); }

private:
    std::variant<T, E> m_state;
};
