// Build step: writes the game's background tune as a WAV file, which the build then
// encodes into bgm.mp3 beside the program.
#include <cstdio>

#include "platform/synth.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.wav\n", argv[0]);
        return 2;
    }
    auto wav = platform::synth::wavFile(platform::synth::tune());
    std::FILE* f = std::fopen(argv[1], "wb");
    if (!f || std::fwrite(wav.data(), 1, wav.size(), f) != wav.size() || std::fclose(f) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
