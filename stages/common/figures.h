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

// Furniture and boxes that several stages hold, composed where no one glyph says it.

/// Two doors side by side: a cupboard, not a filing cabinet.
inline const rt::Thing kCupboard{"cupboard",
                                 {{.emoji = "🚪", .cx = 0.3f, .cy = 0.5f, .size = 0.7f},
                                  {.emoji = "🚪", .cx = 0.7f, .cy = 0.5f, .size = 0.7f}}};
/// A brown crate with a log on its face: wood, not cardboard.
inline const rt::Thing kWoodenBox{"wooden box",
                                  {{.emoji = "🟫", .cx = 0.5f, .cy = 0.5f, .size = 0.85f},
                                   {.emoji = "🪵", .cx = 0.5f, .cy = 0.55f, .size = 0.42f}}};
/// A brown crate with a lock on its front.
inline const rt::Thing kChest{"chest",
                              {{.emoji = "🟫", .cx = 0.5f, .cy = 0.5f, .size = 0.85f},
                               {.emoji = "🔒", .cx = 0.5f, .cy = 0.5f, .size = 0.36f}}};
/// A pan over a flame: a stove that is cooking (a stage adds what is in the pan).
inline const rt::Thing kStove{"stove",
                              {{.emoji = "🍳", .cx = 0.5f, .cy = 0.38f, .size = 0.6f},
                               {.emoji = "🔥", .cx = 0.5f, .cy = 0.82f, .size = 0.34f}}};

}  // namespace stages::common::figures
