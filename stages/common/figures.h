#pragma once
// The figures that come back from stage to stage, drawn alike wherever they appear so
// that a player knows them again.

#include "runtime/looks.h"

namespace stages::common::figures {

inline const rt::Thing kMuscleMan{"muscle man",
                                  {{.emoji = "🧔‍♂️", .cx = 0.42f, .cy = 0.5f, .size = 0.85f},
                                   {.emoji = "💪", .cx = 0.82f, .cy = 0.68f, .size = 0.42f}}};
inline const rt::Thing kCat{"cat", {{.emoji = "🐈"}}};
/// The player's friend.
inline const rt::Thing kFriend{"friend", {{.emoji = "🧑‍🦱"}}};
inline const rt::Thing kThug{"thug", {{.emoji = "🦹‍♂️"}}};
inline const rt::Thing kOldMan{"old man", {{.emoji = "👴"}}};
inline const rt::Thing kBoy{"boy", {{.emoji = "👦"}}};

}  // namespace stages::common::figures
