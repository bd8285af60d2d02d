#include "conversion.h"

#include "language.h"
#include "value.h"

#include <cmath>
#include <cstdint>

namespace quillet {

namespace {

// The refusals, as the pupil reads them, in the language of the moment they are made.
constexpr const char* binaryDigitsOnly = SAY_LATER("Quillet", "binarni brojevi mogu imati samo 0 i 1 kao cifre");
constexpr const char* octalDigitsOnly = SAY_LATER("Quillet", "oktalni brojevi mogu imati cifre: 01234567");
constexpr const char* hexadecimalDigitsOnly =
    SAY_LATER("Quillet", "heksadecimalni brojevi mogu imati cifre: 0123456789ABCDEF");
// The same words whether the number or its digits are out of reach.
constexpr const char* decimalRange = SAY_LATER("Quillet", "unosite brojeve od 0 do 1023");

form::Refusal refused(const char* message)
{
    // The shared title is the converter's to translate, as its messages are.
    static_assert(std::string_view(form::texts::errorTitle) == "greska");
    return {language::say("Quillet", message), language::say("Quillet", "greska")};
}

// The panel keeps one remainder per division in a table of this size; a number that needs
// every entry leaves no room for the closing zero and cannot be shown.
constexpr std::size_t remainderTableSize = 17;

std::optional<std::string> assemble(const std::vector<std::int16_t>& remainders)
{
    if (remainders.size() >= remainderTableSize)
        return std::nullopt;
    // Read from the never-written entry past the last remainder (a zero) down to the first.
    std::int32_t result = 0;
    try {
        result = form::toInt32(std::to_string(result) + "0");
        for (auto remainder = remainders.rbegin(); remainder != remainders.rend(); ++remainder)
            result = form::toInt32(std::to_string(result) + std::to_string(*remainder));
    } catch (const form::Error&) {
        // Too many digits for a whole number, or a negative remainder inside the digits.
        return std::nullopt;
    }
    return std::to_string(result);
}

} // namespace

std::optional<int> digitValue(char c, int base)
{
    int value = base;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'A' && c <= 'F')
        value = 10 + (c - 'A');
    else if (c >= 'a' && c <= 'f')
        value = 10 + (c - 'a');
    if (value >= base)
        return std::nullopt;
    return value;
}

char digitSymbol(int value) { return value < 10 ? char('0' + value) : char('A' + (value - 10)); }

Expansion expandDigits(std::string_view text, int base)
{
    // From the rightmost digit, whose weight is base^0.
    std::vector<Term> terms;
    double sum = 0.0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Letters beyond the base, blanks, signs and points are refused like a digit too large
        // for the base.
        const std::optional<int> digit = digitValue(text[text.size() - 1 - i], base);
        if (!digit)
            return {std::nullopt, refused(base == 2   ? binaryDigitsOnly
                                          : base == 8 ? octalDigitsOnly
                                                      : hexadecimalDigitsOnly)};
        const double weight = std::pow(double(base), double(i));
        terms.push_back({.digit = *digit, .power = int(i), .weight = weight, .value = *digit * weight});
        sum += terms.back().value;
    }
    std::vector<Term> fromTheLeft(terms.rbegin(), terms.rend());
    std::string line;
    for (std::size_t i = 0; i + 1 < fromTheLeft.size(); ++i)
        line += form::printForm(fromTheLeft[i].value) + " + ";
    line += form::printForm(terms.empty() ? 0.0 : terms.front().value) + " = " + form::printForm(sum);
    const std::optional<std::string> value = terms.empty() ? std::nullopt : std::optional(form::numberToText(sum));
    return {value, line, std::move(fromTheLeft)};
}

std::vector<Division> divisionChain(double number, int base)
{
    std::vector<Division> chain;
    // Only the first division can fail (a number beyond the whole-number range); every
    // quotient after it is in range.
    for (double n = number; n != 0;) {
        const Division division{.dividend = n, .quotient = form::intDiv(n, base), .remainder = form::mod(n, base)};
        chain.push_back(division);
        n = division.quotient;
    }
    return chain;
}

std::optional<std::string> remainderDigits(const std::vector<Division>& chain)
{
    if (chain.empty())
        return "0";
    std::string digits;
    for (auto division = chain.rbegin(); division != chain.rend(); ++division) {
        if (division->remainder < 0)
            return std::nullopt;
        digits += digitSymbol(division->remainder);
    }
    return digits;
}

Divisions divideRepeatedly(std::string_view text, int base)
{
    const form::Refusal outOfRange = refused(decimalRange);
    std::vector<Division> chain;
    try {
        chain = divisionChain(form::readNumber(text), base);
    } catch (const form::Error&) {
        return {false, {}, outOfRange};
    }
    const std::string divisor = " : " + std::to_string(base) + " = ";
    std::vector<std::string> lines;
    std::vector<std::int16_t> remainders;
    for (const Division& division : chain) {
        lines.push_back(form::printForm(division.dividend) + divisor + form::printForm(division.quotient) + " ( " +
                        form::printForm(division.remainder) + " )");
        remainders.push_back(static_cast<std::int16_t>(division.remainder));
    }
    std::optional<std::string> digits = assemble(remainders);
    if (!digits)
        return {true, std::move(lines), outOfRange};
    return {true, std::move(lines), std::move(*digits)};
}

} // namespace quillet
