#include "tone_generator.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint64_t shortestFadeFrames = toneSampleRate * 5 / 1000;

const double pi = std::acos(-1.0);

// Raised cosine over the fade, at both ends alike.
double envelope(std::uint64_t n, std::uint64_t total, std::uint64_t fade)
{
    const std::uint64_t fromEdge = std::min(n, total - 1 - n);
    if (fromEdge >= fade)
        return 1.0;
    return 0.5 * (1.0 - std::cos(pi * double(fromEdge) / double(fade)));
}

} // namespace

// Below 100 Hz a 5 ms fade would change the level faster than the tone itself
// moves and be heard as a thump; there the fade lasts half a cycle.
std::uint64_t toneFadeFrames(unsigned frequencyHz, std::uint64_t totalFrames)
{
    const std::uint64_t halfCycle = frequencyHz > 0 ? toneSampleRate / 2 / frequencyHz : 0;
    return std::min(std::max(shortestFadeFrames, halfCycle), totalFrames / 2);
}

// The phase is taken from whole numbers, so it does not drift over long tones.
void fillTone(unsigned frequencyHz, std::uint64_t totalFrames, std::uint64_t first, std::int16_t* out,
              std::size_t count)
{
    const bool playable = tonePlayable(frequencyHz);
    const std::uint64_t fade = toneFadeFrames(frequencyHz, totalFrames);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t n = first + i;
        if (!playable || n >= totalFrames) {
            out[i] = 0;
            continue;
        }
        const std::uint64_t cycle = (std::uint64_t(frequencyHz) * n) % toneSampleRate;
        const double s = std::sin(2.0 * pi * double(cycle) / double(toneSampleRate));
        out[i] = std::int16_t(std::lround(tonePeakLevel * 32767.0 * envelope(n, totalFrames, fade) * s));
    }
}
