#pragma once
// The game over: the host's holder `gover`, its panel `gmc` (`govermc`) and the failure
// picture clip `gimg` (`gimgmc`, pictures 1..29).
//
//   gover frame 1   closed, empty
//   gover frame 2   the panel. Opening it pauses the music, shows the advertisement
//                   backdrop and starts a network monitor; frame 10 plays sippaiSE;
//                   frame 60 counts the result and arms retry and back; from then on
//                   the hint button follows the network once per displayed frame.
//   gover frame 22  the same panel with no failure picture: a card says so. It is the
//                   dead end of one trap of stage 21, which selects no picture.
//
// The panel covers the whole screen and takes every touch, so nothing of the stage
// beneath can be touched once it is open.

#include <memory>

#include "runtime/clip.h"
#include "runtime/services.h"

namespace rt {
class Registry;
}

namespace framework {

class StageBook;

/// Shows failure picture n on a picture clip and records it (`fcatN` = 1 unless it is
/// already 2, opened in the album). Picture 1 too, though the clip starts there.
void selectFailurePicture(rt::Clip& gimg, int picture);

class GameOverPanel : public rt::Clip {
public:
    bool jflag{false};
    std::shared_ptr<rt::NetworkMonitor> monitor;
    rt::Clip* parentObject{nullptr};

    void checkHTTP();
    void sePlay();
    void moveStage();
    void hintBtnClick();
    void beBtnClick();
    void reBtnClick();
    void reSet();

    [[nodiscard]] std::optional<std::string> inspect(std::string_view field) const override;

protected:
    void onFrame(int frame) override;
};

void registerGameOver(rt::Registry& registry, const StageBook& book);

}  // namespace framework
