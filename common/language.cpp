/*
 * Holds the current language and the installed translation as process-wide state, maps languages
 * to and from their codes, and picks one from a colon-separated desktop list. say reads whatever
 * installTranslation last stored, so an empty translation passes each source text through. filled
 * fills numbered placeholders in translated patterns.
 */
#include "language.h"

#include <vector>

namespace language {
namespace {

Language current_ = Language::bs;

Translation& translation()
{
    // A function-local static, so it exists before its first caller, whatever the order of static
    // initialisation.
    static Translation installed;
    return installed;
}

} // namespace

const char* code(Language language)
{
    switch (language) {
    case Language::hr:
        return "hr";
    case Language::sr:
        return "sr";
    case Language::en:
        return "en";
    case Language::bs:
        break;
    }
    // Language::bs ends here, as does any value outside the enum.
    return "bs";
}

std::optional<Language> fromCode(std::string_view code)
{
    for (Language language : all)
        if (code == language::code(language))
            return language;
    return std::nullopt;
}

std::optional<Language> firstKnown(std::string_view languageList)
{
    while (!languageList.empty()) {
        // With no colon left, end is npos: substr takes the whole rest, and the check below stops
        // the loop after this entry. For "sr:en_GB", "sr" matches on the first pass.
        const std::size_t end = languageList.find(':');
        std::string_view entry = languageList.substr(0, end);
        // "sr_RS.UTF-8@latin": the language is what comes before the territory, codeset and variant.
        entry = entry.substr(0, entry.find_first_of("_.@"));
        if (const auto language = fromCode(entry))
            return language;
        if (end == std::string_view::npos)
            break;
        languageList.remove_prefix(end + 1);
    }
    return std::nullopt;
}

Language current() { return current_; }

void setCurrent(Language language) { current_ = language; }

std::string say(const char* context, const char* source)
{
    const Translation& installed = translation();
    return installed ? installed(context, source) : std::string(source);
}

void installTranslation(Translation installed) { translation() = std::move(installed); }

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    const std::vector<std::string_view> given(arguments);
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Example: "%2 of %1" with {"a","b"} gives "b of a". A "%0", a trailing %, or "%3" with
        // only two arguments copies the % unchanged, and the next character is handled on its own
        // turn.
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t n = std::size_t(pattern[i + 1] - '1');
            if (n < given.size()) {
                text += given[n];
                ++i;
                continue;
            }
        }
        text += c;
    }
    return text;
}

char decimalSeparator() { return current_ == Language::en ? '.' : ','; }

} // namespace language
