#include "conversion.h"

#include "value.h"

#include <cmath>
#include <cstdint>

namespace quillet {

namespace {

// The refusals, as the pupil reads them.
constexpr const char* binaryDigitsOnly = "binarni brojevi mogu imati samo 0 i 1 kao cifre";
constexpr const char* octalDigitsOnly = "oktalni brojevi mogu imati cifre: 01234567";
// The same words whether the number or its digits are out of reach.
constexpr const char* decimalRange = "unosite brojeve od 0 do 1023";

form::Refusal refused(const char* message) { return {message, form::texts::errorTitle}; }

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

Expansion expandDigits(std::string_view text, int base)
{
    std::optional<std::string> value;
    // terms[i] is the weighted digit i places from the right.
    std::vector<double> terms(text.size(), 0.0);
    double sum = 0.0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[text.size() - 1 - i];
        // Letters, blanks, signs and points are refused like a digit too large for the base.
        if (c < '0' || c > '9' || c - '0' >= base)
            return {value, refused(base == 2 ? binaryDigitsOnly : octalDigitsOnly)};
        terms[i] = (c - '0') * std::pow(double(base), double(i));
        sum += terms[i];
        value = form::numberToText(sum);
    }
    std::string line;
    for (std::size_t i = terms.size(); i-- > 1;)
        line += form::printForm(terms[i]) + " + ";
    line += form::printForm(terms.empty() ? 0.0 : terms[0]) + " = " + form::printForm(sum);
    return {value, line};
}

Divisions divideRepeatedly(std::string_view text, int base)
{
    const form::Refusal outOfRange = refused(decimalRange);
    std::vector<std::string> lines;
    std::vector<std::int16_t> remainders;
    try {
        double n = form::readNumber(text);
        const std::string divisor = " : " + std::to_string(base) + " = ";
        while (n != 0) {
            const std::int32_t remainder = form::mod(n, base);
            const std::int32_t quotient = form::intDiv(n, base);
            lines.push_back(form::printForm(n) + divisor + form::printForm(quotient) + " ( " +
                            form::printForm(remainder) + " )");
            remainders.push_back(static_cast<std::int16_t>(remainder));
            n = quotient;
        }
    } catch (const form::Error&) {
        // Only the first division can fail (a number beyond the whole-number range); every
        // quotient after it is in range.
        return {false, {}, outOfRange};
    }
    std::optional<std::string> digits = assemble(remainders);
    if (!digits)
        return {true, std::move(lines), outOfRange};
    return {true, std::move(lines), std::move(*digits)};
}

} // namespace quillet
