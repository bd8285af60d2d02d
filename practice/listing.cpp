/*
 * Reads the program's arguments into one of three outcomes: the start window, worksheets to write,
 * or lines for the standard or error output. optionsOf splits the arguments into named options,
 * checked against a list of known names and flags. readListingOptions and readWorksheetOptions
 * then check each value and build the settings, and readCommandLine picks which of the two runs,
 * with --help and -h taking precedence over both. A refusal carries the message for the first
 * wrong option, and readCommandLine puts the usage after it. Option values are views into the
 * caller's argument strings and are valid only while those strings live.
 */
#include "listing.h"

#include "code.h"
#include "language.h"
#include "value.h"

#include <algorithm>

namespace vjezbe {
namespace {

// The title every refusal carries, kept as source text and said in the current language each time
// a refusal is made.
constexpr const char* title = SAY_LATER("Vjezbe", "Vježbe");
// The two options that choose the command; optionName maps the Bosnian spelling of the listing
// option onto listingOption.
constexpr std::string_view listingOption = "--rjesenja";
constexpr std::string_view worksheetOption = "--radni-list";

// A refusal pairs the message with the title; said() turns a SAY_LATER source into the current
// language.
form::Refusal refusal(std::string message) { return {std::move(message), language::say("Vjezbe", title)}; }
std::string said(const char* source) { return language::say("Vjezbe", source); }

// An argument as the message quotes it: short, and never cut inside a UTF-8 character.
std::string quoted(std::string_view argument)
{
    // Cuts at 40 bytes, then steps back while the byte at the cut is a UTF-8 continuation byte
    // (10xxxxxx), so the cut lands before a lead byte. If byte 40 continues a two-byte letter
    // begun at byte 39, the quote keeps bytes 0 to 38 and adds the ellipsis.
    constexpr std::size_t longest = 40;
    if (argument.size() <= longest)
        return std::string(argument);
    std::size_t end = longest;
    while (end > 0 && (static_cast<unsigned char>(argument[end]) & 0xC0) == 0x80)
        --end;
    return std::string(argument.substr(0, end)) + "…";
}

// An option's name as the program knows it: the letters š and ž may be written as in Bosnian.
std::string optionName(std::string_view name)
{
    // Only the whole name is mapped, so an argument such as "--rješenja=3" must be split at "="
    // first, as optionsOf and asksForListing do.
    if (name == "--rješenja")
        return std::string(listingOption);
    if (name == "--dužina")
        return "--duzina";
    return std::string(name);
}

// Trims the text and reads it with form::toInt32; whatever makes that throw a form::Error comes
// back as nullopt.
std::optional<int> wholeNumber(std::string_view text)
{
    try {
        return form::toInt32(trimmed(text));
    } catch (const form::Error&) {
        return std::nullopt;
    }
}

// Reads "1,3,5" into bits 0, 2 and 4: each piece between commas must be a topic number from 1 to
// topicCount, with spaces around it allowed. An empty piece, as in "1,,3" or after a trailing
// comma, refuses the whole text; a repeated topic only sets its bit again.
std::optional<std::bitset<topicCount>> topicsFrom(std::string_view text)
{
    std::bitset<topicCount> topics;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::optional<int> topic = wholeNumber(text.substr(0, comma));
        if (!topic || *topic < 1 || *topic > topicCount)
            return std::nullopt;
        topics.set(std::size_t(*topic - 1));
        if (comma == std::string_view::npos)
            return topics;
        text.remove_prefix(comma + 1);
    }
}

// The level's Bosnian name as the usage writes it, or its name in the current language.
std::optional<Level> levelFrom(std::string_view text)
{
    text = trimmed(text);
    // The plain-letter "tesko" is accepted besides the three source names and their translations;
    // the comparison is exact after trimming, so letter case matters.
    if (text == "tesko")
        return Level::Hard;
    for (int level = 0; level < levelCount; ++level)
        if (text == levelNames[std::size_t(level)] || text == levelText(Level(level)))
            return Level(level);
    return std::nullopt;
}

// An option as given: its name as the program knows it, and its value.
struct Option {
    std::string name;
    // A view into the caller's argument string, so it lives only as long as that string does;
    // empty for a flag.
    std::string_view value;
};

// The options of a command line in order, each with its value (after "=" or as the next
// argument; a flag takes none). Refused, naming it, where an option is unknown, given twice or
// without its value; `known` is said after an unknown one.
form::Outcome<std::vector<Option>> optionsOf(const std::vector<std::string>& arguments,
                                             const std::vector<std::string_view>& names,
                                             const std::vector<std::string_view>& flags, const std::string& known)
{
    std::vector<Option> options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Only the part before the first "=" is the name: "--teme=1,3" gives the name "--teme" and
        // the value "1,3".
        const std::size_t equals = argument.find('=');
        const std::string name = optionName(argument.substr(0, equals));
        const bool flag = std::find(flags.begin(), flags.end(), name) != flags.end();
        // An unknown name is refused before the duplicate check, and the message quotes the
        // argument as written, shortened by quoted().
        if (!flag && std::find(names.begin(), names.end(), name) == names.end())
            return refusal(
                language::filled(language::say("Vjezbe", "Nepoznata opcija: %1. %2"), {quoted(argument), known}));
        // Names are compared after optionName, so "--rješenja 3 --rjesenja 4" counts as one option
        // given twice.
        if (std::any_of(options.begin(), options.end(), [&](const Option& seen) { return seen.name == name; }))
            return refusal(language::filled(language::say("Vjezbe", "Opcija %1 je navedena dvaput."), {name}));
        std::string_view value;
        // A flag written with "=" is refused even when nothing follows the sign.
        if (flag && equals != std::string_view::npos)
            return refusal(language::filled(language::say("Vjezbe", "Opcija %1 nema vrijednost."), {name}));
        // A value after "=" may be empty ("--nivo="), and the caller's check then refuses it.
        // Without "=", the next argument is taken whatever it looks like, so "--nivo --teme" gives
        // --nivo the value "--teme", and that argument is never read as an option.
        if (equals != std::string_view::npos)
            value = argument.substr(equals + 1);
        else if (!flag && i + 1 < arguments.size())
            value = arguments[++i];
        else if (!flag)
            return refusal(language::filled(language::say("Vjezbe", "Iza opcije %1 treba vrijednost."), {name}));
        options.push_back({name, value});
    }
    return options;
}

