// Any typed value and unit through the value-to-bands conversion. Input: the first byte is the
// unit ('0' ohm, '1' kiloohm, '2' megaohm, anything else none chosen), the rest the typed text.
//
// Checked for every input: the bands restate the typed value cut to two significant digits,
// against an exact reading of its decimal digits and against its double reading; values no
// code can state are refused and a missing unit always is; and bands read back through their
// sentence give the same bands again.

#include "colour_code.h"
#include "fields.h"
#include "value.h"

#include <algorithm>
#include <cmath>
#include <string>

using form::Outcome;
using fuzzing::require;
using vovezuzod::Bands;

namespace {

bool isRefusal(const Outcome<Bands>& answer, const form::Refusal& refusal)
{
    return answer.refused() && answer.refusal() == refusal;
}

// The same bands or the same refusal.
bool sameAnswer(const Outcome<Bands>& a, const Outcome<Bands>& b)
{
    return a.refused() ? isRefusal(b, a.refusal()) : !b.refused() && *a == *b;
}

// A typed number as sign, significant digits and the power of ten of the first of them.
struct Exact {
    bool negative = false;
    std::string digits; // no leading zeros; empty for zero
    long long leading = 0;
};

Exact exactReading(std::string_view number)
{
    Exact exact;
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        exact.negative = number.front() == '-';
        number.remove_prefix(1);
    }
    const std::size_t e = std::min(number.find_first_of("eE"), number.size());
    long long exponent = 0;
    if (e < number.size()) {
        std::string_view power = number.substr(e + 1);
        const bool negative = !power.empty() && power.front() == '-';
        if (!power.empty() && (power.front() == '+' || power.front() == '-'))
            power.remove_prefix(1);
        for (char c : power)
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000'000LL);
        exponent = negative ? -exponent : exponent;
    }
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    std::string all(mantissa.substr(0, point));
    if (point < mantissa.size())
        all += mantissa.substr(point + 1);
    const std::size_t first = all.find_first_not_of('0');
    if (first == std::string::npos)
        return exact;
    exact.digits = all.substr(first);
    // The first significant digit stands point - first - 1 places left of the units.
    exact.leading = static_cast<long long>(point) - static_cast<long long>(first) - 1 + exponent;
    return exact;
}

int unitOfPrefix(std::string_view prefix)
{
    if (prefix.empty())
        return 0;
    if (prefix == "kilo")
        return 1;
    require(prefix == "Mega");
    return 2;
}

// The bands' sentence names a value and unit that, typed in, give the same bands.
void requireRoundTrip(const Bands& bands)
{
    const double multiplier = vovezuzod::bandColours[std::size_t(*bands.multiplierRow)].multiplier;
    const auto reading = vovezuzod::readBands(std::int16_t(bands.firstDigit), std::int16_t(bands.secondDigit),
                                              multiplier, 5);
    require(!reading.refused());
    const std::string_view sentence = reading->sentence;
    const std::string_view head = "Otpornik na slici ima vrijednost od ";
    const std::string_view tail = "om(a) uz toleranciju od 5 procenata";
    require(sentence.starts_with(head) && sentence.ends_with(tail));
    const std::string_view middle = sentence.substr(head.size(), sentence.size() - head.size() - tail.size());
    const std::size_t blank = middle.find(' ');
    require(blank != std::string_view::npos);
    const std::string_view shown = middle.substr(0, blank);
    const int unit = unitOfPrefix(middle.substr(blank + 1));
    require(fuzzing::nearlyEqual(form::readNumber(shown), reading->shown));
    const auto again = vovezuzod::bandsForValue(shown, unit);
    require(!again.refused() && *again == bands);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const int unit = size > 0 && data[0] >= '0' && data[0] <= '2' ? data[0] - '0' : -1;
    const std::string_view typed = size > 0 ? std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)
                                            : std::string_view();
    const Outcome<Bands> result = vovezuzod::bandsForValue(typed, unit);
    require(sameAnswer(result, vovezuzod::bandsForValue(form::leadingNumber(typed), unit)));
    require(sameAnswer(result, vovezuzod::bandsForValue(fuzzing::withDecimalPoint(typed), unit)));
    if (unit < 0) {
        require(isRefusal(result, vovezuzod::noUnitChosen));
        return 0;
    }

    const Exact exact = exactReading(form::leadingNumber(typed));
    if (exact.digits.empty()) {
        require(sameAnswer(result, Bands{}));
        return 0;
    }
    // In hundredths of an ohm a code reaches from 10 to 99 x 10^11.
    const long long leading = exact.leading + vovezuzod::unitHundredthsExponent[std::size_t(unit)];
    if (exact.negative || leading < 1 || leading > 12) {
        require(isRefusal(result, vovezuzod::noSuchResistor));
        return 0;
    }
    require(!result.refused());
    const Bands bands = *result;
    require(bands.firstDigit == exact.digits[0] - '0');
    require(bands.secondDigit == (exact.digits.size() > 1 ? exact.digits[1] - '0' : 0));
    require(bands.multiplierRow == vovezuzod::rowForExponent(int(leading) - 3));

    // The code's value lies at most one unit of its second digit below the value read as a
    // double; only the double's own rounding may blur the edges.
    const double ohms = form::readNumber(typed) * std::pow(10.0, 3 * unit);
    const double code = (bands.firstDigit * 10 + bands.secondDigit) *
                        vovezuzod::bandColours[std::size_t(*bands.multiplierRow)].multiplier;
    const double step = std::pow(10.0, double(leading - 3));
    require(code <= ohms * (1 + 1e-12) && ohms < (code + step) * (1 + 1e-12));

    requireRoundTrip(bands);
    return 0;
}
