#pragma once

// Exact numbers for every value the practice shows. Its tasks state decimal numbers (4,7 kΩ,
// 12 V), so each answer is a fraction of two whole numbers; holding it as one, and never as a
// binary double, lets a half round up as pupils are taught (23,625 → 23,63) and lets each line
// of the working add up with the digits it shows. Plain C++, no Qt.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vjezbe {

// A fraction in lowest terms with a positive denominator. Arithmetic that leaves the 64-bit
// range throws std::overflow_error; the tasks' numbers stay far inside it.
class Fraction {
public:
    Fraction(std::int64_t whole = 0)
        : numerator_(whole)
    {
    }
    Fraction(std::int64_t numerator, std::int64_t denominator); // std::domain_error for a zero denominator

    std::int64_t numerator() const { return numerator_; }
    std::int64_t denominator() const { return denominator_; }
    bool isWhole() const { return denominator_ == 1; }
    // For drawing and measuring only: a shown digit never comes from it.
    double approximate() const { return double(numerator_) / double(denominator_); }

    friend Fraction operator+(const Fraction& a, const Fraction& b);
    friend Fraction operator-(const Fraction& a, const Fraction& b);
    friend Fraction operator*(const Fraction& a, const Fraction& b);
    friend Fraction operator/(const Fraction& a, const Fraction& b); // std::domain_error for zero
    friend bool operator==(const Fraction&, const Fraction&) = default;
    // Written out rather than as <=>: moc reads this header and cannot parse <compare>.
    friend int compare(const Fraction& a, const Fraction& b); // -1, 0 or 1
    friend bool operator<(const Fraction& a, const Fraction& b) { return compare(a, b) < 0; }
    friend bool operator>(const Fraction& a, const Fraction& b) { return compare(a, b) > 0; }
    friend bool operator<=(const Fraction& a, const Fraction& b) { return compare(a, b) <= 0; }
    friend bool operator>=(const Fraction& a, const Fraction& b) { return compare(a, b) >= 0; }

private:
    std::int64_t numerator_ = 0;
    std::int64_t denominator_ = 1;
};

// 10^exponent, for exponents from -18 to 18.
Fraction powerOfTen(int exponent);

// Rounded to the decimals, a half away from zero (2,325 → 2,33; -2,5 → -3).
Fraction rounded(const Fraction& number, int decimals);
// Whether the number is written whole with at most this many decimals.
bool hasDecimals(const Fraction& number, int decimals);

// The number rounded to exactly this many decimals, all written, with the language's decimal sign
// (language::decimalSeparator): "3,30", in English "3.30".
std::string fixedText(const Fraction& number, int decimals);
// The number with the language's decimal sign, exactly where it has at most 18 decimals ("4,7", "0,47",
// "15000"), else to 15 significant digits.
std::string decimalText(const Fraction& number);
// Rounded to this many significant digits, trailing zeros left out: "0,213766". `exact` tells
// whether nothing was rounded away.
std::string significantText(const Fraction& number, int digits, bool& exact);

// A number as the suite's reader hands it on ("4.70", "-1.5e3", ".5"): its exact value, and the
// power of ten of its last written digit, which tells how finely the pupil wrote it (-2 for
// "4.70", 2 for "1.5e3"). None where the text is no such number or its value does not fit a
// fraction (more than 18 significant digits, or a power of ten beyond 18).
struct WrittenNumber {
    Fraction value;
    int lastDigit = 0;
};
std::optional<WrittenNumber> writtenNumber(std::string_view number);

} // namespace vjezbe
