// Our own sounds: every effect the game plays exists and is heard, and the WAV files
// made from them (and from the tune the build encodes) are well formed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "platform/synth.h"

using namespace platform::synth;

// Checks the synthesiser from two sides: the set of named effects, then the bytes of the WAV files
// built from samples. The first test compares a fixed list of names with effectNames() in both
// directions and measures the samples behind each name. The second wraps one effect and the tune
// with wavFile() and reads the header fields back at their byte offsets.
TEST(Synth, EveryEffectOfTheGameIsItsOwnAudibleSound) {
    const char* used[] = {"ClickSE", "seicouSE", "sippaiSE", "getSE",  "bellSE",  "endSE",    "shakinSE",
                          "katyaSE", "truSE",    "ninSE",    "zabaSE", "syunSE",  "panSE",    "hipSE",
                          "gusaSE",  "gatyaSE",  "doreSE",   "bomSE",  "bakiSE",  "wahahaSE", "tyokSE",
                          "ponSE",   "katkatSE", "jyuwaSE",  "ikaSE",  "donSE"};
    // With the lookup of each name below, equal counts mean no effect was added to the synthesiser
    // without being listed here.
    EXPECT_EQ(effectNames().size(), std::size(used));
    std::set<std::vector<std::int16_t>> distinct;
    for (const char* name : used) {
        SCOPED_TRACE(name);
        EXPECT_NE(std::find(effectNames().begin(), effectNames().end(), name), effectNames().end());
        auto samples = effect(name);
        ASSERT_FALSE(samples.empty());
        EXPECT_LE(samples.size(), static_cast<std::size_t>(kSampleRate * 2)) << "an effect is short";
        int peak = 0;
        // Widened to int before abs, so a sample of -32768 counts as 32768.
        for (auto s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 3000) << "too quiet to hear";
        distinct.insert(samples);
    }
    EXPECT_EQ(distinct.size(), std::size(used)) << "two effects sound the same";
}

TEST(Synth, WavFilesCarryTheirSamples) {
    auto tuneSamples = tune();
    ASSERT_GT(tuneSamples.size(), static_cast<std::size_t>(kSampleRate * 10));
    for (const auto& samples : {effect("ClickSE"), tuneSamples}) {
        auto wav = wavFile(samples);
        // A 44-byte header, then two bytes a sample: 100 samples make 244 bytes, with 236 in the
        // RIFF size and 200 in the data size. Asserted because the reads below rely on that
        // length.
        ASSERT_EQ(wav.size(), 44 + samples.size() * 2);
        EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
        EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
        EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
        std::uint32_t riff = 0, data = 0, rate = 0;
        std::memcpy(&riff, wav.data() + 4, 4);  // little-endian on every machine we build for
        std::memcpy(&rate, wav.data() + 24, 4);
        std::memcpy(&data, wav.data() + 40, 4);
        EXPECT_EQ(riff, wav.size() - 8);
        EXPECT_EQ(data, samples.size() * 2);
        EXPECT_EQ(rate, static_cast<std::uint32_t>(kSampleRate));
        std::int16_t first = 0;
        std::memcpy(&first, wav.data() + 44, 2);
        EXPECT_EQ(first, samples[0]);
    }
}
