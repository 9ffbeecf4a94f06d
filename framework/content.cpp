/*
 * Stores and looks up what each stage says about itself, in a map ordered by stage number, so a
 * search by picture number answers from the lowest stage that has it.
 */
#include "shell/shape.h"
#include "framework/content.h"

namespace framework {

// A new number gets an empty entry; references already handed out stay valid as more are added, as
// std::map guarantees.
StageContent& StageBook::stage(int n) { return stages_[n]; }

// Unlike stage(), this adds nothing: an unknown number gives null.
const StageContent* StageBook::find(int n) const {
    auto it = stages_.find(n);
    return it == stages_.end() ? nullptr : &it->second;
}

const rt::Captioned* StageBook::itemPicture(int picture) const {
    for (const auto& [n, c] : stages_)
        if (auto it = c.itemPictures.find(picture); it != c.itemPictures.end()) return &it->second;
    return nullptr;
}

const rt::Captioned* StageBook::failurePicture(int picture) const {
    for (const auto& [n, c] : stages_)  // ascending: the lower stage's picture wins
        if (auto it = c.failurePictures.find(picture); it != c.failurePictures.end()) return &it->second;
    return nullptr;
}

std::optional<std::string> StageBook::itemCaption(int picture) const {
    if (const rt::Captioned* p = itemPicture(picture)) return p->caption;
    return std::nullopt;
}

std::optional<std::string> StageBook::failureCaption(int picture) const {
    if (const rt::Captioned* p = failurePicture(picture)) return p->caption;
    return std::nullopt;
}

int hintPagesOf(int stage) { return stage == 1 ? 1 : stage == shell::shape::kEndingStage ? 5 : 3; }

}  // namespace framework
