#include "calculation.h"

#include "value.h"

#include <cmath>

namespace tavelo {
namespace {

constexpr double scale = 1000; // three decimal places

// d.ddd…E±x with `digits` significant digits, trailing zeros dropped; the plus sign of the
// exponent only when there is room for it.
std::string exponentForm(double value, int digits, bool exponentPlus)
{
    const auto [negative, significant, exponent] = form::scientificDigits(value, digits);
    std::string_view kept = significant;
    while (kept.size() > 1 && kept.back() == '0')
        kept.remove_suffix(1);
    std::string mantissa = (negative ? "-" : "") + std::string(kept.substr(0, 1));
    if (kept.size() > 1)
        mantissa += "." + std::string(kept.substr(1));
    std::string sign = exponent < 0 ? "-" : (exponentPlus ? "+" : "");
    return mantissa + "E" + sign + std::to_string(std::abs(exponent));
}

} // namespace

double compensatedFloor(double value)
{
    if (!std::isfinite(value))
        return std::floor(value);
    // The value as fifteen significant digits show it, read back.
    const auto [negative, digits, exponent] = form::scientificDigits(value, 15);
    const std::string shown = (negative ? "-" : "") + digits + "e" + std::to_string(exponent - 14);
    // Only next to the largest double do the fifteen digits round past the range: it stays.
    const auto [faithful, error] = form::parseDecimal(shown);
    return std::floor(error == std::errc{} ? faithful : value);
}

std::string shownText(double value, std::size_t width)
{
    const std::string text = form::numberToText(value);
    if (text.size() <= width)
        return text;
    const bool exponent = text.find('E') != std::string::npos;
    const std::size_t point = text.find('.');
    if (!exponent && point != std::string::npos && point <= width)
        return text.substr(0, width); // only decimals go
    for (bool plus : {true, false})
        for (int digits = 15; digits >= 1; --digits)
            if (std::string shortForm = exponentForm(value, digits, plus); shortForm.size() <= width)
                return shortForm;
    return text.substr(0, width); // no width in use comes here: six characters hold "-9E308"
}

double branchThousandths(double voltage, double resistance)
{
    // A zero divisor is refused as such, also where 0 / 0 would count as an overflow.
    if (resistance == 0)
        throw form::Error(form::Failure::DivisionByZero);
    return form::divide(form::checked(scale * voltage), resistance);
}

form::Outcome<Calculation> calculate(std::string_view voltage, std::string_view resistance1,
                                     std::string_view resistance2)
{
    double u = 0, r1 = 0, r2 = 0;
    try {
        u = form::readNumber(voltage);
        r1 = form::readNumber(resistance1);
        r2 = form::readNumber(resistance2);
    } catch (const form::Error&) {
        return numberTooLarge;
    }
    try {
        // Each branch current as a whole number of thousandths.
        const double k1 = compensatedFloor(branchThousandths(u, r1));
        const double k2 = compensatedFloor(branchThousandths(u, r2));
        const double i1 = k1 / scale;
        const double i2 = k2 / scale;
        // Added as thousandths, not as the two binary fractions: 1.151 + -1.154 would come out
        // as -0.00299999999999989 and its six characters would show -0.002. Only a sum beyond
        // the double range, where six characters hold no thousandths anyway, is added as it is.
        const double thousandths = k1 + k2;
        const double i = std::isfinite(thousandths) ? thousandths / scale : form::checked(i1 + i2);
        const double product = form::checked(r1 * r2);
        const double sum = form::checked(r1 + r2);
        if (sum == 0)
            throw form::Error(form::Failure::DivisionByZero);
        const double exact = form::divide(product, sum);
        const double r = compensatedFloor(form::checked(scale * exact)) / scale;

        constexpr std::size_t width = 6;
        return Calculation{shownText(i, width), shownText(i1, width), shownText(i2, width), shownText(r, width)};
    } catch (const form::Error& error) {
        return error.failure() == form::Failure::DivisionByZero ? zeroResistance : resultTooLarge;
    }
}

} // namespace tavelo
