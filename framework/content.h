#pragma once
// What each stage says about itself that the framework shows: the caption of every item
// picture it gives, the caption of every failure picture it shows, and its hint pages.
//
// A stage fills its own StageContent while it declares its classes (stages/classes.cpp
// hands each stage its entry); the framework reads the book when it declares the item
// window, the game-over panel's pictures and the hint panels, which therefore come after
// the stages. A failure picture that two stages show is captioned once, by the lower.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace framework {

struct StageContent {
    /// Item picture number (1..124) -> what the item is ("scissors").
    std::map<int, std::string> itemPictures;
    /// Failure picture number (1..29) -> what went wrong ("Stung by the beehive").
    std::map<int, std::string> failurePictures;
    /// Page 1 is a nudge, the last page the whole solution.
    std::vector<std::string> hintPages;
};

class StageBook {
public:
    /// The entry of stage n, made on first use.
    StageContent& stage(int n);
    [[nodiscard]] const StageContent* find(int n) const;
    [[nodiscard]] const std::map<int, StageContent>& stages() const { return stages_; }

    /// The caption of item picture n, from whichever stage gives it.
    [[nodiscard]] std::optional<std::string> itemCaption(int picture) const;
    /// The caption of failure picture n, from the lowest stage that captions it.
    [[nodiscard]] std::optional<std::string> failureCaption(int picture) const;

private:
    std::map<int, StageContent> stages_;
};

/// Hint pages a stage has: one fixed page for stage 1, five for stage 25, else three.
[[nodiscard]] int hintPagesOf(int stage);

}  // namespace framework
