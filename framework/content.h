#pragma once
// What each stage says about itself that the framework shows: the picture and name of
// every item it gives, the picture and caption of every failure picture it shows, and
// its hint pages.
//
// A stage fills its own StageContent while it declares its classes (stages/classes.cpp
// hands each stage its entry); the framework reads the book when it declares the item
// window, the game-over panel's pictures and the hint panels, which therefore come after
// the stages. A failure picture that two stages show is captioned once, by the lower.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/looks.h"

namespace framework {

struct StageContent {
    /// Item picture number (1..124) -> the item's glyphs and what it is ("scissors").
    std::map<int, rt::Captioned> itemPictures;
    /// Failure picture number (1..29) -> a small scene of glyphs that shows what went
    /// wrong, and its caption ("Stung by the beehive").
    std::map<int, rt::Captioned> failurePictures;
    /// Page 1 is a nudge, the last page the whole solution.
    std::vector<std::string> hintPages;
};

class StageBook {
public:
    /// The entry of stage n, made on first use.
    StageContent& stage(int n);
    [[nodiscard]] const StageContent* find(int n) const;
    [[nodiscard]] const std::map<int, StageContent>& stages() const { return stages_; }

    /// Item picture n, from whichever stage gives it.
    [[nodiscard]] const rt::Captioned* itemPicture(int picture) const;
    /// Failure picture n, from the lowest stage that shows it.
    [[nodiscard]] const rt::Captioned* failurePicture(int picture) const;
    /// Their captions.
    [[nodiscard]] std::optional<std::string> itemCaption(int picture) const;
    [[nodiscard]] std::optional<std::string> failureCaption(int picture) const;

private:
    std::map<int, StageContent> stages_;
};

/// Hint pages a stage has: one fixed page for stage 1, five for stage 25, else three.
[[nodiscard]] int hintPagesOf(int stage);

}  // namespace framework
