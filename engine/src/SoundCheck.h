#pragma once
// The check every sound passes before the audio library is given it: a
// header that lies (no channels, no rate, a sample size of nothing, data
// past the end of the file) makes the library divide by zero or read past
// the sound, so such a sound is refused and stays silent.
#include <string>

namespace engine {

// True for a RIFF WAVE file of PCM or floating-point samples with 1 to 8
// channels, a rate from 1 Hz to 384 kHz, a sample size the format has, a
// block size that matches, and a data chunk inside the file; and for an Ogg
// Vorbis file whose first page is whole and names 1 to 8 channels at such a
// rate. Otherwise false, with the reason in `error`.
bool isPlayableSound(const std::string& bytes, std::string& error);

}  // namespace engine
