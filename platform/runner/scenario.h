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

/// Reads scenario text. Blank lines and lines whose first non-blank character is '#'
/// are skipped. The first line that is not a command of the language is the error.
Parsed parseScenario(std::string_view text);

/// Reads a whole integer ("12", "-3"); none for anything else.
std::optional<long long> parseInteger(std::string_view word);
/// Reads a number ("0.4", "12", "-1.5"); none for anything else.
std::optional<double> parseNumber(std::string_view word);

}  // namespace platform::runner
