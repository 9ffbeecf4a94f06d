#pragma once
// Our own sounds, made in code: the short effects the game plays by name, and the tune
// that the build encodes into bgm.mp3. Mono 16-bit samples.

#include <cstdint>
#include <string>
#include <vector>

namespace platform::synth {

inline constexpr int kSampleRate = 22050;

/// The names of every effect the game plays.
const std::vector<std::string>& effectNames();

/// The samples of a named effect; a name we do not know gets a short neutral blip.
std::vector<std::int16_t> effect(const std::string& name);

/// The background tune: one pass of about twenty seconds, made to loop.
std::vector<std::int16_t> tune();

/// A RIFF/WAVE file holding the samples.
std::vector<std::uint8_t> wavFile(const std::vector<std::int16_t>& samples, int sampleRate = kSampleRate);

}  // namespace platform::synth
