#pragma once
// What the explorer must find on each stage: the failure pictures the stage shows, the
// dead ends its rules make (each with the rule), and the bounds of its search. Read by
// the random player too, for the marks in the explorer's scenario files.

#include <set>
#include <string>
#include <vector>

namespace explorer {

/// Where a scenario file written by the explorer starts its actions, and its outcome.
inline constexpr const char* kActionsMark = "# the actions";
inline constexpr const char* kOutcomeMark = "# the outcome";

struct Bounds {
    int depth{40};      ///< actions from the start of play
    int states{5000};   ///< states told apart
    /// States more, past the bounds, to tell whether a state that leads on to some the
    /// search left unexpanded can still be won.
    int settle{2500};
};

/// A dead end the stage's rules make: play goes on, but the win can no longer be
/// reached. `fatal` is the action that made it so, in the explorer's short words (the
/// first of the shortest road into it, a wait without its frames); `reason` names the
/// rule.
struct KnownDeadEnd {
    std::string fatal;
    std::string reason;
};

struct StageEnds {
    std::set<int> pictures;               ///< every failure picture the stage shows
    std::vector<KnownDeadEnd> deadEnds;
};

const StageEnds& endsOf(int stage);
Bounds boundsOf(int stage);

}  // namespace explorer