bool given(const std::vector<Option>& options, std::string_view name)
{
    return std::any_of(options.begin(), options.end(), [&](const Option& option) { return option.name == name; });
}

} // namespace

// True for any argument whose name before "=" normalises to --rjesenja, whatever the rest of the
// line holds.
bool asksForListing(const std::vector<std::string>& arguments)
{
    return std::any_of(arguments.begin(), arguments.end(), [](const std::string& argument) {
        return optionName(std::string_view(argument).substr(0, argument.find('='))) == listingOption;
    });
}

form::Outcome<SeriesSettings> readListingOptions(const std::vector<std::string>& arguments)
{
    // No flags here, because every listing option takes a value.
    const form::Outcome<std::vector<Option>> options = optionsOf(
        arguments, {listingOption, "--teme", "--nivo", "--duzina"}, {},
        language::say("Vjezbe", "Opcije su --rjesenja N, --teme 1,3,5, --nivo lako|srednje|teško i --duzina 5|10|20."));
    if (!options)
        return options.refusal();
    // Topics, level and length that are left out come from defaultSettings; the number must come
    // from --rjesenja, as the check after the loop requires.
    SeriesSettings settings = defaultSettings(0);
    bool codeGiven = false;
    for (const auto& [name, value] : *options) {
        // looksLikeCode decides whether the value is a series code or a number; a code replaces
        // the whole settings at once.
        if (name == listingOption && looksLikeCode(value)) {
            const form::Outcome<SeriesSettings> coded = settingsFromCode(value);
            if (!coded)
                return coded.refusal();
            settings = *coded;
            codeGiven = true;
        } else if (name == listingOption) {
            const std::optional<int> number = wholeNumber(value);
            // The range check comes before the cast to std::uint32_t, so a negative number never
            // wraps into a large one.
            if (!number || *number < 1 || std::uint32_t(*number) > largestSeriesNumber)
                return refusal(language::say("Vjezbe", "Broj serije je cijeli broj od 1 do 999999."));
            settings.number = std::uint32_t(*number);
        } else if (name == "--teme") {
            const std::optional<std::bitset<topicCount>> topics = topicsFrom(value);
            if (!topics)
                return refusal(
                    language::say("Vjezbe", "Teme su brojevi od 1 do 7, odvojeni zarezima (npr. --teme 1,3,5)."));
            settings.topics = *topics;
        } else if (name == "--nivo") {
            const std::optional<Level> level = levelFrom(value);
            if (!level)
                return refusal(language::say("Vjezbe", "Nivo je lako, srednje ili teško."));
            settings.level = *level;
        } else {
            const std::optional<int> length = wholeNumber(value);
            if (!length || std::find(seriesLengths.begin(), seriesLengths.end(), *length) == seriesLengths.end())
                return refusal(language::say("Vjezbe", "Dužina serije je 5, 10 ili 20 zadataka."));
            settings.length = *length;
        }
    }
    // These checks run after the loop, so a wrong value anywhere is refused first. Duplicates are
    // refused above, so more than one option beside a code means --teme, --nivo or --duzina was
    // given with it, in whatever order they were written.
    if (!given(*options, listingOption))
        return refusal(language::say("Vjezbe", "Navedite broj serije: --rjesenja N."));
    // A code decides the whole series: the options it would override would only be ignored.
    if (codeGiven && options->size() > 1)
        return refusal(language::say(
            "Vjezbe", "Kod serije već nosi teme, nivo i dužinu: uz kod ne navodite --teme, --nivo ni --duzina."));
    return settings;
}

