#pragma once
// The samples of a tone, apart from any sound device: a sine at a quarter of
// full scale with raised-cosine fades at both ends, 48 kHz, mono, 16 bits.
#include <cstddef>
#include <cstdint>

constexpr unsigned toneSampleRate = 48000;
constexpr double tonePeakLevel = 0.25; // of full scale: audible, never harsh

// A tone needs a frequency above 0 and below half the sample rate.
constexpr bool tonePlayable(unsigned frequencyHz)
{
    return frequencyHz > 0 && frequencyHz < toneSampleRate / 2;
}

// The frames of a tone lasting durationMs.
constexpr std::uint64_t toneFrames(unsigned durationMs)
{
    return std::uint64_t(toneSampleRate) * durationMs / 1000;
}

// The length of each of the two fades in frames: 5 ms, half a cycle for tones
// below 100 Hz, never more than half the tone.
std::uint64_t toneFadeFrames(unsigned frequencyHz, std::uint64_t totalFrames);

// Writes `count` samples of a tone of totalFrames frames, from frame `first`
// on. Pieces written one after the other make the same tone as one call.
// Frames at or past the end, and all of a tone that is not playable, are
// silence.
void fillTone(unsigned frequencyHz, std::uint64_t totalFrames, std::uint64_t first, std::int16_t* out,
              std::size_t count);

// The same for a tone that has to end early, at frame cutFrame: from there it
// falls to silence over toneFadeFrames frames, as it would at its own end,
// with its phase going on. A cut at or past the end leaves the whole tone.
void fillToneCut(unsigned frequencyHz, std::uint64_t totalFrames, std::uint64_t cutFrame, std::uint64_t first,
                 std::int16_t* out, std::size_t count);
