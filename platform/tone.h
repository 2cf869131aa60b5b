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
// each call. A device that stops answering (a hung sound server, a pipe
// nobody reads) cannot hold the caller: the call returns false at most
// 150 ms after the tone's end and leaves that thread waiting on the device.
// While it waits, later calls do not touch the device: they wait out their
// duration and return false. A pipe whose reader has gone does not end the
// program.
//
// Nothing else is kept between calls, so it may be called from any thread,
// one call at a time.
bool playTone(unsigned frequencyHz, unsigned durationMs);

// The same on a named ALSA PCM ("default" for playTone).
bool playToneOn(const char* pcmName, unsigned frequencyHz, unsigned durationMs);
