// The number conversions over many doubles, reduced to one digest: built natively (the standard
// to_chars and from_chars) and with emscripten (the fallback on musl's printf and strtod), the two
// digests must be equal. The doubles are random bit patterns, from a fixed seed, and numbers with
// few significant bits, where exact halves lie.

#include "value.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <system_error>

namespace {

std::uint64_t digest = 14695981039346656037ULL; // FNV-1a

void add(const void* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        digest = (digest ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ULL;
}

void convert(double value, int significant)
{
    const form::ScientificDigits shown = form::scientificDigits(value, significant);
    add(shown.digits.data(), shown.digits.size());
    add(&shown.exponent, sizeof shown.exponent);
    add(&shown.negative, sizeof shown.negative);
    const std::string text =
        (shown.negative ? "-" : "") + shown.digits + "e" + std::to_string(shown.exponent - significant + 1);
    const form::ParsedDecimal back = form::parseDecimal(text);
    add(&back.value, sizeof back.value);
    // The error by its meaning: errc's numbers differ between C libraries.
    const char error = back.error == std::errc{} ? 'o' : back.error == std::errc::result_out_of_range ? 'r' : 'i';
    add(&error, 1);
}

} // namespace

int main(int argc, char** argv)
{
    const long count = argc > 1 ? std::atol(argv[1]) : 1000000;
    std::mt19937_64 random(4711);
    for (long i = 0; i < count; ++i) {
        const std::uint64_t bits = random();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value))
            convert(value, 1 + int(i % 17));
        convert(std::ldexp(double(bits & 0xffffff), int(bits >> 56) % 160 - 100), 1 + int((bits >> 24) % 17));
    }
    std::printf("%ld doubles, digest %016llx\n", count, static_cast<unsigned long long>(digest));
}
