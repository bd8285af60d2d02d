#include "answers.h"

#include "conversion.h"
#include "language.h"
#include "value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

namespace vjezbe {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool sameLetters(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

struct Prefix {
    std::string_view text;
    int exponent;
    bool word; // words are read in any case; a lone letter as written, since m is milli and M mega
};

struct Units {
    std::vector<Prefix> prefixes;
    std::vector<std::string_view> names; // read in any case
    const char* noNumber;                // translated where it is said
    const char* wrongUnit;
};

const Units& unitsOf(Quantity quantity)
{
    // Ω is written as the Greek capital omega or as the ohm sign; K is taken for k. The units'
    // words and letters of every language of the suite are read in all of them, the Cyrillic
    // ones (к, М, м, А, В) too: a unit is never ambiguous, and a pupil may write either script.
    static const Units resistance{
        {{"k", 3, false},
         {"K", 3, false},
         {"M", 6, false},
         {"\u043A", 3, false},
         {"\u041A", 3, false},
         {"\u041C", 6, false},
         {"kilo", 3, true},
         {"mega", 6, true},
         {"кило", 3, true},
         {"мега", 6, true}},
        {"\u03A9", "\u2126", "om", "oma", "omi", "ohm", "ohma", "ohmi", "ohms", "ом", "ома", "оми"},
        SAY_LATER("Vjezbe", "Upišite broj, npr. 4700 ili 4,7k."),
        SAY_LATER("Vjezbe", "Iza broja smije stajati samo jedinica otpora: Ω, kΩ ili MΩ."),
    };
    static const Units current{
        {{"m", -3, false}, {"\u043C", -3, false}, {"mili", -3, true}, {"milli", -3, true}, {"мили", -3, true}},
        {"A", "amper", "ampera", "amperi", "ampere", "amperes", "amp", "amps", "\u0410", "ампер", "ампера", "ампери"},
        SAY_LATER("Vjezbe", "Upišite broj, npr. 0,25 ili 250 mA."),
        SAY_LATER("Vjezbe", "Iza broja smije stajati samo jedinica struje: A ili mA."),
    };
    static const Units voltage{{},
                               {"V", "volt", "volta", "volti", "volts", "\u0412", "волт", "волта", "волти"},
                               SAY_LATER("Vjezbe", "Upišite broj, npr. 12."),
                               SAY_LATER("Vjezbe", "Iza broja smije stajati samo jedinica napona: V.")};
    switch (quantity) {
    case Quantity::Resistance:
        return resistance;
    case Quantity::Current:
        return current;
    case Quantity::Voltage:
        return voltage;
    }
    return resistance;
}

bool startsWithPrefix(std::string_view text, const Prefix& prefix)
{
    return text.size() >= prefix.text.size() &&
           (prefix.word ? sameLetters(text.substr(0, prefix.text.size()), prefix.text) : text.starts_with(prefix.text));
}

bool isUnitName(std::string_view text, const Units& units)
{
    return std::any_of(units.names.begin(), units.names.end(),
                       [&](std::string_view name) { return sameLetters(text, name); });
}

// The power of ten that what follows the number adds: a prefix, a unit, or both ("k", "kΩ",
// "kiloom", "Ω"). None when it is neither.
std::optional<int> suffixExponent(std::string_view suffix, const Units& units)
{
    if (isUnitName(suffix, units))
        return 0;
    for (const Prefix& prefix : units.prefixes)
        if (startsWithPrefix(suffix, prefix)) {
            const std::string_view rest = suffix.substr(prefix.text.size());
            if (rest.empty() || isUnitName(rest, units))
                return prefix.exponent;
        }
    return std::nullopt;
}

// A no-break space, as UTF-8.
constexpr const char* noBreakSpace = "\u00A0";

// A no-break space (as shown between a number and its unit, and so copied) read as a blank.
std::string withPlainBlanks(std::string_view text)
{
    std::string plain(text);
    for (std::size_t at = plain.find(noBreakSpace); at != std::string::npos; at = plain.find(noBreakSpace, at))
        plain.replace(at, std::string_view(noBreakSpace).size(), " ");
    return std::string(trimmed(plain));
}

std::size_t digitsFrom(std::string_view text, std::size_t at)
{
    std::size_t end = at;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    return end - at;
}

// Thousands as pupils group them, "15 000" or "1 500 000,5": one to three digits (not led by a
// zero), then groups of exactly three after a blank. The blanks go; any other text is left as it is.
std::string withoutDigitGroups(const std::string& text)
{
    const std::size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    const std::size_t lead = digitsFrom(text, start);
    if (lead < 1 || lead > 3 || text[start] == '0')
        return text;
    std::string joined = text.substr(0, start + lead);
    std::size_t at = start + lead;
    while (at < text.size() && text[at] == ' ' && digitsFrom(text, at + 1) == 3) {
        joined += text.substr(at + 1, 3);
        at += 4;
    }
    return at == start + lead ? text : joined + text.substr(at);
}

// The sign that groups thousands where the language's decimal sign does not: a point in
// Bosnian, Croatian and Serbian, a comma in English.
char thousandsSign() { return language::decimalSeparator() == ',' ? '.' : ','; }

// The digits of a number grouped by the other sign than the language's decimal one, "15.000" or
// "1.500.000" (in English "1,500"), with nothing after the last group that would make it a
// decimal: it reads as thousands and as a decimal alike ("0.625" does not: no number of
// thousands begins with a zero).
std::optional<std::string> groupedThousands(std::string_view text)
{
    const std::size_t start = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    const std::size_t lead = digitsFrom(text, start);
    if (lead < 1 || lead > 3 || text[start] == '0')
        return std::nullopt;
    std::string digits(text.substr(start, lead));
    std::size_t at = start + lead;
    while (at < text.size() && text[at] == thousandsSign() && digitsFrom(text, at + 1) == 3) {
        digits += text.substr(at + 1, 3);
        at += 4;
    }
    const bool decimalFollows = at < text.size() && std::string_view(",.eE").find(text[at]) != std::string_view::npos;
    if (at == start + lead || decimalFollows)
        return std::nullopt;
    return digits;
}

// The suite's own refusal of a number too large, translated as the practice's hint.
constexpr const char* numberTooLarge = SAY_LATER("Vjezbe", "Uneseni broj je prevelik.");
static_assert(std::string_view(numberTooLarge) == form::texts::numberTooLarge);

// Why a number that the reader took cannot be held exactly.
std::string outOfReach(const std::string& number, int exponent)
{
    double size = 0;
    try {
        size = std::abs(form::readNumber(number)) * std::pow(10.0, exponent);
    } catch (const form::Error&) {
        return language::say("Vjezbe", numberTooLarge);
    }
    if (size >= 1e15)
        return language::say("Vjezbe", numberTooLarge);
    if (size >= 1e-9)
        return language::say("Vjezbe", "Broj ima previše cifara.");
    return language::say("Vjezbe", "Broj je premali.");
}

form::Refusal hint(std::string text) { return form::Refusal{std::move(text), ""}; }

} // namespace

std::string_view trimmed(std::string_view typed)
{
    while (!typed.empty() && isBlank(typed.front()))
        typed.remove_prefix(1);
    while (!typed.empty() && isBlank(typed.back()))
        typed.remove_suffix(1);
    return typed;
}

Fraction inUnit(const Fraction& value, const Unit& unit) { return value * powerOfTen(-unit.exponent); }
Fraction fromUnit(const Fraction& number, const Unit& unit) { return number * powerOfTen(unit.exponent); }

const Unit& resistanceUnit(const Fraction& ohms)
{
    if (ohms >= 1000000)
        return megaohm;
    if (ohms >= 1000)
        return kiloohm;
    return ohm;
}

std::string quantityText(const Fraction& value, const Unit& unit, int decimals)
{
    const Fraction number = inUnit(value, unit);
    return (decimals == exactly ? decimalText(number) : fixedText(number, decimals)) + noBreakSpace + unit.symbol;
}

std::string resistanceText(const Fraction& ohms) { return quantityText(ohms, resistanceUnit(ohms)); }

form::Outcome<TypedValue> readValue(std::string_view typed, const Unit& unit)
{
    const Units& units = unitsOf(unit.quantity);
    const std::string text = withoutDigitGroups(withPlainBlanks(trimmed(typed)));
    if (text.empty())
        return hint(language::say("Vjezbe", "Upišite odgovor."));
    if (const std::optional<std::string> grouped = groupedThousands(text)) {
        const std::string decimal = grouped->substr(0, grouped->size() - 3) + language::decimalSeparator() +
                                    grouped->substr(grouped->size() - 3);
        return hint(
            language::filled(language::say("Vjezbe", "Napišite broj bez tačke (%1) ili s decimalnim zarezom (%2)."),
                             {*grouped, decimal}));
    }
    // The suite's reader gives the number with a point, and as many characters as were typed.
    const std::string number = form::leadingNumber(text);
    if (number.empty())
        return hint(language::say("Vjezbe", units.noNumber));
    std::string numberText = number;
    std::string_view rest = std::string_view(text).substr(number.size());

    // Digits, a prefix letter and more digits: the letter stands for the decimal sign ("4k7").
    int exponent = unit.exponent;
    const bool wholeDigits = std::all_of(number.begin(), number.end(), isDigit);
    bool unitGiven = false;
    if (wholeDigits)
        for (const Prefix& prefix : units.prefixes)
            if (!prefix.word && rest.starts_with(prefix.text) && rest.size() > prefix.text.size() &&
                isDigit(rest[prefix.text.size()])) {
                rest.remove_prefix(prefix.text.size());
                const std::size_t digits = std::min(rest.size(), rest.find_first_not_of("0123456789"));
                numberText += "." + std::string(rest.substr(0, digits));
                rest = trimmed(rest.substr(digits));
                if (!rest.empty() && !isUnitName(rest, units))
                    return hint(language::say("Vjezbe", units.wrongUnit));
                exponent = prefix.exponent;
                unitGiven = true;
                break;
            }
    if (!unitGiven) {
        rest = trimmed(rest);
        if (!rest.empty()) {
            const std::optional<int> suffix = suffixExponent(rest, units);
            if (!suffix)
                return hint(language::say("Vjezbe", units.wrongUnit));
            exponent = *suffix;
        }
    }
    const std::optional<WrittenNumber> written = writtenNumber(numberText);
    if (written)
        try {
            return TypedValue{written->value * powerOfTen(exponent), written->lastDigit + exponent, exponent};
        } catch (const std::overflow_error&) {
            // Scaled beyond what a fraction holds: told apart below.
        }
    return hint(outOfReach(numberText, exponent));
}

form::Outcome<std::string> readDigits(std::string_view typed, int base)
{
    const std::string_view text = trimmed(typed);
    if (text.empty())
        return hint(language::say("Vjezbe", "Upišite odgovor."));
    std::string digits;
    for (char c : text) {
        if (isBlank(c))
            continue;
        const std::optional<int> digit = quillet::digitValue(c, base);
        if (!digit) {
            switch (base) {
            case 2:
                return hint(language::say("Vjezbe", "Binarni broj ima samo cifre 0 i 1."));
            case 8:
                return hint(language::say("Vjezbe", "Oktalni broj ima samo cifre od 0 do 7."));
            case 16:
                return hint(language::say("Vjezbe", "Heksadecimalni broj ima samo cifre od 0 do 9 i slova od A do F."));
            default:
                return hint(language::say("Vjezbe", "Dekadni broj ima samo cifre od 0 do 9."));
            }
        }
        if (*digit != 0 || !digits.empty())
            digits += quillet::digitSymbol(*digit);
    }
    return digits.empty() ? std::string("0") : digits;
}

} // namespace vjezbe
