#pragma once
// The game's shape, in one place: how many stages there are and which one ends the game,
// how many failure pictures and item pictures, how the album pages them, and the root's
// frames that follow from them. Every loop, table and range of the game, its tests and
// its build (platform/platform.cmake reads kStages from here) follows from these.

#include <array>

namespace shell::shape {

inline constexpr int kStages = 25;
/// The stage whose win is the ending, not a clear panel.
inline constexpr int kEndingStage = 25;
/// Failure pictures 1 .. kFailurePictures (the game-over panel's and the album's).
inline constexpr int kFailurePictures = 29;
/// Item pictures 1 .. kItemPictures (the item window's).
inline constexpr int kItemPictures = 124;

/// The album's pages in the order it lays them out, three columns and four rows a page;
/// 0 is an empty slot. Pictures 28 and 29 came last and close pages 1 and 2.
inline constexpr int kAlbumPageSize = 12;
inline constexpr std::array<std::array<int, kAlbumPageSize>, 3> kAlbumPages{{
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 28},
    {12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 29},
    {23, 24, 25, 26, 27, 0, 0, 0, 0, 0, 0, 0},
}};
inline constexpr int kAlbumPageCount = static_cast<int>(kAlbumPages.size());

// The root's frames: the screens, then one frame a stage, then the ending.
inline constexpr int kInitFrame = 2;
inline constexpr int kStartUpFrame = 6;
inline constexpr int kHomeFrame = 10;
inline constexpr int kSelectFrame = 15;
inline constexpr int kAlbumFrame = 20;
inline constexpr int kFirstStageFrame = 25;
/// The root frame of stage n (1 .. kStages).
constexpr int stageFrame(int n) { return kFirstStageFrame + n - 1; }
inline constexpr int kEndFrame = stageFrame(kStages) + 1;

static_assert(kInitFrame < kStartUpFrame && kStartUpFrame < kHomeFrame && kHomeFrame < kSelectFrame &&
                  kSelectFrame < kAlbumFrame && kAlbumFrame < kFirstStageFrame,
              "no two screens share a root frame");
static_assert(stageFrame(kStages) < kEndFrame, "the ending follows the last stage's frame");
static_assert(kEndingStage >= 1 && kEndingStage <= kStages);

/// Whether the album holds every failure picture once and nothing else.
consteval bool albumHoldsEveryPictureOnce() {
    std::array<int, kFailurePictures + 1> seen{};
    for (const auto& page : kAlbumPages)
        for (int n : page) {
            if (n < 0 || n > kFailurePictures) return false;
            if (n > 0 && ++seen[static_cast<std::size_t>(n)] > 1) return false;
        }
    for (int n = 1; n <= kFailurePictures; ++n)
        if (seen[static_cast<std::size_t>(n)] != 1) return false;
    return true;
}
static_assert(albumHoldsEveryPictureOnce(), "the album pages every failure picture once");

}  // namespace shell::shape
