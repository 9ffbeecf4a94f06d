// Outward links: which address each button hands to the system, and that only https
// addresses ever reach it.

#include <gtest/gtest.h>

#include "shell/links.h"
#include "shell_fakes.h"

namespace shell_test {
namespace {

// Checks the link rules at three depths: the address test by itself, the choice of address from
// the settings, and real presses on the store and review buttons. The fake system records what it
// was asked to open, so a refusal shows as an address absent from that list. Expected addresses
// come from the same settings the code under test reads, so changing a test address needs no
// change here.
TEST(ShellLinks, OnlyHttpsAddressesWithAHostAreSecure) {
    struct Case {
        const char* url;
        bool secure;
    };
    // The scheme is matched whatever its case and a host must follow it. A space, a line break or
    // a double quote refuses the address, even where the rest is well formed.
    const Case cases[] = {
        {"https://store.example.com/app/hollowmere", true},
        {"HTTPS://store.example.com/app/x", true},
        {"https://play.example.com/store/apps/details?id=a.b", true},
        {"http://store.example.com/app/x", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///path-without-host", false},
        {"https://host/a b", false},
        {"https://host/a\nb", false},
        {"https://host/\"--arg", false},
        {" https://host/", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(shell::isSecureLink(c.url), c.secure) << c.url;
}

TEST(ShellLinks, TheReviewPageFollowsThePlatformTheStorePageDoesNot) {
    struct Case {
        const char* maker;
        const char* review;
        const char* crossPromo;
    };
    // The match on the maker is case-sensitive and finds "iOS" inside a longer text: "Apple iOS
    // 17" gets the iOS pages, "ios lower case" the Android ones.
    const Case cases[] = {
        {"Apple iOS 17", "link.review.ios", "link.crosspromo.ios"},
        {"iOS", "link.review.ios", "link.crosspromo.ios"},
        {"Android Linux", "link.review.android", "link.crosspromo.android"},
        {"ios lower case", "link.review.android", "link.crosspromo.android"},
        {"", "link.review.android", "link.crosspromo.android"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.maker);
        Device d(c.maker);
        rt::Stage& st = d.bare();
        EXPECT_EQ(shell::reviewLink(st), d.settings.get(c.review));
        EXPECT_EQ(shell::crossPromoLink(st), d.settings.get(c.crossPromo));
        EXPECT_EQ(shell::storeLink(st), d.settings.get("link.store"));
    }
}

TEST(ShellLinks, AnAddressThatIsNotHttpsIsNotOpened) {
    Device d;
    rt::Stage& st = d.bare();
    EXPECT_TRUE(shell::openLink(st, "https://store.example.com/app/x"));
    EXPECT_FALSE(shell::openLink(st, "http://store.example.com/app/x"));
    EXPECT_FALSE(shell::openLink(st, ""));
    EXPECT_EQ(d.system.opened(), (std::vector<std::string>{"https://store.example.com/app/x"}));
    // Two refusals give two lines, so the address that did open logged nothing.
    EXPECT_EQ(d.log.lines().size(), 2u) << "each refusal says why";
}

TEST(ShellLinks, TheStoreAndReviewButtonsOpenTheirPageOnEveryPress) {
    Device d("iOS");
    rt::Stage& st = d.bare();
    auto store = st.create("storebtnmc", "storeBtn");
    auto review = st.create("reviewbtnmc", "reb");
    store->x = 0;
    // Set apart from the store button so that a press on one centre does not land on the other.
    review->x = 300;
    st.top().addChild(store);
    st.top().addChild(review);
    rt::Point onStore = store->bounds().centre(), onReview = review->bounds().centre();
    for (int i = 0; i < 2; ++i) {
        st.pointerDown(0, onStore);
        st.pointerUp(0, onStore);
    }
    st.pointerDown(0, onReview);  // the page opens on the press, released or not
    EXPECT_EQ(d.system.opened(),
              (std::vector<std::string>{d.settings.get("link.store"), d.settings.get("link.store"),
                                        d.settings.get("link.review.ios")}));
    // Two store presses and one review press make three clicks.
    EXPECT_EQ(d.audio.playCount("ClickSE"), 3);
}

}  // namespace
}  // namespace shell_test
