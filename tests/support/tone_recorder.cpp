/*
 * Records each tone request in a shared list instead of playing it, then passes it to the test's
 * hook if one is set, and always reports success.
 */
#include "tone_recorder.h"
#include "tone.h"

namespace {
std::function<void(const ToneCall&)>& hook()
{
    static std::function<void(const ToneCall&)> h;
    return h;
}
}

QVector<ToneCall>& recordedTones()
{
    static QVector<ToneCall> calls;
    return calls;
}

void setToneHook(std::function<void(const ToneCall&)> h)
{
    hook() = std::move(h);
}

bool playToneOn(const char*, unsigned frequencyHz, unsigned durationMs)
{
    const ToneCall call{frequencyHz, durationMs};
    recordedTones().append(call);
    // An empty hook is skipped, so only the record is kept.
    if (hook())
        hook()(call);
    return true;
}

bool playTone(unsigned frequencyHz, unsigned durationMs)
{
    return playToneOn("default", frequencyHz, durationMs);
}
