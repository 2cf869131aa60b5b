#include "tone_generator.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint64_t shortestFadeFrames = toneSampleRate * 5 / 1000;

const double pi = std::acos(-1.0);

// Raised cosine over the fade.
double rise(std::uint64_t fromEdge, std::uint64_t fade)
{
    if (fromEdge >= fade)
        return 1.0;
    return 0.5 * (1.0 - std::cos(pi * double(fromEdge) / double(fade)));
}

// The same at both ends alike.
double envelope(std::uint64_t n, std::uint64_t total, std::uint64_t fade)
{
    return rise(std::min(n, total - 1 - n), fade);
}

// After a cut, the fall of a tone that ended one fade later.
double cutEnvelope(std::uint64_t n, std::uint64_t cut, std::uint64_t fade)
{
    if (n < cut)
        return 1.0;
    if (n - cut >= fade)
        return 0.0;
    return rise(fade - 1 - (n - cut), fade);
}

} // namespace

// Below 100 Hz a 5 ms fade would change the level faster than the tone itself
// moves and be heard as a thump; there the fade lasts half a cycle.
std::uint64_t toneFadeFrames(unsigned frequencyHz, std::uint64_t totalFrames)
{
    const std::uint64_t halfCycle = frequencyHz > 0 ? toneSampleRate / 2 / frequencyHz : 0;
    return std::min(std::max(shortestFadeFrames, halfCycle), totalFrames / 2);
}

void fillTone(unsigned frequencyHz, std::uint64_t totalFrames, std::uint64_t first, std::int16_t* out,
              std::size_t count)
{
    fillToneCut(frequencyHz, totalFrames, totalFrames, first, out, count);
}

// The phase is taken from whole numbers, so it does not drift over long tones.
void fillToneCut(unsigned frequencyHz, std::uint64_t totalFrames, std::uint64_t cutFrame, std::uint64_t first,
                 std::int16_t* out, std::size_t count)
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
        const double gain = envelope(n, totalFrames, fade) * cutEnvelope(n, cutFrame, fade);
        out[i] = std::int16_t(std::lround(tonePeakLevel * 32767.0 * gain * s));
    }
}
