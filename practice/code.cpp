/*
 * Turns a series' settings into an eight-character code and back again. seriesCode packs number,
 * topics, level and length into one mixed-radix index, scatters it with an affine map modulo 31^7,
 * writes it as seven base-31 digits of codeAlphabet and appends checkCharacter. settingsFromCode
 * drops blanks and hyphens, checks the alphabet, the length and the check character, then undoes
 * each step in reverse order. typedSettings first asks looksLikeCode whether the text is a code;
 * otherwise it reads a series number and keeps the shown topics, level and length.
 */
#include "code.h"

#include "language.h"

#include <algorithm>
#include <cstdint>
#include <tuple>
#include <utility>

namespace vjezbe {
namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr std::uint64_t radix = codeAlphabet.size(); // 31
constexpr std::size_t payloadLength = codeLength - 1;
constexpr std::uint64_t topicSets = (1u << topicCount) - 1; // every non-empty set of topics

constexpr std::uint64_t power(std::uint64_t base, std::size_t exponent)
{
    std::uint64_t result = 1;
    for (std::size_t i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

// Seven characters hold 31^7 values, the settings about a twenty-fourth of them.
constexpr std::uint64_t payloads = power(radix, payloadLength);
constexpr std::uint64_t settingsCount =
    std::uint64_t(largestSeriesNumber) * topicSets * levelCount * seriesLengths.size();
static_assert(settingsCount <= payloads);

// Neighbouring settings are scattered over the codes by an affine map, so that the codes of
// series 41 and 42 share nothing a pupil could read a pattern from.
constexpr std::uint64_t scatter = 9876543211;
constexpr std::uint64_t shift = 1234567;

// The product of two numbers below 31^7 (about 2.75·10^10) can pass 2^64, so it is formed in 128
// bits before the remainder is taken.
std::uint64_t multiplied(std::uint64_t a, std::uint64_t b) { return std::uint64_t(Wide(a) * b % payloads); }

// The inverse of the scatter modulo 31^7, by Euclid's algorithm.
std::uint64_t inverseOfScatter()
{
    // Extended Euclid on scatter and 31^7: oldS follows the coefficient of scatter, so when r
    // reaches zero, oldS·scatter ≡ oldR modulo 31^7.
    std::int64_t oldR = std::int64_t(scatter % payloads), r = std::int64_t(payloads);
    std::int64_t oldS = 1, s = 0;
    while (r != 0) {
        const std::int64_t quotient = oldR / r;
        std::tie(oldR, r) = std::pair(r, oldR - quotient * r);
        std::tie(oldS, s) = std::pair(s, oldS - quotient * s);
    }
    // The coefficient may be negative; adding the modulus and taking the remainder again brings it
    // into 0 to 31^7−1.
    return std::uint64_t((oldS % std::int64_t(payloads) + std::int64_t(payloads)) % std::int64_t(payloads));
}

char checkCharacter(std::string_view payload)
{
    std::uint64_t sum = 0;
    // Each character's alphabet index is weighted by its position from 1: for "2345678" the sum is
    // 0·1+1·2+2·3+3·4+4·5+5·6+6·7 = 112, and 112 mod 31 = 19 picks 'N'.
    for (std::size_t i = 0; i < payload.size(); ++i)
        sum += (i + 1) * codeAlphabet.find(payload[i]);
    return codeAlphabet[sum % radix];
}

std::size_t lengthIndex(int length)
{
    // A length not in seriesLengths gives seriesLengths.size(), so the settings must hold one of
    // the listed lengths.
    return std::size_t(std::find(seriesLengths.begin(), seriesLengths.end(), length) - seriesLengths.begin());
}

form::Refusal refusal(const char* message)
{
    return {language::say("Vjezbe", message), language::say("Vjezbe", "Vježbe")};
}

} // namespace

std::string seriesCode(const SeriesSettings& settings)
{
    // Mixed radix with the length as the fastest digit, then level, then topic set, then number.
    // The topic mask is non-empty, so mask−1 runs from 0 to topicSets−1, and settingsFromCode
    // peels the digits off in the opposite order.
    const std::uint64_t index =
        ((std::uint64_t(settings.number - 1) * topicSets + (settings.topics.to_ulong() - 1)) * levelCount +
         std::uint64_t(settings.level)) *
            seriesLengths.size() +
        lengthIndex(settings.length);
    std::uint64_t scattered = (multiplied(index, scatter) + shift) % payloads;
    std::string code(payloadLength, ' ');
    // Fills from the last character, so the first one holds the most significant base-31 digit, in
    // the order the decoding loop reads them.
    for (std::size_t i = payloadLength; i-- > 0; scattered /= radix)
        code[i] = codeAlphabet[scattered % radix];
    return code + checkCharacter(code);
}

bool looksLikeCode(std::string_view typed)
{
    std::string written;
    for (char c : typed)
        if (c != ' ' && c != '\t' && c != '-')
            written += c;
    // Digits alone are a series number, unless they can only be a code: eight without 0 and 1.
    if (written.find_first_not_of("0123456789") == std::string::npos)
        return written.size() == codeLength && written.find_first_of("01") == std::string::npos;
    // Anything else about as long as a code is meant as one; a short slip is a mistyped number.
    return written.size() + 2 >= codeLength;
}

form::Outcome<SeriesSettings> settingsFromCode(std::string_view typed)
{
    std::string code;
    for (char c : typed) {
        if (c == ' ' || c == '\t' || c == '-')
            continue;
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
        if (codeAlphabet.find(c) == std::string_view::npos)
            return refusal(
                SAY_LATER("Vjezbe", "Kod serije ima samo slova i cifre bez 0, 1, I, L i O (npr. K7M4QX2A)."));
        code += c;
    }
    // The length is counted after blanks and hyphens are dropped, so "K7M4-QX2A" passes.
    if (code.size() != codeLength)
        return refusal(SAY_LATER("Vjezbe", "Kod serije ima 8 znakova (npr. K7M4QX2A)."));
    if (checkCharacter(std::string_view(code).substr(0, payloadLength)) != code.back())
        return refusal(SAY_LATER(
            "Vjezbe", "Kod serije nije ispravan: neki znak je pogrešno prepisan. Provjerite kod znak po znak."));

    std::uint64_t scattered = 0;
    for (std::size_t i = 0; i < payloadLength; ++i)
        scattered = scattered * radix + codeAlphabet.find(code[i]);
    // Computed once, on the first call.
    static const std::uint64_t inverse = inverseOfScatter();
    // payloads is added before shift is subtracted, so the unsigned difference never wraps below
    // zero.
    std::uint64_t index = multiplied((scattered + payloads - shift) % payloads, inverse);
    // A code whose check character fits can still decode past the last setting, since the settings
    // fill only part of the 31^7 values; such codes get the mistyping message too.
    if (index >= settingsCount)
        return refusal(SAY_LATER(
            "Vjezbe", "Kod serije nije ispravan: neki znak je pogrešno prepisan. Provjerite kod znak po znak."));

    SeriesSettings settings;
    settings.length = seriesLengths[index % seriesLengths.size()];
    index /= seriesLengths.size();
    settings.level = Level(index % levelCount);
    index /= levelCount;
    settings.topics = std::bitset<topicCount>(index % topicSets + 1);
    settings.number = std::uint32_t(index / topicSets + 1);
    return settings;
}

SeriesSettings groupSettings(const SeriesSettings& first, std::size_t group)
{
    // A seventh of the range apart: six groups never meet.
    constexpr std::uint32_t apart = (largestSeriesNumber + 1) / 7;
    SeriesSettings settings = first;
    // The number is moved by group·apart and wrapped back into 1..largestSeriesNumber; group 0
    // leaves it as it is.
    settings.number = (first.number - 1 + std::uint32_t(group) * apart) % largestSeriesNumber + 1;
    return settings;
}

form::Outcome<SeriesSettings> typedSettings(std::string_view typed, SeriesSettings shown, std::uint32_t drawn)
{
    if (looksLikeCode(typed))
        return settingsFromCode(typed);
    const form::Outcome<std::uint32_t> number = chooseSeriesNumber(typed, drawn);
    if (!number)
        return number.refusal();
    // shown is taken by value, so only the number changes in the copy returned.
    shown.number = *number;
    return shown;
}

} // namespace vjezbe
