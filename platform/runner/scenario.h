#pragma once
// Scenario files: a script of what a player does and what must then hold, one command
// a line. Parsing checks every line's shape before anything runs, so a typo near the
// end of a long scenario is reported at once with its line.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::runner {

struct Command {
    int line{0};                    ///< 1-based line in the file
    std::string text;               ///< the line as written, trimmed
    std::vector<std::string> words; ///< split at blanks; words[0] is the verb
};

struct Script {
    std::vector<Command> commands;
};

struct ParseError {
    int line{0};
    std::string message;
};

struct Parsed {
    Script script;
    std::optional<ParseError> error;  ///< the first bad line, if any
};

/// The most a line may ask for: a clock step (ms) and a frame count (`frames`, `within`,
/// a frame number). Larger numbers are refused at their line: the virtual clock would
/// overflow, and no scenario means to wait that long.
inline constexpr long long kMaxClockStepMs = 1'000'000'000;  // about 11.5 days
inline constexpr long long kMaxFrames = 1'000'000;           // about 9 hours at 30 a second

/// How much of a line or a word a message quotes.
inline constexpr std::size_t kQuoteLimit = 200;

/// Text as a message may quote it: at most `limit` characters, then how many more there
/// were; a NUL or another control character is shown as \0 or \xNN, so that it cannot
/// cut the message short or reach the terminal.
std::string excerpt(std::string_view text, std::size_t limit = kQuoteLimit);

/// Reads scenario text. Blank lines and lines whose first non-blank character is '#'
/// are skipped. The first line that is not a command of the language is the error.
Parsed parseScenario(std::string_view text);

/// Reads a whole integer ("12", "-3"); none for anything else.
std::optional<long long> parseInteger(std::string_view word);
/// Reads a number ("0.4", "12", "-1.5"); none for anything else.
std::optional<double> parseNumber(std::string_view word);

}  // namespace platform::runner
