#pragma once

// What every fuzz target shares: a check that stops the run on a broken property, and the
// split of one input into the texts a window would hold.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzing {

// Names the broken property's line, so a finding reads at once.
inline void require(bool holds, int line = __builtin_LINE())
{
    if (!holds) {
        std::fprintf(stderr, "property broken at line %d\n", line);
        std::abort();
    }
}

// The input as texts separated by newlines; missing texts are empty, as an untouched box is.
inline std::vector<std::string_view> fields(const std::uint8_t* data, std::size_t size, std::size_t count)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::vector<std::string_view> texts;
    while (texts.size() + 1 < count) {
        const std::size_t end = rest.find('\n');
        if (end == std::string_view::npos)
            break;
        texts.push_back(rest.substr(0, end));
        rest.remove_prefix(end + 1);
    }
    texts.push_back(rest);
    texts.resize(count);
    return texts;
}

// The text as it reads with a point in place of a decimal comma, worked out apart from the value
// rules: its first comma is the separator when a digit follows and no point came before;
// otherwise nothing from that comma on can belong to the leading number.
inline std::string withDecimalPoint(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::string(text);
    const bool separator = comma + 1 < text.size() && text[comma + 1] >= '0' && text[comma + 1] <= '9' &&
                           text.substr(0, comma).find('.') == std::string_view::npos;
    if (!separator)
        return std::string(text.substr(0, comma));
    std::string pointed(text);
    pointed[comma] = '.';
    return pointed;
}

// Two doubles agree to within a few units in the last place of the larger.
inline bool nearlyEqual(double a, double b, double ulps = 4)
{
    return std::abs(a - b) <= ulps * 2.3e-16 * std::max(std::abs(a), std::abs(b));
}

} // namespace fuzzing
