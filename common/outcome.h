#pragma once

// What a computation answers: its result, or the reason it refused, in the words the user is
// shown. The window decides how to show either. Plain C++, no Qt.

#include <string>
#include <utility>
#include <variant>

namespace form {

// A refusal as the user reads it: a message box's text and title, in UTF-8.
struct Refusal {
    std::string message;
    std::string title;
    friend bool operator==(const Refusal&, const Refusal&) = default;
};

// Texts more than one program shows, defined once.
namespace texts {
inline constexpr const char* errorTitle = "greska";
inline constexpr const char* numberTooLarge = "Uneseni broj je prevelik.";
} // namespace texts

template <class T> class Outcome {
public:
    Outcome(T result)
        : state_(std::move(result))
    {
    }
    Outcome(Refusal refusal)
        : state_(std::move(refusal))
    {
    }

    bool refused() const { return std::holds_alternative<Refusal>(state_); }
    explicit operator bool() const { return !refused(); }
    const T& operator*() const { return std::get<T>(state_); }
    const T* operator->() const { return &std::get<T>(state_); }
    const Refusal& refusal() const { return std::get<Refusal>(state_); }

private:
    std::variant<T, Refusal> state_;
};

} // namespace form
