// The circuit calculation from any three typed texts. Input: the voltage, R1 and R2 as three
// texts separated by newlines.
//
// Checked for every input: a refusal only where a divisor is zero or a value leaves the double
// range, and then nothing is shown; otherwise four texts of one to six characters, each
// reading back to its value with the right sign and size, and cut only where the number's text
// is longer; swapping R1 and R2 swaps the branch currents and changes nothing else.

#include "calculation.h"
#include "fields.h"
#include "value.h"

#include <algorithm>
#include <cmath>
#include <string>

using fuzzing::require;

namespace {

// The mend of representation error works at fifteen significant digits: below 1e14 it moves
// the floor up by at most one, and only where the value lies that close to the whole number
// above; beyond, whole numbers are finer than fifteen digits and it only rounds there.
double checkedFloor(double x)
{
    const double mended = tavelo::compensatedFloor(x);
    const double plain = std::floor(x);
    if (std::abs(x) < 1e14)
        require(mended == plain || (mended == plain + 1 && mended - x <= 1e-13 * std::max(std::abs(x), 1.0)));
    else
        require(std::abs(mended - x) <= 1e-14 * std::abs(x));
    return mended;
}

// The cut may drop decimals, or digits behind an exponent form, but never the size.
void requireShows(const std::string& text, double value)
{
    require(!text.empty() && text.size() <= 6);
    if (const std::string whole = form::numberToText(value); whole.size() <= 6)
        require(text == whole);
    const std::string number = form::leadingNumber(text);
    require(number == text || (number.size() + 1 == text.size() && text.back() == '.'));
    const double shown = form::readNumber(text);
    if (value == 0) {
        require(text == "0");
        return;
    }
    require(shown != 0 && std::signbit(shown) == std::signbit(value));
    const double unit = std::pow(10.0, std::floor(std::log10(std::abs(value))));
    require(std::abs(shown - value) <= 0.5 * unit * (1 + 1e-9));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto texts = fuzzing::fields(data, size, 3);
    const form::Outcome<tavelo::Calculation> result = tavelo::calculate(texts[0], texts[1], texts[2]);
    const form::Outcome<tavelo::Calculation> swapped = tavelo::calculate(texts[0], texts[2], texts[1]);
    // A refusal holds no result texts by its type, so nothing is shown; it must have words.
    if (result.refused())
        require(!result.refusal().message.empty() && !result.refusal().title.empty());
    require(result.refused() == swapped.refused());

    double u = 0, r1 = 0, r2 = 0;
    try {
        u = form::readNumber(texts[0]);
        r1 = form::readNumber(texts[1]);
        r2 = form::readNumber(texts[2]);
    } catch (const form::Error&) {
        require(result.refused() && result.refusal() == tavelo::numberTooLarge);
        return 0;
    }
    const bool zeroDivisor = r1 == 0 || r2 == 0 || r1 + r2 == 0;
    if (zeroDivisor) {
        require(result.refused());
        return 0;
    }
    require(!result.refused() || result.refusal() != tavelo::zeroResistance);
    // Numbers read in range: a refusal now is a result beyond it, never the typed number.
    require(!result.refused() || result.refusal() == tavelo::resultTooLarge);

    // Every value of the calculation, each step on its own so that an overflow is seen where it
    // happens.
    const double scaled = 1000 * u;
    const double branch1 = scaled / r1;
    const double branch2 = scaled / r2;
    const double product = r1 * r2;
    const double sum = r1 + r2;
    const double exact = product / sum;
    const double scaledTotal = 1000 * exact;
    bool finite = std::isfinite(scaled) && std::isfinite(branch1) && std::isfinite(branch2) && std::isfinite(product) &&
                  std::isfinite(exact) && std::isfinite(scaledTotal);
    // The total current is the exact sum of the two truncated branch currents, so it is summed
    // in whole thousandths.
    double i1 = 0, i2 = 0, i = 0, r = 0;
    if (finite) {
        const double k1 = checkedFloor(branch1);
        const double k2 = checkedFloor(branch2);
        i1 = k1 / 1000;
        i2 = k2 / 1000;
        i = double((static_cast<long double>(k1) + k2) / 1000);
        r = checkedFloor(scaledTotal) / 1000;
        finite = std::isfinite(i);
    }
    require(!result.refused() == finite);
    if (!finite)
        return 0;

    requireShows(result->current1, i1);
    requireShows(result->current2, i2);
    requireShows(result->totalCurrent, i);
    requireShows(result->totalResistance, r);
    require(swapped->current1 == result->current2 && swapped->current2 == result->current1 &&
            swapped->totalCurrent == result->totalCurrent && swapped->totalResistance == result->totalResistance);
    return 0;
}
