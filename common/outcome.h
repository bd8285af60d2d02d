#pragma once

// What a computation answers: its result, or the reason it refused, in the words the user is
// shown. The window decides how to show either. Plain C++, no Qt.

#include "language.h"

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
inline constexpr const char* errorTitle = SAY_LATER("form", "greska");
inline constexpr const char* numberTooLarge = SAY_LATER("form", "Uneseni broj je prevelik.");
} // namespace texts

// A refusal in the current language, as it is shown: a program defines its refusals in its own
// words (marked in its context) and shows them through this; the shared texts above are the
// runtime's own and are said in its context, "form".
inline Refusal said(const char* context, const Refusal& refusal)
{
    const auto say = [context](const std::string& text) {
        const bool shared = text == texts::errorTitle || text == texts::numberTooLarge;
        return language::say(shared ? "form" : context, text.c_str());
    };
    return {say(refusal.message), say(refusal.title)};
}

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
