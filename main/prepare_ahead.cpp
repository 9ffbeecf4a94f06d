/*
 * Queues work for the preparer in three steps: looks without a position, the root's placed shapes
 * at each view offset, and item looks at the bar's slots.
 */
#include "main/prepare_ahead.h"

#include <vector>

#include "framework/host.h"
#include "framework/item.h"
#include "platform/desktop/look_preparer.h"
#include "runtime/registry.h"
#include "shell/album.h"

namespace game {

void prepareAhead(platform::desktop::LookPreparer& ahead, const rt::Registry& registry) {
    ahead.add(registry);
    ahead.add(shell::albumPictureLooks(registry));
    ahead.addPlaced(registry, "rootmc", "bg", {std::begin(framework::kViewX), std::end(framework::kViewX)});
    // The bar holds at most a row of items; each item is drawn about its slot's point.
    std::vector<rt::Point> slots;
    // Stops at the first slot whose point would lie on or past the right edge.
    for (int i = 0; framework::kSlotX + framework::kSlotStep * static_cast<float>(i) < rt::kScreenWidth; ++i)
        slots.push_back({framework::kSlotX + framework::kSlotStep * static_cast<float>(i), framework::kSlotY});
    std::vector<rt::Look> items;
    for (const auto& [name, entry] : registry.entries()) {
        if (entry.def.looks.empty()) continue;
        // The entry's class shows only on an instance, so one is made here and dropped again at
        // once.
        if (dynamic_cast<const framework::Item*>(entry.make().get()))
            for (const auto& [frame, look] : entry.def.looks) items.push_back(look);
    }
    ahead.addShapesAt(items, slots);
}

}  // namespace game
