#pragma once
// Stage 25, the last stage, and the trigger of the ending.

#include "framework/content.h"

namespace rt {
class Registry;
}

namespace stages::st25 {

/// Declares the scene st25bgmc, its objects, its items and the ending trigger st25endmc.
void registerClasses(rt::Registry& registry, framework::StageContent& content);

}  // namespace stages::st25
