// Stage 25's items: targets in test order and blocks in their fixed order. Every rule
// that holds takes effect; the item is used up once.

#include "framework/item.h"
#include "runtime/registry.h"
#include "stages/st25/scene.h"

namespace stages::st25 {
namespace {

using Rules = framework::ItemRulesOf<Scene>;
using framework::Item;

// A head released over an empty slot takes its place there; the slot frame names the
// head (2: head 1, 3: head 2, 4: head 5).
Rules headRules(int slotFrame) {
    Rules r{.targets = {{"n1Mc.hMc"}, {"n2Mc.hMc"}, {"n3Mc.hMc"}}};
    for (int k = 1; k <= 3; ++k) {
        const std::string slot = "n" + std::to_string(k) + "Mc.hMc";
        r.blocks.push_back({.target = k - 1,
                            .when = [k](const Scene& s) { return !s.hon(k); },
                            .steps = [slot, slotFrame](Scene& s, Item& it) {
                                it.use();
                                s.show(slot, slotFrame);
                            }});
    }
    return r;
}

const Rules kHed1 = headRules(2);
const Rules kHed2 = headRules(3);

// Head 5 on figure 1 before aflag fails the stage (picture 26); after it, the second
// aohuu giver plays.
const Rules kHed5 = [] {
    Rules r = headRules(4);
    r.blocks[0].steps = [](Scene& s, Item& it) {
        it.use();
        if (s.aflag)
            s.show("n1Mc.hMc", 4);
        else
            s.show("n1Mc", 2);
    };
    return r;
}();

const Rules kAohuu{
    .targets = {{"n1Mc.h2Mc"}, {"doll.h2Mc"}},
    .blocks = {{.target = 0,
                .when = [](const Scene& s) { return s.hon1 && !s.aflag; },
                .steps =
                    [](Scene& s, Item& it) {
                        s.show("n1Mc.body", 3);
                        s.aflag = true;
                        it.use();
                    }},
               {.target = 1,
                .when = [](const Scene& s) { return s.cflag && !s.dflag; },
                .steps =
                    [](Scene& s, Item& it) {
                        s.show("doll", 5);
                        s.dflag = true;
                        it.use();
                    }}},
};

const Rules kKait{
    .targets = {{"yBox"}},
    .blocks = {{.target = 0,
                .when = [](const Scene& s) { return s.bflag; },
                .steps =
                    [](Scene& s, Item& it) {
                        s.show("yBox", 3);
                        it.use();
                    }}},
};

const Rules kHasami{
    .targets = {{"doll.hMc"}},
    .blocks = {{.target = 0,
                .when = [](const Scene& s) { return !s.cflag; },
                .steps =
                    [](Scene& s, Item& it) {
                        s.show("doll", 3);
                        s.cflag = true;
                        it.use();
                    }}},
};

const Rules kDoll{
    .targets = {{"dBox"}},
    .blocks = {{.target = 0,
                .when = [](const Scene& s) { return s.cflag; },
                .steps =
                    [](Scene& s, Item& it) {
                        s.show("dBox", 3);
                        it.use();
                    }}},
};

template <const Rules& R>
using ItemOfStage = framework::ItemWith<Scene, R>;

}  // namespace

void registerItems(rt::Registry& registry) {
    using framework::itemLook;
    registry.add<ItemOfStage<kHed1>>({.name = "hed1mc", .looks = {{1, itemLook("head 1")}}});
    registry.add<ItemOfStage<kHed2>>({.name = "hed2mc", .looks = {{1, itemLook("head 2")}}});
    registry.add<ItemOfStage<kHed5>>({.name = "hed5mc", .looks = {{1, itemLook("head 5")}}});
    registry.add<ItemOfStage<kAohuu>>({.name = "aohuumc", .looks = {{1, itemLook("aohuu")}}});
    registry.add<ItemOfStage<kKait>>({.name = "kaitmc", .looks = {{1, itemLook("kait")}}});
    registry.add<ItemOfStage<kHasami>>({.name = "hasamimc", .looks = {{1, itemLook("scissors")}}});
    registry.add<ItemOfStage<kDoll>>({.name = "dollmc", .looks = {{1, itemLook("doll")}}});
}

}  // namespace stages::st25