form::Outcome<WorksheetCommand> readWorksheetOptions(const std::vector<std::string>& arguments)
{
    // --bez-rjesenja is the only flag; --radni-list and --pdf are required, and --grupe defaults
    // to one group.
    const form::Outcome<std::vector<Option>> options =
        optionsOf(arguments, {worksheetOption, "--grupe", "--pdf"}, {"--bez-rjesenja"},
                  language::say("Vjezbe", "Uz --radni-list KOD idu --grupe N, --bez-rjesenja i --pdf DATOTEKA."));
    if (!options)
        return options.refusal();
    WorksheetCommand command;
    // Holds group A's coded settings; it stays empty until --radni-list is read.
    std::optional<SeriesSettings> first;
    std::size_t groups = 1;
    for (const auto& [name, value] : *options) {
        if (name == worksheetOption) {
            const form::Outcome<SeriesSettings> coded = settingsFromCode(value);
            if (!coded)
                return coded.refusal();
            first = *coded;
        } else if (name == "--grupe") {
            const std::optional<int> count = wholeNumber(value);
            // The range check comes before the cast to std::size_t, so a negative count cannot
            // wrap.
            if (!count || *count < 1 || std::size_t(*count) > largestGroupCount)
                return refusal(language::say("Vjezbe", "Broj grupa je od 1 do 6."));
            groups = std::size_t(*count);
        } else if (name == "--bez-rjesenja") {
            command.withKey = false;
        } else {
            // A blank name is refused, but a name that is accepted is kept as written, surrounding
            // spaces included.
            if (trimmed(value).empty())
                return refusal(language::say("Vjezbe", "Iza opcije --pdf treba ime datoteke."));
            command.pdf = std::string(value);
        }
    }
    // Both are checked after the loop, so a wrong value is refused first whatever the order of the
    // options.
    if (!first)
        return refusal(language::say("Vjezbe", "Navedite kod serije: --radni-list KOD."));
    if (command.pdf.empty())
        return refusal(language::say("Vjezbe", "Navedite datoteku: --pdf DATOTEKA."));
    // groupSettings derives each group's settings from the code's series by index: "--grupe 3"
    // gives groups 0, 1 and 2.
    for (std::size_t group = 0; group < groups; ++group)
        command.groups.push_back(groupSettings(*first, group));
    return command;
}

std::vector<std::string> listing(const Series& series)
{
    const SeriesSettings& settings = series.settings;
    // Joins the chosen topics as "1. name, 3. name" in Topic order, numbered from 1 as on the
    // command line.
    std::string topics;
    for (int topic = 0; topic < topicCount; ++topic)
        if (settings.topics[std::size_t(topic)])
            topics +=
                std::string(topics.empty() ? "" : ", ") + std::to_string(topic + 1) + ". " + topicText(Topic(topic));
    // A heading, the topics and an empty line come first, then two lines per task: the numbered
    // sentence and the indented answer. A 10-task series gives 23 lines.
    std::vector<std::string> lines{
        language::filled(language::say("Vjezbe", "Vježbe, serija %1 (kod %2): nivo %3, %4 zadataka"),
                         {std::to_string(settings.number), seriesCode(settings), levelText(settings.level),
                          std::to_string(settings.length)}),
        language::filled(language::say("Vjezbe", "Teme: %1"), {topics}),
        "",
    };
    for (std::size_t i = 0; i < series.tasks.size(); ++i) {
        lines.push_back(std::to_string(i + 1) + ". " + series.tasks[i].sentence);
        lines.push_back(language::filled(language::say("Vjezbe", "   Odgovor: %1"), {series.tasks[i].rightAnswer}));
    }
    return lines;
}

