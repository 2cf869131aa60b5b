#pragma once

// Plays a steady tone of frequencyHz for durationMs and returns when it has
// ended. The call always lasts the full duration, also when there is no
// sound device; it then returns false. It prints nothing.
//
// A duration of 0 returns at once with true (there is nothing to play).
// A frequency of 0, or one at or above half the 48 kHz sample rate, cannot
// be played: the call waits out the duration without touching the device
// and returns false.
//
// The device is opened and closed within each call; nothing is kept between
// calls, so it may be called from any thread, one call at a time.
bool playTone(unsigned frequencyHz, unsigned durationMs);

// The same on a named ALSA PCM ("default" for playTone).
bool playToneOn(const char* pcmName, unsigned frequencyHz, unsigned durationMs);

// What one call did, for measuring the layer. Times are from the start of the call.
struct ToneStats {
    double firstWriteMs = -1.0;      // when the first samples went to the device; -1 if none did
    unsigned requestedLatencyUs = 0; // the device latency the layer asks for
    unsigned grantedLatencyUs = 0;   // the buffer the device gave; 0 if it was never set up
    double totalMs = 0.0;            // the length of the whole call
};

// playToneOn that also fills *stats (which may be null).
bool playToneOnStats(const char* pcmName, unsigned frequencyHz, unsigned durationMs,
                     ToneStats* stats);
