/*
 * Turns scenario text into a list of commands and stops at the first line whose shape is wrong.
 * Each line is trimmed, split into words and looked up by its first word in a table of checks; the
 * check found there judges the word count and the words themselves. An empty string from a check
 * means the line is good, and other text becomes the error message, paired with the line number.
 * Nothing is executed here: the checks look at words alone, so a path or label that names nothing
 * still passes. The table is built once and is only read afterwards, so parsing keeps no state
 * between calls.
 */
#include "platform/runner/scenario.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "runtime/store.h"

namespace platform::runner {

namespace {

// Runs of spaces and tabs count as one separator. A carriage return is not a separator here, so
// the line has to go through trim first, or the last word of a CRLF line would keep it and match
// no command.
std::vector<std::string> split(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // After trailing blanks the scan reaches the end with start equal to i; without this test
        // an empty word would be added and upset the word counts.
        if (i > start) words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

using Words = std::vector<std::string>;
// Checks one command's words; returns an error message, or "" when the line is good.
using Check = std::function<std::string(const Words&)>;

// The count includes the verb: `tap PATH` is 2 words. Checks call this before they index into the
// words, because it is what guarantees that those indexes exist.
std::string wantCount(const Words& w, std::size_t n, const char* usage) {
    return w.size() == n ? "" : std::string("expected: ") + usage;
}

std::string wantCount(const Words& w, std::size_t lo, std::size_t hi, const char* usage) {
    return w.size() >= lo && w.size() <= hi ? "" : std::string("expected: ") + usage;
}

// The limit is inclusive: with the default, 1000000 passes and 1000001 is refused. A number too
// big for long long makes parseInteger return none, so it gets the "whole number" message and not
// the "at most" one.
std::string wantNonNegative(const std::string& word, const char* what, long long limit = kMaxFrames) {
    auto n = parseInteger(word);
    if (!n || *n < 0) return std::string(what) + " must be a whole number of 0 or more, not '" + excerpt(word) + "'";
    if (*n > limit) return std::string(what) + " must be at most " + std::to_string(limit) + ", not " + excerpt(word);
    return "";
}

std::string wantNumber(const std::string& word, const char* what) {
    return parseNumber(word) ? "" : std::string(what) + " must be a number, not '" + excerpt(word) + "'";
}

// The list for the message grows while the options are compared, so it is complete exactly when no
// option matched.
std::string wantOneOf(const std::string& word, std::initializer_list<const char*> options) {
    std::string list;
    for (const char* o : options) {
        if (word == o) return "";
        list += (list.empty() ? "" : "|") + std::string(o);
    }
    return "expected " + list + ", not '" + excerpt(word) + "'";
}

// `absent` is accepted only where a line states an expectation; the `store` command passes false,
// so there the word gets no special treatment.
std::string wantValue(const std::string& word, bool absentAllowed) {
    if (absentAllowed && word == "absent") return "";
    if (rt::valueFromText(word)) return "";
    return "'" + excerpt(word) + "' is not a save value (true, false, an integer or a number with a dot" +
           std::string(absentAllowed ? ", or absent)" : ")");
}

// `until PATH frame N [within M]` and `until root LABEL [within M]`.
std::string checkUntil(const Words& w) {
    const char* usage = "until PATH frame N [within M] | until root LABEL [within M]";
    // The size test comes first because w[2] may not exist. The base is the length without the
    // optional `within M`: 4 for `until PATH frame N`, 3 for `until root LABEL`.
    bool framed = w.size() >= 4 && w[2] == "frame";
    std::size_t base = framed ? 4 : 3;
    // This must stay ahead of the reads below: a bare `until` has one word and leaves here, before
    // w[1] is touched. Only base or base + 2 words get through, so `within` without its number is
    // refused too.
    if (w.size() != base && w.size() != base + 2) return std::string("expected: ") + usage;
    if (framed) {
        if (auto e = wantNonNegative(w[3], "the frame"); !e.empty()) return e;
    } else if (w[1] != "root") {
        return std::string("expected: ") + usage;
    }
    if (w.size() == base + 2) {
        // `until root menu within 50` has 5 words and base 3, so w[3] must be `within` and w[4] is
        // the limit.
        if (w[base] != "within") return "expected 'within M' after the target, not '" + excerpt(w[base]) + "'";
        if (auto e = wantNonNegative(w[base + 1], "the frame limit"); !e.empty()) return e;
    }
    return "";
}

// The second word selects the form, and each form tests its word count before it reads later
// words. A new form needs its own branch above the final return, and its name in the message for a
// bare `expect`.
std::string checkExpect(const Words& w) {
    if (w.size() < 2) return "expect what? (root, frame, visible, exists, x, y, alpha, store, disk, items, "
                             "played, not-played, called, calls, not-called, opened, volume, music, quit)";
    const std::string& what = w[1];
    if (what == "root") return wantCount(w, 3, "expect root LABEL");
    if (what == "frame") {
        if (auto e = wantCount(w, 4, "expect frame PATH N"); !e.empty()) return e;
        return wantNonNegative(w[3], "the frame");
    }
    if (what == "visible" || what == "exists") {
        if (auto e = wantCount(w, 4, "expect visible|exists PATH true|false"); !e.empty()) return e;
        return wantOneOf(w[3], {"true", "false"});
    }
    if (what == "x" || what == "y" || what == "alpha") {
        if (auto e = wantCount(w, 4, "expect x|y|alpha PATH N"); !e.empty()) return e;
        return wantNumber(w[3], "the value");
    }
    if (what == "store" || what == "disk") {
        if (auto e = wantCount(w, 4, "expect store|disk KEY VALUE|absent"); !e.empty()) return e;
        return wantValue(w[3], true);
    }
    if (what == "items") {
        if (w.size() < 3) return "expected: expect items CLASS ... (or: expect items none)";
        // `expect items none` has exactly 3 words and skips this loop; `expect items A none` has 4
        // and is refused.
        if (w.size() > 3)
            for (std::size_t i = 2; i < w.size(); ++i)
                if (w[i] == "none") return "'none' stands alone: expect items none";
        return "";
    }
    if (what == "played") {
        if (auto e = wantCount(w, 3, 4, "expect played NAME [N]"); !e.empty()) return e;
        return w.size() == 4 ? wantNonNegative(w[3], "the count") : "";
    }
    if (what == "not-played" || what == "not-called") return wantCount(w, 3, "expect not-played|not-called NAME");
    if (what == "called") {
        if (w.size() < 3) return "expected: expect called OP [with ARG ...]";
        // Words after `with` are not checked, neither their number nor their form.
        if (w.size() > 3 && w[3] != "with") return "expected 'with' after the operation, not '" + excerpt(w[3]) + "'";
        return "";
    }
    if (what == "calls") return "";  // none listed: no call at all
    if (what == "opened") return wantCount(w, 2, 3, "expect opened [PREFIX]");
    if (what == "volume") {
        if (auto e = wantCount(w, 3, "expect volume V"); !e.empty()) return e;
        return wantNumber(w[2], "the volume");
    }
    if (what == "music") {
        if (auto e = wantCount(w, 3, "expect music playing|stopped|off"); !e.empty()) return e;
        return wantOneOf(w[2], {"playing", "stopped", "off"});
    }
    if (what == "quit") return wantCount(w, 2, "expect quit");
    return "unknown expectation '" + excerpt(what) + "'";
}

// The map is a function-local static, built at the first call. Returning a reference matters: the
// caller compares an iterator from one call with end() from another, which is valid only within
// the same map.
const std::map<std::string, Check, std::less<>>& checks() {
    static const std::map<std::string, Check, std::less<>> table = {
        {"store",
         [](const Words& w) -> std::string {
             if (auto e = wantCount(w, 3, "store KEY VALUE"); !e.empty()) return e;
             return wantValue(w[2], false);
         }},
        {"launch", [](const Words& w) -> std::string { return wantCount(w, 1, "launch"); }},
        {"relaunch", [](const Words& w) -> std::string { return wantCount(w, 1, "relaunch"); }},
        {"frames",
         [](const Words& w) -> std::string {
             if (auto e = wantCount(w, 2, "frames N"); !e.empty()) return e;
             return wantNonNegative(w[1], "the frame count");
         }},
        {"until", checkUntil},
        {"tap", [](const Words& w) -> std::string { return wantCount(w, 2, "tap PATH"); }},
        {"release", [](const Words& w) -> std::string { return wantCount(w, 2, "release PATH"); }},
        {"press", [](const Words& w) -> std::string { return wantCount(w, 2, "press PATH"); }},
        {"move", [](const Words& w) -> std::string { return wantCount(w, 2, "move PATH"); }},
        {"drag", [](const Words& w) -> std::string { return wantCount(w, 3, "drag PATH TARGET"); }},
        {"swipe",
         [](const Words& w) -> std::string {
             if (auto e = wantCount(w, 2, "swipe left|right|up|down"); !e.empty()) return e;
             return wantOneOf(w[1], {"left", "right", "up", "down"});
         }},
        {"view",
         [](const Words& w) -> std::string {
             if (auto e = wantCount(w, 2, "view N"); !e.empty()) return e;
             return wantNonNegative(w[1], "the view");
         }},
        {"show", [](const Words& w) -> std::string { return wantCount(w, 2, "show PATH"); }},
        {"key",
         [](const Words& w) -> std::string {
             if (auto e = wantCount(w, 2, "key back"); !e.empty()) return e;
             return wantOneOf(w[1], {"back"});
         }},
        {"deactivate", [](const Words& w) -> std::string { return wantCount(w, 1, "deactivate"); }},
        {"activate", [](const Words& w) -> std::string { return wantCount(w, 1, "activate"); }},
        {"network",
         [](const Words& w) -> std::string {
             if (auto e = wantCount(w, 2, "network up|down"); !e.empty()) return e;
             return wantOneOf(w[1], {"up", "down"});
         }},
        {"status",
         [](const Words& w) -> std::string {
             // Only the first argument is held to a list; CODE and LEVEL may be any words.
             if (auto e = wantCount(w, 4, "status ad|store|analytics CODE LEVEL"); !e.empty()) return e;
             return wantOneOf(w[1], {"ad", "store", "analytics"});
         }},
        {"clock",
         [](const Words& w) -> std::string {
             if (auto e = wantCount(w, 2, "clock +MS"); !e.empty()) return e;
             // The plus sign is required and then cut off, because parseInteger does not accept
             // one. `+3000` is checked as 3000, while `+-5` becomes -5 and is refused as negative.
             if (w[1].size() < 2 || w[1][0] != '+') return "expected: clock +MS (e.g. clock +3000)";
             return wantNonNegative(w[1].substr(1), "the milliseconds", kMaxClockStepMs);
         }},
        {"mark", [](const Words& w) -> std::string { return wantCount(w, 1, "mark"); }},
        {"expect", checkExpect},
    };
    return table;
}

}  // namespace

// The limit counts bytes of the input, not of the result: an escaped byte adds up to four
// characters but uses up one.
std::string excerpt(std::string_view text, std::size_t limit) {
    std::string out;
    std::size_t shown = 0;
    for (; shown < text.size() && shown < limit; ++shown) {
        // Where char is signed, a byte of 0x80 or more would be negative, pass the `< 0x20` test
        // and be escaped; as unsigned it is copied through, which keeps UTF-8 text readable.
        auto c = static_cast<unsigned char>(text[shown]);
        if (c == 0) {
            out += "\\0";
        } else if (c < 0x20 && c != '\t') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    // With 250 bytes and a limit of 200 this adds "... (50 more characters)".
    if (shown < text.size()) out += "... (" + std::to_string(text.size() - shown) + " more characters)";
    return out;
}

std::optional<long long> parseInteger(std::string_view word) {
    if (word.empty()) return std::nullopt;
    long long v = 0;
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, v);
    // from_chars stops quietly at the first character that does not fit, so `12a` is caught only
    // by p != end. Overflow is reported through ec.
    if (ec != std::errc{} || p != end) return std::nullopt;
    return v;
}

std::optional<double> parseNumber(std::string_view word) {
    if (word.empty()) return std::nullopt;
    double v = 0;
    const char* end = word.data() + word.size();
    auto [p, ec] = std::from_chars(word.data(), end, v);
    // from_chars also reads `inf` and `nan`, so they need the finiteness test to be refused.
    if (ec != std::errc{} || p != end || !std::isfinite(v)) return std::nullopt;
    return v;
}

// On an error the commands before the bad line are still in the script; only an empty error field
// says that the whole text was accepted.
Parsed parseScenario(std::string_view text) {
    Parsed out;
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        // Counted before blank and comment lines are skipped, so that numbers match the file.
        ++lineNo;
        std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        // The line is trimmed and not empty here, so split yields at least one word and words[0]
        // exists.
        Command cmd{lineNo, std::string(line), split(line)};
        auto it = checks().find(cmd.words[0]);
        if (it == checks().end()) {
            out.error = ParseError{lineNo, "unknown command '" + excerpt(cmd.words[0]) + "'"};
            return out;
        }
        if (std::string e = it->second(cmd.words); !e.empty()) {
            out.error = ParseError{lineNo, e};
            return out;
        }
        out.script.commands.push_back(std::move(cmd));
    }
    return out;
}

}  // namespace platform::runner
