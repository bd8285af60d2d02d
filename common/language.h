#pragma once

// The language the suite speaks, for the Qt-free computations: the texts they compose pass
// through the translation the windows' program installs, and the practice writes and reads
// decimals as the language does. Without an installed translation every text stays Bosnian,
// the language the texts are written in (as in the WebAssembly build and the fuzz targets).

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace language {

// The suite's languages, the source language first.
enum class Language { bs, hr, sr, en };
inline constexpr Language all[] = {Language::bs, Language::hr, Language::sr, Language::en};

const char* code(Language language); // "bs", "hr", "sr", "en"
std::optional<Language> fromCode(std::string_view code);
// The first of the suite's languages in a desktop language list ("hr_HR.UTF-8", "sr:en_GB",
// "en_US.UTF-8"); none when it names none of them.
std::optional<Language> firstKnown(std::string_view languageList);

Language current();
void setCurrent(Language language);

// Marks a text for translation where it is defined (a table of names) and leaves it as it is;
// `say` translates it where it is used, with the same context.
#define SAY_LATER(context, text) text

// A text in the current language: the installed translation of `source` in `context`, or the
// source itself.
std::string say(const char* context, const char* source);
using Translation = std::function<std::string(const char* context, const char* source)>;
void installTranslation(Translation translation); // an empty one stops translating

// A pattern's %1 to %9 replaced by the arguments, so that a translation may order them as its
// language does. A % before anything else stays as it is.
std::string filled(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// The decimal separator of the current language's numbers in the practice: ',' or '.'.
char decimalSeparator();

} // namespace language
