#include "answers.h"

#include "conversion.h"
#include "value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

namespace vjezbe {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

double powerOfTen(int exponent)
{
    double power = 1;
    for (int i = 0; i < std::abs(exponent); ++i)
        power *= 10;
    return power;
}

// Times 10^exponent; a negative power divides, so 250 mA is exactly 0.25 A.
double scaled(double number, int exponent)
{
    return exponent >= 0 ? form::checked(number * powerOfTen(exponent)) : number / powerOfTen(-exponent);
}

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
    const char* noNumber;
    const char* wrongUnit;
};

const Units& unitsOf(Quantity quantity)
{
    // Ω is written as the Greek capital omega or as the ohm sign; K is taken for k.
    static const Units resistance{
        {{"k", 3, false}, {"K", 3, false}, {"M", 6, false}, {"kilo", 3, true}, {"mega", 6, true}},
        {"\u03A9", "\u2126", "om", "oma", "omi", "ohm", "ohma", "ohmi"},
        "Upišite broj, npr. 4700 ili 4,7k.",
        "Iza broja smije stajati samo jedinica otpora: Ω, kΩ ili MΩ.",
    };
    static const Units current{
        {{"m", -3, false}, {"mili", -3, true}},
        {"A", "amper", "ampera", "amperi"},
        "Upišite broj, npr. 0,25 ili 250 mA.",
        "Iza broja smije stajati samo jedinica struje: A ili mA.",
    };
    static const Units voltage{{},
                               {"V", "volt", "volta", "volti"},
                               "Upišite broj, npr. 12.",
                               "Iza broja smije stajati samo jedinica napona: V."};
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

form::Refusal hint(const char* text) { return form::Refusal{text, ""}; }

} // namespace

std::string_view trimmed(std::string_view typed)
{
    while (!typed.empty() && isBlank(typed.front()))
        typed.remove_prefix(1);
    while (!typed.empty() && isBlank(typed.back()))
        typed.remove_suffix(1);
    return typed;
}

double inUnit(double value, const Unit& unit) { return scaled(value, -unit.exponent); }
double fromUnit(double number, const Unit& unit) { return scaled(number, unit.exponent); }

const Unit& resistanceUnit(double ohms)
{
    if (ohms >= 1e6)
        return megaohm;
    if (ohms >= 1e3)
        return kiloohm;
    return ohm;
}

std::string decimalText(double number)
{
    std::string text = form::numberToText(number);
    std::replace(text.begin(), text.end(), '.', ',');
    return text;
}

std::string twoDecimalsText(double number)
{
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed, 2).ptr;
    std::string text(buffer, end);
    std::replace(text.begin(), text.end(), '.', ',');
    return text == "-0,00" ? "0,00" : text;
}

bool hasTwoDecimals(double number)
{
    const double hundredths = number * 100;
    return std::abs(hundredths - std::round(hundredths)) <= 1e-9 * std::max(1.0, std::abs(hundredths));
}

std::string quantityText(double value, const Unit& unit, bool twoDecimals)
{
    const double number = inUnit(value, unit);
    return (twoDecimals && !hasTwoDecimals(number) ? twoDecimalsText(number) : decimalText(number)) + " " + unit.symbol;
}

std::string resistanceText(double ohms) { return quantityText(ohms, resistanceUnit(ohms)); }

form::Outcome<double> readValue(std::string_view typed, const Unit& unit)
{
    const Units& units = unitsOf(unit.quantity);
    const std::string_view text = trimmed(typed);
    if (text.empty())
        return hint("Upišite odgovor.");
    // The suite's reader gives the number with a point, and as many characters as were typed.
    const std::string number = form::leadingNumber(text);
    if (number.empty())
        return hint(units.noNumber);
    std::string numberText = number;
    std::string_view rest = text.substr(number.size());

    // Digits, a prefix letter and more digits: the letter stands for the decimal sign ("4k7").
    int exponent = unit.exponent;
    const bool wholeDigits = std::all_of(number.begin(), number.end(), isDigit);
    bool unitGiven = false;
    if (wholeDigits && rest.size() >= 2 && isDigit(rest[1]))
        for (const Prefix& prefix : units.prefixes)
            if (!prefix.word && rest.starts_with(prefix.text)) {
                rest.remove_prefix(prefix.text.size());
                const std::size_t digits = std::min(rest.size(), rest.find_first_not_of("0123456789"));
                numberText += "." + std::string(rest.substr(0, digits));
                rest = trimmed(rest.substr(digits));
                if (!rest.empty() && !isUnitName(rest, units))
                    return hint(units.wrongUnit);
                exponent = prefix.exponent;
                unitGiven = true;
                break;
            }
    if (!unitGiven) {
        rest = trimmed(rest);
        if (!rest.empty()) {
            const std::optional<int> suffix = suffixExponent(rest, units);
            if (!suffix)
                return hint(units.wrongUnit);
            exponent = *suffix;
        }
    }
    try {
        return scaled(form::readNumber(numberText), exponent);
    } catch (const form::Error&) {
        return hint(form::texts::numberTooLarge);
    }
}

form::Outcome<std::string> readDigits(std::string_view typed, int base)
{
    const std::string_view text = trimmed(typed);
    if (text.empty())
        return hint("Upišite odgovor.");
    std::string digits;
    for (char c : text) {
        if (isBlank(c))
            continue;
        const std::optional<int> digit = quillet::digitValue(c, base);
        if (!digit) {
            switch (base) {
            case 2:
                return hint("Binarni broj ima samo cifre 0 i 1.");
            case 8:
                return hint("Oktalni broj ima samo cifre od 0 do 7.");
            case 16:
                return hint("Heksadecimalni broj ima samo cifre od 0 do 9 i slova od A do F.");
            default:
                return hint("Dekadni broj ima samo cifre od 0 do 9.");
            }
        }
        if (*digit != 0 || !digits.empty())
            digits += quillet::digitSymbol(*digit);
    }
    return digits.empty() ? std::string("0") : digits;
}

bool closeEnough(double answer, double exact, double allowance)
{
    return std::abs(answer - exact) <= allowance + 1e-9 * std::abs(exact);
}

} // namespace vjezbe
