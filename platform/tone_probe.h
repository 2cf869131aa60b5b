#pragma once
// A look inside the tone call for its latency benchmark and its tests; the
// program itself never uses it.

struct ToneProbe {
    double firstWriteMs = -1.0;      // from the start of the call to its first write; -1 if none
    unsigned requestedLatencyUs = 0; // the device latency the call asks for
    unsigned grantedLatencyUs = 0;   // the buffer the device gave; 0 if it was never set up
};

// Every later tone call refills *probe before it returns (null: none does).
// Set it between calls, from the thread that makes them.
void setToneProbe(ToneProbe* probe);
