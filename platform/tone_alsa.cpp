// The blocking tone call over ALSA. Each call opens the PCM, writes the tone
// in small pieces, drains and closes it; nothing stays open between calls.
#include "tone.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned sampleRate = 48000;
constexpr unsigned requestedLatencyUs = 40000;  // small enough that the tone starts promptly
constexpr double peakLevel = 0.25;               // of full scale: audible, never harsh
constexpr std::uint64_t shortestFadeFrames = sampleRate * 5 / 1000;
constexpr snd_pcm_uframes_t pieceFrames = sampleRate * 5 / 1000;
constexpr int maxFailedWrites = 8;  // in a row, each followed by a recovery

const double pi = std::acos(-1.0);

// ALSA reports errors on stderr by default; the presentation must stay quiet.
void silentAlsaError(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa()
{
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(silentAlsaError); });
}

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Below 100 Hz a 5 ms fade would change the level faster than the tone itself
// moves and be heard as a thump; there the fade lasts half a cycle.
std::uint64_t fadeFrames(unsigned frequencyHz, std::uint64_t total)
{
    const std::uint64_t halfCycle = sampleRate / 2 / frequencyHz;
    return std::min(std::max(shortestFadeFrames, halfCycle), total / 2);
}

// Raised-cosine fades at both ends, so the tone starts and stops without a click.
double envelope(std::uint64_t n, std::uint64_t total, std::uint64_t fade)
{
    const std::uint64_t fromEdge = std::min(n, total - 1 - n);
    if (fade == 0 || fromEdge >= fade)
        return 1.0;
    return 0.5 * (1.0 - std::cos(pi * double(fromEdge) / double(fade)));
}

// The phase is taken from whole numbers, so it does not drift over long tones.
void fillPiece(std::int16_t* out, std::uint64_t first, std::uint64_t count,
               unsigned frequencyHz, std::uint64_t total)
{
    const std::uint64_t fade = fadeFrames(frequencyHz, total);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t n = first + i;
        const std::uint64_t cycle = (std::uint64_t(frequencyHz) * n) % sampleRate;
        const double s = std::sin(2.0 * pi * double(cycle) / double(sampleRate));
        out[i] = std::int16_t(std::lround(peakLevel * 32767.0 * envelope(n, total, fade) * s));
    }
}

class Pcm
{
public:
    explicit Pcm(const char* name)
    {
        if (snd_pcm_open(&handle_, name, SND_PCM_STREAM_PLAYBACK, 0) < 0)
            handle_ = nullptr;
    }
    ~Pcm()
    {
        if (handle_)
            snd_pcm_close(handle_);
    }
    Pcm(const Pcm&) = delete;
    Pcm& operator=(const Pcm&) = delete;

    snd_pcm_t* get() const { return handle_; }

private:
    snd_pcm_t* handle_ = nullptr;
};

// Writes all of the tone; false as soon as the device fails beyond recovery.
bool writeTone(snd_pcm_t* pcm, unsigned frequencyHz, std::uint64_t total,
               Clock::time_point start, ToneStats* stats)
{
    std::int16_t piece[pieceFrames];
    int failedWrites = 0;
    for (std::uint64_t done = 0; done < total;) {
        const std::uint64_t count = std::min<std::uint64_t>(pieceFrames, total - done);
        fillPiece(piece, done, count, frequencyHz, total);
        std::uint64_t offset = 0;
        while (offset < count) {
            if (stats && stats->firstWriteMs < 0.0)
                stats->firstWriteMs = msSince(start);
            const snd_pcm_sframes_t r =
                snd_pcm_writei(pcm, piece + offset, snd_pcm_uframes_t(count - offset));
            if (r > 0) {
                offset += std::uint64_t(r);
                failedWrites = 0;
                continue;
            }
            if (++failedWrites > maxFailedWrites)
                return false;
            if (r < 0 && r != -EAGAIN && snd_pcm_recover(pcm, int(r), 1) < 0)
                return false;
        }
        done += count;
    }
    // An underrun at the very end still leaves everything written played.
    const int err = snd_pcm_drain(pcm);
    return err >= 0 || err == -EPIPE;
}

bool playOnDevice(const char* pcmName, unsigned frequencyHz, std::uint64_t total,
                  Clock::time_point start, ToneStats* stats)
{
    if (!pcmName)
        return false;
    silenceAlsa();
    Pcm pcm(pcmName);
    if (!pcm.get())
        return false;
    if (snd_pcm_set_params(pcm.get(), SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED,
                           1, sampleRate, 1, requestedLatencyUs) < 0)
        return false;
    if (stats) {
        snd_pcm_uframes_t buffer = 0;
        snd_pcm_uframes_t period = 0;
        if (snd_pcm_get_params(pcm.get(), &buffer, &period) >= 0)
            stats->grantedLatencyUs = unsigned(std::uint64_t(buffer) * 1000000 / sampleRate);
    }
    return writeTone(pcm.get(), frequencyHz, total, start, stats);
}

} // namespace

bool playToneOnStats(const char* pcmName, unsigned frequencyHz, unsigned durationMs,
                     ToneStats* stats)
{
    const Clock::time_point start = Clock::now();
    if (stats) {
        *stats = ToneStats();
        stats->requestedLatencyUs = requestedLatencyUs;
    }
    bool played = true;
    if (durationMs > 0) {
        const std::uint64_t total = std::uint64_t(sampleRate) * durationMs / 1000;
        const bool playable = frequencyHz > 0 && frequencyHz < sampleRate / 2;
        played = playable && playOnDevice(pcmName, frequencyHz, total, start, stats);
        // A file or a failed device is done long before the tone would be;
        // the caller's timing must not depend on that.
        std::this_thread::sleep_until(start + std::chrono::milliseconds(durationMs));
    }
    if (stats)
        stats->totalMs = msSince(start);
    return played;
}

bool playToneOn(const char* pcmName, unsigned frequencyHz, unsigned durationMs)
{
    return playToneOnStats(pcmName, frequencyHz, durationMs, nullptr);
}

bool playTone(unsigned frequencyHz, unsigned durationMs)
{
    return playToneOnStats("default", frequencyHz, durationMs, nullptr);
}
