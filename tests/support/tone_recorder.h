#pragma once
// Stands in for the real tone call in the window's tests: records each call
// and lets a test look at the window at the moment a tone starts.
#include <QVector>
#include <functional>

struct ToneCall {
    unsigned frequencyHz;
    unsigned durationMs;
};

QVector<ToneCall>& recordedTones();

// Called inside each tone call, before it returns; pass an empty function to remove.
void setToneHook(std::function<void(const ToneCall&)> hook);
