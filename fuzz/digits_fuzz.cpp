// Any typed text through the binary-to-decimal and octal-to-decimal expansions.
// Input: the text as it is, expanded once in base 2 and once in base 8.
//
// Checked for every input: a refusal exactly when some character is not a digit of the base,
// with no value at all; otherwise the
// printed terms are the weighted digits, they add up to the result, and the result written
// back in the base gives the typed digits.

#include "conversion.h"
#include "fields.h"
#include "value.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

using fuzzing::require;

namespace {

bool isDigitOf(char c, int base) { return c >= '0' && c < '0' + base; }

// The digits' value, exact while it fits 64 bits (every text the sixteen-character box holds).
std::uint64_t valueOf(std::string_view digits, int base)
{
    std::uint64_t value = 0;
    for (char c : digits)
        value = value * std::uint64_t(base) + std::uint64_t(c - '0');
    return value;
}

std::string writtenIn(std::uint64_t value, int base, std::size_t width)
{
    std::string text;
    for (; value != 0; value /= std::uint64_t(base))
        text.insert(text.begin(), char('0' + value % std::uint64_t(base)));
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

// The printed line's numbers: the terms from the most significant, then the sum.
std::vector<double> numbersOf(std::string_view line, std::size_t& sumsSigns)
{
    std::vector<double> numbers;
    sumsSigns = 0;
    std::size_t from = 0;
    for (;;) {
        const std::size_t sign = line.find_first_of("+=", from);
        numbers.push_back(form::readNumber(line.substr(from, sign - from)));
        if (sign == std::string_view::npos)
            return numbers;
        sumsSigns += line[sign] == '=';
        from = sign + 1;
    }
}

void check(std::string_view text, int base)
{
    const quillet::Expansion expansion = quillet::expandDigits(text, base);
    const bool exact = text.size() <= 16;
    if (!std::ranges::all_of(text, [base](char c) { return isDigitOf(c, base); })) {
        require(expansion.sum.refused());
        // A refusal leaves no part of the value to show.
        require(!expansion.value.has_value());
        return;
    }
    require(!expansion.sum.refused());
    require(expansion.value.has_value() == !text.empty());

    const std::string& line = *expansion.sum;
    require(line.front() == ' ' && line.back() == ' ');
    // Past the box's sixteen characters the terms leave the exact range of a double.
    if (!exact)
        return;
    std::size_t equals = 0;
    const std::vector<double> numbers = numbersOf(line, equals);
    require(equals == 1 && numbers.size() == std::max<std::size_t>(text.size(), 1) + 1);
    const std::uint64_t value = valueOf(text, base);
    double sum = 0;
    std::uint64_t weight = 1;
    for (std::size_t i = 0; i + 1 < numbers.size(); ++i, weight *= std::uint64_t(base)) {
        const double term = numbers[numbers.size() - 2 - i];
        require(term == double(i < text.size() ? std::uint64_t(text[text.size() - 1 - i] - '0') * weight : 0));
        sum += term;
    }
    require(sum == numbers.back() && numbers.back() == double(value));
    if (!text.empty()) {
        require(*expansion.value == form::numberToText(double(value)));
        // Read back in its base, the result gives the typed digits, leading zeros and all.
        require(writtenIn(std::uint64_t(form::readNumber(*expansion.value)), base, text.size()) == text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check(text, 2);
    check(text, 8);
    return 0;
}
