#pragma once
// Sound through SDL2_mixer: the effects made by synth at start, the music streamed from
// a file beside the program. With no sound device, or no music file, the game runs
// silent and says so once.

#include <atomic>
#include <filesystem>
#include <map>
#include <string>

#include "runtime/services.h"

typedef struct Mix_Chunk Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform::desktop {

class SdlAudio : public rt::Audio {
public:
    SdlAudio(std::filesystem::path programDir, rt::Mailbox& mailbox);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void playEffect(const std::string& name) override;
    bool loadMusic(const std::string& file) override;
    void unloadMusic() override;
    void playMusic(int loops) override;
    void stopMusic() override;
    [[nodiscard]] bool musicLoaded() const override { return loaded_; }
    [[nodiscard]] bool musicPlaying() const override { return playing_; }
    void onMusicComplete(std::function<void()> handler) override { onComplete_ = std::move(handler); }
    void setVolume(float volume) override;
    [[nodiscard]] float volume() const override { return volume_; }
    void setAmbientMode() override {}  // a desktop mixes with other programs' sound anyway

private:
    static void musicFinished();
    void finished(unsigned playback);
    Mix_Chunk* chunk(const std::string& name);

    std::filesystem::path dir_;
    rt::Mailbox& mailbox_;
    bool device_{false};
    bool warnedMusic_{false};
    std::map<std::string, Mix_Chunk*> chunks_;
    Mix_Music* music_{nullptr};
    bool loaded_{false};   // the game loaded music (even when it cannot be heard)
    bool playing_{false};
    float volume_{1};
    // The playback running now, 0 for none. SDL_mixer reports the end of the music on
    // its own thread and also when we stop it ourselves; only the end of the playback
    // still running counts.
    std::atomic<unsigned> current_{0};
    unsigned next_{1};
    std::function<void()> onComplete_;
};

}  // namespace platform::desktop