form::Outcome<std::vector<std::string>> teacherListing(const std::vector<std::string>& arguments)
{
    // Each step passes its refusal on as it stands; makeSeries returns an Outcome of its own, so
    // settings the options accepted can still be refused there.
    const form::Outcome<SeriesSettings> settings = readListingOptions(arguments);
    if (!settings)
        return settings.refusal();
    const form::Outcome<Series> series = makeSeries(*settings);
    if (!series)
        return series.refusal();
    return listing(*series);
}

std::vector<std::string> usage()
{
    // Lists the topics as "1 name, 2 name", without the period the listing uses.
    std::string topics;
    for (int topic = 0; topic < topicCount; ++topic)
        topics += std::string(topic == 0 ? "" : ", ") + std::to_string(topic + 1) + " " + topicText(Topic(topic));
    // The commands and their options are the program's own words in every language; what they do is said.
    return {
        said(SAY_LATER("Vjezbe", "Upotreba:")),
        "  Vjezbe",
        said(SAY_LATER("Vjezbe", "      otvara prozor za vježbanje;")),
        said(
            SAY_LATER("Vjezbe", "  Vjezbe --rjesenja N [--teme 1,3,5] [--nivo lako|srednje|teško] [--duzina 5|10|20]")),
        said(SAY_LATER("Vjezbe", "      ispisuje zadatke serije N (od 1 do 999999) s odgovorima, bez prozora;")),
        said(SAY_LATER("Vjezbe", "  Vjezbe --rjesenja KOD")),
        said(SAY_LATER("Vjezbe", "      isto za seriju čiji kod nosi i teme, nivo i dužinu;")),
        said(SAY_LATER("Vjezbe", "  Vjezbe --radni-list KOD [--grupe N] [--bez-rjesenja] --pdf DATOTEKA")),
        said(SAY_LATER("Vjezbe",
                       "      piše radne listove za N grupa (od 1 do 6, grupa A s ovim kodom) i rješenja u PDF;")),
        said(SAY_LATER("Vjezbe", "  Vjezbe --help (ili -h)")),
        said(SAY_LATER("Vjezbe", "      ispisuje ovu uputu.")),
        language::filled(language::say("Vjezbe", "Teme: %1."), {topics}),
        said(SAY_LATER("Vjezbe", "Izostavljena opcija uzima sve teme, nivo lako i 10 zadataka. Opcija se može pisati i "
                                 "--opcija=vrijednost.")),
    };
}

CommandLine readCommandLine(const std::vector<std::string>& arguments)
{
    // Only an empty argument list opens the window; any argument makes the program run without
    // one.
    if (arguments.empty())
        return {.opensWindow = true};
    // --help or -h anywhere on the line wins, even beside options that would be refused.
    if (std::any_of(arguments.begin(), arguments.end(),
                    [](const std::string& argument) { return argument == "--help" || argument == "-h"; }))
        return {.output = usage()};
    // Only the exact spelling --radni-list chooses worksheets. Any other line goes to the listing,
    // whose refusal names the first wrong or missing option.
    const bool asksForWorksheets = std::any_of(arguments.begin(), arguments.end(), [](const std::string& argument) {
        return std::string_view(argument).substr(0, argument.find('=')) == worksheetOption;
    });
    form::Refusal refused;
    if (asksForWorksheets) {
        const form::Outcome<WorksheetCommand> worksheets = readWorksheetOptions(arguments);
        if (worksheets)
            return {.worksheets = *worksheets};
        refused = worksheets.refusal();
    } else {
        const form::Outcome<std::vector<std::string>> lines = teacherListing(arguments);
        if (lines)
            return {.output = *lines};
        refused = lines.refusal();
    }
    // The refusal's message comes first, then the whole usage; main writes them to the error
    // output and ends with status 2.
    std::vector<std::string> errors{refused.message};
    for (std::string& line : usage())
        errors.push_back(std::move(line));
    return {.errors = std::move(errors), .status = 2};
}

} // namespace vjezbe
