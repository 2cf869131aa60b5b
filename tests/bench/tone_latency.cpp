// Benchmark: how soon the tone call starts writing to the device, what
// device latency it asks for and gets, and how long the call lasts against
// its duration, on a file PCM; and how long it lasts on a device that never
// answers. Goals: first write <= 10 ms after the call, latency <= 50 ms,
// length within +-10 ms of the duration.
// This is a measurement only; it never fails on time.
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <alsa/asoundlib.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "alsaconfig.h"
#include "tone.h"
#include "tone_probe.h"

namespace {

struct Spread {
    double median = 0.0;
    double min = 0.0;
    double max = 0.0;
};

Spread spreadOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2.0;
    return {median, v.front(), v.back()};
}

void silentAlsaError(const char*, int, const char*, int, const char*, ...) {}

// What ALSA alone needs before anything can be written: open and set up the
// same PCM the same way, then close it.
double bareOpenMs(const char* pcm)
{
    QElapsedTimer timer;
    timer.start();
    snd_pcm_t* handle = nullptr;
    if (snd_pcm_open(&handle, pcm, SND_PCM_STREAM_PLAYBACK, 0) < 0)
        return -1.0;
    snd_pcm_set_params(handle, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, 48000, 1, 40000);
    const double ms = timer.nsecsElapsed() / 1e6;
    snd_pcm_close(handle);
    return ms;
}

// One call with the probe on; its length is timed from here.
struct Call {
    ToneProbe probe;
    double totalMs = 0.0;
    bool played = false;
};

Call measuredCall(const char* pcm, unsigned durationMs)
{
    Call call;
    setToneProbe(&call.probe);
    QElapsedTimer timer;
    timer.start();
    call.played = playToneOn(pcm, 1000, durationMs);
    call.totalMs = timer.nsecsElapsed() / 1e6;
    setToneProbe(nullptr);
    return call;
}

} // namespace

class BenchToneLatency : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QCOMPARE(::mkfifo(QFile::encodeName(dir_.filePath("fifo")).constData(), 0600), 0);
        QVERIFY(useAlsaConfig(dir_.filePath("asound.conf"), alsaFilePcm("bench", dir_.filePath("bench.wav"), "wav")
                                                                + alsaFilePcm("fifo", dir_.filePath("fifo"), "raw")));
        snd_lib_error_set_handler(silentAlsaError);
    }

    // The first call also reads ALSA's configuration.
    void firstCall()
    {
        const Call c = measuredCall("bench", 300);
        QVERIFY(c.played);
        std::printf("FIGURE tone_latency: first call in the process: first write %.3f ms, "
                    "latency asked %u us, granted %u us, length %.3f ms for 300 ms\n",
                    c.probe.firstWriteMs, c.probe.requestedLatencyUs, c.probe.grantedLatencyUs, c.totalMs);
        std::fflush(stdout);
    }

    void callsByDuration_data()
    {
        QTest::addColumn<unsigned>("durationMs");
        QTest::addColumn<int>("runs");
        QTest::newRow("100 ms") << 100u << 20;
        QTest::newRow("300 ms") << 300u << 10;
        QTest::newRow("1500 ms (slider tone)") << 1500u << 3;
        QTest::newRow("3000 ms (fixed tone)") << 3000u << 2;
    }

    void callsByDuration()
    {
        QFETCH(unsigned, durationMs);
        QFETCH(int, runs);
        std::vector<double> firstWrite;
        std::vector<double> overrun;
        unsigned asked = 0;
        unsigned granted = 0;
        for (int r = 0; r < runs; ++r) {
            const Call c = measuredCall("bench", durationMs);
            QVERIFY(c.played);
            firstWrite.push_back(c.probe.firstWriteMs);
            overrun.push_back(c.totalMs - durationMs);
            asked = c.probe.requestedLatencyUs;
            granted = c.probe.grantedLatencyUs;
        }
        const Spread fw = spreadOf(firstWrite);
        const Spread ov = spreadOf(overrun);
        std::printf("FIGURE tone_latency: %4u ms x %2d: first write median %.3f ms (min %.3f, max %.3f; "
                    "goal <= 10); latency asked %u us, granted %u us (goal <= 50000); "
                    "length - duration median %+.3f ms (min %+.3f, max %+.3f; goal within +-10)\n",
                    durationMs, runs, fw.median, fw.min, fw.max, asked, granted, ov.median, ov.min, ov.max);
        std::fflush(stdout);
    }

    // Side by side: the layer's first write against ALSA's own open and set-up.
    void firstWriteAgainstBareOpen()
    {
        const int runs = 30;
        std::vector<double> layer;
        std::vector<double> bare;
        for (int r = 0; r < runs; ++r) {
            const Call c = measuredCall("bench", 10);
            QVERIFY(c.played);
            layer.push_back(c.probe.firstWriteMs);
            bare.push_back(bareOpenMs("bench"));
        }
        const Spread l = spreadOf(layer);
        const Spread b = spreadOf(bare);
        std::printf("FIGURE tone_latency: first write %.3f ms vs bare ALSA open + set-up %.3f ms "
                    "(medians of %d): ratio %.2f\n",
                    l.median, b.median, runs, b.median > 0.0 ? l.median / b.median : 0.0);
        std::fflush(stdout);
    }

    void lengthWithoutDevice()
    {
        const int runs = 10;
        std::vector<double> overrun;
        for (int r = 0; r < runs; ++r) {
            const Call c = measuredCall("no_such_pcm", 100);
            QVERIFY(!c.played);
            overrun.push_back(c.totalMs - 100.0);
        }
        const Spread ov = spreadOf(overrun);
        std::printf("FIGURE tone_latency: no device, 100 ms x %d: length - duration median %+.3f ms "
                    "(min %+.3f, max %+.3f)\n",
                    runs, ov.median, ov.min, ov.max);
        std::fflush(stdout);
    }

    void shortToneCall()
    {
        QBENCHMARK
        {
            playToneOn("bench", 1000, 20);
        }
    }

    // Last, since it leaves a session waiting in the FIFO until it is let go:
    // a device that never answers, then the calls made while it waits.
    void lengthOnStuckDevice()
    {
        const Call stuck = measuredCall("fifo", 300);
        QVERIFY(!stuck.played);
        std::vector<double> overrun;
        for (int r = 0; r < 5; ++r) {
            const Call c = measuredCall("bench", 100);
            QVERIFY(!c.played);
            overrun.push_back(c.totalMs - 100.0);
        }
        const Spread ov = spreadOf(overrun);
        std::printf("FIGURE tone_latency: device that never answers, 300 ms: length - duration %+.3f ms "
                    "(bound +250); later calls while it waits, 100 ms x 5: median %+.3f ms "
                    "(min %+.3f, max %+.3f)\n",
                    stuck.totalMs - 300.0, ov.median, ov.min, ov.max);
        std::fflush(stdout);
        // Let the session through open(); its writes then fail and it ends.
        const int fd = ::open(QFile::encodeName(dir_.filePath("fifo")).constData(), O_RDONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
};

QTEST_GUILESS_MAIN(BenchToneLatency)
#include "tone_latency.moc"
