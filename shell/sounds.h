#pragma once
// The game's sound effects, by name. Each is a short sound played once from a new
// instance when it is needed (`audio->playEffect(name)`); they overlap freely.

#include <array>
#include <string_view>

namespace shell {

inline constexpr std::array<std::string_view, 26> kEffects = {
    // shell and stage framework
    "ClickSE", "bellSE", "getSE", "seicouSE", "sippaiSE", "endSE", "shakinSE",
    // stages
    "katyaSE", "truSE", "ninSE", "zabaSE", "syunSE", "panSE", "hipSE", "gusaSE", "gatyaSE",
    "doreSE", "bomSE", "bakiSE", "wahahaSE", "tyokSE", "ponSE", "katkatSE", "jyuwaSE", "ikaSE",
    "donSE"};

}  // namespace shell
