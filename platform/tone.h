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
// The device is driven from a thread of its own, opened and closed within
// each call. A device that is slow or stops answering (a sound server
// starting up or hung, a pipe nobody reads) cannot hold the caller: the call
// returns false at most 150 ms after the tone's end and leaves that thread
// with the device. If the device then takes the rest of the tone, the tone
// ends where it got to with a short fade. A later call that finds that
// thread still busy waits for it up to 100 ms from its own start; the tone
// then starts, and the call ends, that much later. If the thread is busy
// still, the call does not touch the device: it waits out its duration (at
// least those 100 ms) and returns false. Either way a call lasts at most its
// duration + 250 ms. A pipe whose reader has gone does not end the program.
//
// Nothing else is kept between calls, so it may be called from any thread,
// one call at a time.
bool playTone(unsigned frequencyHz, unsigned durationMs);

// The same on a named ALSA PCM ("default" for playTone).
bool playToneOn(const char* pcmName, unsigned frequencyHz, unsigned durationMs);
