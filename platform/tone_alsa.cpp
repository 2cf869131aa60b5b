// The blocking tone call over ALSA. Each call opens the PCM, writes the tone
// in small pieces, drains and closes it; nothing stays open between calls.
#include "tone.h"
#include "tone_generator.h"
#include "tone_probe.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned requestedLatencyUs = 40000;  // small enough that the tone starts promptly
constexpr snd_pcm_uframes_t pieceFrames = toneSampleRate * 5 / 1000;
constexpr int maxFailedWrites = 8;  // in a row, each followed by a recovery

ToneProbe* probe = nullptr;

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
               Clock::time_point start)
{
    std::int16_t piece[pieceFrames];
    int failedWrites = 0;
    for (std::uint64_t done = 0; done < total;) {
        const std::uint64_t count = std::min<std::uint64_t>(pieceFrames, total - done);
        fillTone(frequencyHz, total, done, piece, count);
        std::uint64_t offset = 0;
        while (offset < count) {
            if (probe && probe->firstWriteMs < 0.0)
                probe->firstWriteMs = msSince(start);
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
                  Clock::time_point start)
{
    if (!pcmName)
        return false;
    silenceAlsa();
    Pcm pcm(pcmName);
    if (!pcm.get())
        return false;
    if (snd_pcm_set_params(pcm.get(), SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED,
                           1, toneSampleRate, 1, requestedLatencyUs) < 0)
        return false;
    if (probe) {
        snd_pcm_uframes_t buffer = 0;
        snd_pcm_uframes_t period = 0;
        if (snd_pcm_get_params(pcm.get(), &buffer, &period) >= 0)
            probe->grantedLatencyUs = unsigned(std::uint64_t(buffer) * 1000000 / toneSampleRate);
    }
    return writeTone(pcm.get(), frequencyHz, total, start);
}

} // namespace

void setToneProbe(ToneProbe* p)
{
    probe = p;
}

bool playToneOn(const char* pcmName, unsigned frequencyHz, unsigned durationMs)
{
    const Clock::time_point start = Clock::now();
    if (probe) {
        *probe = ToneProbe();
        probe->requestedLatencyUs = requestedLatencyUs;
    }
    bool played = true;
    if (durationMs > 0) {
        played = tonePlayable(frequencyHz) &&
                 playOnDevice(pcmName, frequencyHz, toneFrames(durationMs), start);
        // A file or a failed device is done long before the tone would be;
        // the caller's timing must not depend on that.
        std::this_thread::sleep_until(start + std::chrono::milliseconds(durationMs));
    }
    return played;
}

bool playTone(unsigned frequencyHz, unsigned durationMs)
{
    return playToneOn("default", frequencyHz, durationMs);
}
