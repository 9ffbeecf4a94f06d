#pragma once
// Stage 1: three persons, two givers, one trap. Give the two items to two different
// persons, then touch the third.

#include "framework/scene.h"

namespace rt {
class Registry;
}

namespace stages::st01 {

class Scene01 : public framework::Scene {
public:
    bool aflag{false};   ///< dBox holds an item
    bool bflag{false};   ///< dBox2 holds an item
    bool cflag{false};   ///< dBox3 holds an item
    bool baflag{false};  ///< amc was released at least once
    bool jjflag{false};  ///< the item jjmc was released at least once

    void dBoxTouchEnd();
    void dBox2TouchEnd();
    void dBox3TouchEnd();

    [[nodiscard]] std::optional<std::string> inspect(std::string_view field) const override;

protected:
    void clearState() override;
    void armTargets() override;
};

void registerClasses(rt::Registry& registry);

}  // namespace stages::st01
