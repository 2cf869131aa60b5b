// The blocking tone call over ALSA. Each call plays its tone in a session on
// a thread of its own: open the PCM, write the tone in small pieces, drain,
// close. The caller waits for the session only until shortly after the
// tone's end, so a device that never answers cannot hold the program. A
// device that only answers late costs the next call a brief wait, not its
// tone.
#include "tone.h"
#include "tone_generator.h"
#include "tone_probe.h"

#include <alsa/asoundlib.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned requestedLatencyUs = 40000; // small enough that the tone starts promptly
constexpr snd_pcm_uframes_t pieceFrames = toneSampleRate * 5 / 1000;
constexpr int maxFailedWrites = 8; // in a row, each followed by a recovery
// A real device plays out its buffer after the last write, and its first
// open may be slow; a session later than this past the tone's end is late,
// and its call stops waiting for it.
constexpr std::chrono::milliseconds sessionGrace(150);
// A late session ends soon after its call has given up, so the next call
// waits this long for it; one still running then is stuck.
constexpr std::chrono::milliseconds sessionWait(100);

ToneProbe* probe = nullptr; // only the calling thread uses it

// ALSA reports errors on stderr by default; the presentation must stay quiet.
void silentAlsaError(const char*, int, const char*, int, const char*, ...) {}

void silenceAlsa()
{
    static std::once_flag once;
    std::call_once(once, [] { snd_lib_error_set_handler(silentAlsaError); });
}

double msBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// What a session reports back to its call.
struct Outcome {
    bool played = false;
    double firstWriteMs = -1.0;
    unsigned grantedLatencyUs = 0;
};

// The one device session at a time. A session stuck in the device outlives
// its call, maybe even main(), so this is never destroyed.
struct Sessions {
    std::mutex mutex;
    std::condition_variable ended;
    bool running = false;
    std::uint64_t started = 0;  // sessions started so far
    std::uint64_t finished = 0; // the last one that finished
    Outcome outcome;            // and what it did
};

Sessions& sessions()
{
    static Sessions* const s = new Sessions;
    return *s;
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

// Writes all of the tone; false as soon as the device fails beyond recovery,
// or when the caller stops waiting before the tone is all written. A tone
// the device is that late with ends where it got to, with a fade instead of
// a click; one it has taken nothing of is not begun.
bool writeTone(snd_pcm_t* pcm, unsigned frequencyHz, std::uint64_t total, Clock::time_point start,
               Clock::time_point giveUp, Outcome& outcome)
{
    std::int16_t piece[pieceFrames];
    int failedWrites = 0;
    bool late = false;
    std::uint64_t cut = total;
    std::uint64_t end = total;
    for (std::uint64_t done = 0; done < end;) {
        if (!late && Clock::now() >= giveUp) {
            if (done == 0)
                return false;
            late = true;
            cut = done;
            end = std::min(total, cut + toneFadeFrames(frequencyHz, total));
        }
        const std::uint64_t count = std::min<std::uint64_t>(pieceFrames, end - done);
        fillToneCut(frequencyHz, total, cut, done, piece, count);
        std::uint64_t offset = 0;
        while (offset < count) {
            if (outcome.firstWriteMs < 0.0)
                outcome.firstWriteMs = msBetween(start, Clock::now());
            const snd_pcm_sframes_t r = snd_pcm_writei(pcm, piece + offset, snd_pcm_uframes_t(count - offset));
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
    return !late && (err >= 0 || err == -EPIPE);
}

Outcome playOnDevice(const std::string& pcmName, unsigned frequencyHz, std::uint64_t total, Clock::time_point start,
                     Clock::time_point giveUp)
{
    Outcome outcome;
    Pcm pcm(pcmName.c_str());
    if (!pcm.get())
        return outcome;
    if (snd_pcm_set_params(pcm.get(), SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, toneSampleRate, 1,
                           requestedLatencyUs)
        < 0)
        return outcome;
    snd_pcm_uframes_t buffer = 0;
    snd_pcm_uframes_t period = 0;
    if (snd_pcm_get_params(pcm.get(), &buffer, &period) >= 0)
        outcome.grantedLatencyUs = unsigned(std::uint64_t(buffer) * 1000000 / toneSampleRate);
    outcome.played = writeTone(pcm.get(), frequencyHz, total, start, giveUp, outcome);
    return outcome;
}

// A write into a pipe whose reader has gone raises SIGPIPE, which would end
// the program. Blocked in the one thread that writes to the device, it makes
// the write fail instead; the signal left pending goes with the thread.
void blockSigpipe()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void runSession(std::uint64_t id, const std::string pcmName, unsigned frequencyHz, std::uint64_t total,
                Clock::time_point start, Clock::time_point giveUp)
{
    blockSigpipe();
    const Outcome outcome = playOnDevice(pcmName, frequencyHz, total, start, giveUp);
    Sessions& s = sessions();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.running = false;
    s.finished = id;
    s.outcome = outcome;
    s.ended.notify_all();
}

// Plays the tone in a new session and waits for it until shortly after the
// tone's end. A tone that had to wait for an earlier session starts, and
// ends, that much later.
bool playInSession(const char* pcmName, unsigned frequencyHz, std::uint64_t total, Clock::time_point start,
                   Clock::time_point& end)
{
    Sessions& s = sessions();
    std::unique_lock<std::mutex> lock(s.mutex);
    if (s.running) {
        // A late session is about to end; one still running after the wait
        // hangs in the device, and another one would only hang beside it.
        if (!s.ended.wait_until(lock, start + sessionWait, [&] { return !s.running; }))
            return false;
        end += Clock::now() - start;
    }
    const Clock::time_point giveUp = end + sessionGrace;
    const std::uint64_t id = ++s.started;
    try {
        std::thread(runSession, id, std::string(pcmName), frequencyHz, total, start, giveUp).detach();
    } catch (...) { // no thread to be had: no tone this time
        return false;
    }
    s.running = true;
    if (!s.ended.wait_until(lock, giveUp, [&] { return s.finished == id; }))
        return false;
    if (probe) {
        probe->firstWriteMs = s.outcome.firstWriteMs;
        probe->grantedLatencyUs = s.outcome.grantedLatencyUs;
    }
    return s.outcome.played;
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
    if (durationMs == 0)
        return true;
    Clock::time_point end = start + std::chrono::milliseconds(durationMs);
    bool played = false;
    if (pcmName && tonePlayable(frequencyHz)) {
        silenceAlsa();
        played = playInSession(pcmName, frequencyHz, toneFrames(durationMs), start, end);
    }
    // A file or a failed device is done long before the tone would be;
    // the caller's timing must not depend on that.
    std::this_thread::sleep_until(end);
    return played;
}

bool playTone(unsigned frequencyHz, unsigned durationMs)
{
    return playToneOn("default", frequencyHz, durationMs);
}
