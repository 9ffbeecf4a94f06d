#include "platform/desktop/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>

#include "platform/synth.h"

namespace platform::desktop {

namespace {
// SDL_mixer's music hook takes no argument: the one audio object lives here.
SdlAudio* gAudio = nullptr;
constexpr int kChannels = 32;
}  // namespace

SdlAudio::SdlAudio(std::filesystem::path programDir, rt::Mailbox& mailbox)
    : dir_(std::move(programDir)), mailbox_(mailbox) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "hollowmere: no sound device (%s); the game runs silent\n", SDL_GetError());
        return;
    }
    device_ = true;
    Mix_Init(MIX_INIT_MP3);
    Mix_AllocateChannels(kChannels);
    for (const auto& name : synth::effectNames()) chunk(name);
    gAudio = this;
    Mix_HookMusicFinished(&SdlAudio::musicFinished);
}

SdlAudio::~SdlAudio() {
    if (!device_) return;
    Mix_HookMusicFinished(nullptr);
    gAudio = nullptr;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, c] : chunks_) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const std::string& name) {
    if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
    auto wav = synth::wavFile(synth::effect(name));
    Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    chunks_[name] = c;
    return c;
}

void SdlAudio::playEffect(const std::string& name) {
    if (!device_) return;
    if (Mix_Chunk* c = chunk(name)) Mix_PlayChannel(-1, c, 0);  // all channels busy: skipped
}

bool SdlAudio::loadMusic(const std::string& file) {
    unloadMusic();
    loaded_ = true;
    if (!device_) return true;
    // Only a plain file name beside the program: the name never walks elsewhere.
    std::filesystem::path name(file);
    if (name.has_parent_path() || name.filename() != name) {
        std::fprintf(stderr, "hollowmere: music file name '%s' is not a plain file name\n", file.c_str());
        return false;
    }
    music_ = Mix_LoadMUS((dir_ / name).c_str());
    if (!music_ && !warnedMusic_) {
        warnedMusic_ = true;
        std::fprintf(stderr, "hollowmere: cannot play the music %s (%s); the game runs without music\n",
                     (dir_ / name).c_str(), Mix_GetError());
    }
    return true;
}

void SdlAudio::unloadMusic() {
    stopMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
    loaded_ = false;
}

void SdlAudio::playMusic(int loops) {
    current_ = 0;
    if (device_) Mix_HaltMusic();
    playing_ = false;
    if (!loaded_) return;
    playing_ = true;
    if (!music_) return;  // silent, but the game's state is that of a playing music
    unsigned playback = next_++;
    // SDL_mixer counts the repeats after the first pass (0: play once).
    if (Mix_PlayMusic(music_, std::max(loops - 1, 0)) == 0) current_ = playback;
    Mix_VolumeMusic(static_cast<int>(volume_ * MIX_MAX_VOLUME));
}

void SdlAudio::stopMusic() {
    current_ = 0;
    playing_ = false;
    if (device_) Mix_HaltMusic();
}

void SdlAudio::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (!device_) return;
    int v = static_cast<int>(volume_ * MIX_MAX_VOLUME);
    Mix_Volume(-1, v);
    Mix_VolumeMusic(v);
}

void SdlAudio::musicFinished() {
    if (gAudio) gAudio->finished(gAudio->current_.load());
}

void SdlAudio::finished(unsigned playback) {
    if (playback == 0) return;  // our own stop
    // On SDL_mixer's thread: hand over to the game thread, and only if this playback
    // is still the one running when the game gets there.
    mailbox_.post([this, playback] {
        if (current_ != playback) return;
        current_ = 0;
        playing_ = false;
        if (onComplete_) onComplete_();
    });
}

}  // namespace platform::desktop
