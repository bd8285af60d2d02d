// Any text a pupil can type, through the value rules: nothing may crash, and what is read and
// written must agree with itself.

#include "fields.h"
#include "value.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

using fuzzing::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    double value = 0;
    try {
        value = form::readNumber(text);
    } catch (const form::Error& error) {
        require(error.failure() == form::Failure::Overflow);
        return 0;
    }
    require(std::isfinite(value));
    // Only the leading number counts, and it is written with a point.
    const std::string number = form::leadingNumber(text);
    require(number.find(',') == std::string::npos);
    require(form::readNumber(number) == value);
    // A decimal comma reads as a point would.
    require(number == form::leadingNumber(fuzzing::withDecimalPoint(text)));

    // Number to text is stable: what it writes reads back to a number written the same way.
    const std::string written = form::numberToText(value);
    require(written.size() <= 22);
    require(form::numberToText(form::readNumber(written)) == written);
    const std::string printed = form::printForm(value);
    require(printed.back() == ' ' && (printed.front() == ' ' || printed.front() == '-'));

    // A whole number in text converts only when it is nothing but a sign and digits.
    try {
        const std::int32_t whole = form::toInt32(text);
        require(text.find_first_not_of("+-0123456789") == std::string_view::npos);
        require(static_cast<double>(whole) == value);
    } catch (const form::Error& error) {
        require(error.failure() == form::Failure::TypeMismatch || error.failure() == form::Failure::Overflow);
    }

    // Mod and integer division agree with each other wherever they succeed.
    try {
        const std::int32_t quotient = form::intDiv(value, 7);
        const std::int32_t remainder = form::mod(value, 7);
        require(std::int64_t{quotient} * 7 + remainder == static_cast<std::int64_t>(form::roundHalfEven(value)));
        require(remainder == 0 || (remainder < 0) == (form::roundHalfEven(value) < 0));
    } catch (const form::Error& error) {
        require(error.failure() == form::Failure::Overflow);
    }
    return 0;
}
