// The real ALSA tone call, played into WAV files through ALSA's own
// configuration, and the samples analysed; and into a FIFO whose reader
// stays away, stops or dies, as a device that stops answering, or comes
// late, as a device that answers slowly.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <alsa/asoundlib.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#include "alsaconfig.h"
#include "tone.h"
#include "tone_probe.h"
#include "wavfile.h"

namespace {

const char* const toneChildFlag = "--play-tone";
const char* const bareAlsaChildFlag = "--bare-alsa";
const char* const timedToneChildFlag = "--timed-tone";
const char* const fifoReaderChildFlag = "--read-fifo";
const int childExitPlayed = 2;
const int childExitNotPlayed = 3;

// Files and PCMs of the test's own ALSA configuration. "devfull" opens and
// configures fine and then fails on every write; "fifo" blocks for as long
// as the FIFO's reader lets it.
QString alsaConfig(const QString& dir)
{
    QString conf = alsaFilePcm("!default", dir + "/default.wav", "wav");
    for (const char* name :
         {"tone40", "tone42", "tone1000", "tone1850", "tone13500", "short", "stats", "unused", "zero", "later"})
        conf += alsaFilePcm(name, dir + "/" + name + ".wav", "wav");
    conf += alsaFilePcm("missingdir", dir + "/no/such/dir/out.wav", "wav");
    conf += alsaFilePcm("devfull", "/dev/full", "raw");
    conf += alsaFilePcm("fifo", dir + "/fifo", "raw");
    return conf;
}

// Child: the layer on a failing PCM; the parent reads what it printed.
int playToneChild(const char* pcm)
{
    return playToneOn(pcm, 1000, 50) ? childExitPlayed : childExitNotPlayed;
}

// Child: the same PCM driven without the layer, with ALSA's own error
// reporting. It shows that the case would print if the layer let it.
int bareAlsaChild(const char* pcm)
{
    snd_pcm_t* handle = nullptr;
    if (snd_pcm_open(&handle, pcm, SND_PCM_STREAM_PLAYBACK, 0) < 0)
        return childExitNotPlayed;
    snd_pcm_set_params(handle, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, 48000, 1, 40000);
    std::int16_t silence[480] = {};
    for (int i = 0; i < 4; ++i)
        snd_pcm_writei(handle, silence, 480);
    snd_pcm_drain(handle);
    snd_pcm_close(handle);
    return childExitPlayed;
}

// Child: a tone on the default PCM; prints how long the call took in ms.
int timedToneChild(unsigned frequencyHz, unsigned durationMs)
{
    QElapsedTimer timer;
    timer.start();
    const bool played = playTone(frequencyHz, durationMs);
    std::printf("%lld\n", static_cast<long long>(timer.elapsed()));
    std::fflush(stdout);
    return played ? childExitPlayed : childExitNotPlayed;
}

// The steady clock in ms, the same in every process of the machine.
qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Child: opens the FIFO at openAtMs on the steady clock (0: at once), reads
// it at the pace a sound card takes 48 kHz 16-bit mono, and after
// stopAfterMs (unless negative) keeps it open without reading. Keeps what it
// read in savePath unless that is empty. Says "reading" on stdout once the
// first samples have come. Ends when killed, or when the writer closes the
// FIFO.
int fifoReaderChild(const char* path, int stopAfterMs, qint64 openAtMs, const char* savePath)
{
    const int save = *savePath ? ::open(savePath, O_WRONLY | O_CREAT | O_TRUNC, 0600) : -1;
    if (*savePath && save < 0)
        return 1;
    if (openAtMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(std::max<qint64>(0, openAtMs - steadyMs())));
    const int fd = ::open(path, O_RDONLY);
    if (fd < 0)
        return 1;
    const qint64 bytesPerMs = 48 * 2;
    char buffer[4096];
    QElapsedTimer timer;
    qint64 taken = 0;
    for (;;) {
        const qint64 ms = timer.isValid() ? timer.elapsed() : 0;
        if (timer.isValid() && stopAfterMs >= 0 && ms >= stopAfterMs) {
            for (;;)
                ::pause();
        }
        const qint64 due = (ms + 10) * bytesPerMs;
        if (taken >= due) {
            ::usleep(5000);
            continue;
        }
        const ssize_t n = ::read(fd, buffer, size_t(std::min<qint64>(sizeof buffer, due - taken)));
        if (n <= 0)
            return 0;
        if (save >= 0 && ::write(save, buffer, size_t(n)) != n)
            return 1;
        taken += n;
        if (!timer.isValid()) {
            timer.start();
            std::fputs("reading\n", stdout);
            std::fflush(stdout);
        }
    }
}

int threadCount()
{
    return QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size();
}

struct ChildRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

ChildRun runChild(const char* flag, const QByteArray& pcm)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {flag, QString::fromUtf8(pcm)});
    ChildRun run;
    if (!child.waitForFinished(20000)) {
        child.kill();
        child.waitForFinished();
        return run;
    }
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    run.out = child.readAllStandardOutput();
    run.err = child.readAllStandardError();
    return run;
}

// How much longer than its duration a call may take on a loaded machine.
const qint64 slackMs = 250;

// Empty when a call of durationMs that took elapsedMs kept its timing.
QString lengthProblem(qint64 elapsedMs, unsigned durationMs)
{
    if (elapsedMs >= durationMs && elapsedMs < durationMs + slackMs)
        return QString();
    return QString("lasted %1 ms for %2 ms").arg(elapsedMs).arg(durationMs);
}

// Points the tone call at a probe for as long as it lives.
struct ProbeOn {
    explicit ProbeOn(ToneProbe* probe) { setToneProbe(probe); }
    ~ProbeOn() { setToneProbe(nullptr); }
    ProbeOn(const ProbeOn&) = delete;
    ProbeOn& operator=(const ProbeOn&) = delete;
};

enum class FifoReader { none, stops, killed };

} // namespace

Q_DECLARE_METATYPE(FifoReader)

class TestTone : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    int threadsBefore_ = 0;
    std::unique_ptr<QProcess> reader_;

    QString wavPath(const char* pcm) const { return dir_.filePath(QString(pcm) + ".wav"); }
    QString fifoPath() const { return dir_.filePath("fifo"); }

    // Starts a reader of the FIFO in a child process; it waits there for the
    // writer, after opening the FIFO at openAtMs on the steady clock (0: at once).
    bool startReader(int stopAfterMs, qint64 openAtMs = 0, const QString& savePath = QString())
    {
        reader_ = std::make_unique<QProcess>();
        reader_->start(
            QCoreApplication::applicationFilePath(),
            {fifoReaderChildFlag, fifoPath(), QString::number(stopAfterMs), QString::number(openAtMs), savePath});
        return reader_->waitForStarted(10000);
    }

    // Starts a reader that opens the FIFO lateByMs after this returns. The
    // time the child takes to start must not count in that.
    bool startLateReader(int lateByMs, const QString& savePath = QString())
    {
        const qint64 returnAt = steadyMs() + 100;
        if (!startReader(-1, returnAt + lateByMs, savePath))
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(std::max<qint64>(0, returnAt - steadyMs())));
        return true;
    }

    // Empty when a 100 ms tone of 1000 Hz on a good device plays whole and on time.
    QString laterToneProblem() const
    {
        QFile::remove(wavPath("later"));
        QElapsedTimer timer;
        timer.start();
        if (!playToneOn("later", 1000, 100))
            return QStringLiteral("the tone did not play");
        const QString length = lengthProblem(timer.elapsed(), 100);
        if (!length.isEmpty())
            return length;
        const WavFile wav = readWav(wavPath("later"));
        if (!wav.error.isEmpty())
            return wav.error;
        if (wav.samples.size() != 4800)
            return QString("%1 samples, not 4800").arg(wav.samples.size());
        const double measured = zeroCrossingFrequency(wav.samples, 480, 4320, wav.sampleRate);
        if (std::abs(measured - 1000) > 1.0)
            return QString("measured %1 Hz").arg(measured, 0, 'f', 3);
        return QString();
    }

    // Kills the reader, and lets a session that waits in open() for one go
    // on (its writes then fail); true once every session has ended.
    bool endSessions()
    {
        if (reader_) {
            reader_->kill();
            reader_->waitForFinished(10000);
            reader_.reset();
        }
        QElapsedTimer timer;
        timer.start();
        while (threadCount() > threadsBefore_) {
            if (timer.elapsed() > 10000)
                return false;
            const int fd = ::open(QFile::encodeName(fifoPath()).constData(), O_RDONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        QCOMPARE(::mkfifo(QFile::encodeName(fifoPath()).constData(), 0600), 0);
        // ALSA reads its configuration on first use; nothing has used it yet.
        QVERIFY(useAlsaConfig(dir_.filePath("asound.conf"), alsaConfig(dir_.path())));
        QVERIFY(writeAlsaConfig(dir_.filePath("fifo-default.conf"), alsaFilePcm("!default", fifoPath(), "raw")));
    }

    void init() { threadsBefore_ = threadCount(); }

    // A session left waiting in the FIFO must not outlast its test.
    void cleanup() { QVERIFY2(endSessions(), "a tone session is still waiting in the device"); }

    void steadyTone_data()
    {
        QTest::addColumn<QByteArray>("pcm");
        QTest::addColumn<unsigned>("frequency");
        QTest::addColumn<unsigned>("durationMs");
        QTest::newRow("1000 Hz, 300 ms") << QByteArray("tone1000") << 1000u << 300u;
        QTest::newRow("13500 Hz, 300 ms") << QByteArray("tone13500") << 13500u << 300u;
        QTest::newRow("40 Hz, 300 ms") << QByteArray("tone40") << 40u << 300u;
        // These two end part-way through a cycle, not at a zero crossing.
        QTest::newRow("42 Hz, 300 ms") << QByteArray("tone42") << 42u << 300u;
        QTest::newRow("1850 Hz, 301 ms") << QByteArray("tone1850") << 1850u << 301u;
    }

    void steadyTone()
    {
        QFETCH(QByteArray, pcm);
        QFETCH(unsigned, frequency);
        QFETCH(unsigned, durationMs);
        QFile::remove(wavPath(pcm));

        QElapsedTimer timer;
        timer.start();
        QVERIFY(playToneOn(pcm.constData(), frequency, durationMs));
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(elapsed >= durationMs, qPrintable(QString("lasted %1 ms").arg(elapsed)));
        QVERIFY2(elapsed < durationMs + slackMs, qPrintable(QString("lasted %1 ms").arg(elapsed)));

        const WavFile wav = readWav(wavPath(pcm));
        QVERIFY2(wav.error.isEmpty(), qPrintable(wav.error));
        QCOMPARE(wav.sampleRate, 48000);
        QCOMPARE(wav.channels, 1);
        const QVector<double>& s = wav.samples;
        const int msFrames = wav.sampleRate / 1000;
        QCOMPARE(s.size(), int(durationMs) * msFrames);

        // Away from the fades (up to half a cycle of a low tone) the tone is
        // steady: its frequency, its level and its shape.
        const int from = 30 * msFrames;
        const int to = s.size() - 30 * msFrames;
        const double measured = zeroCrossingFrequency(s, from, to, wav.sampleRate);
        QVERIFY2(std::abs(measured - frequency) <= 0.001 * frequency,
                 qPrintable(QString("measured %1 Hz").arg(measured, 0, 'f', 3)));
        const SineFit fit = fitSine(s, from, to, measured, wav.sampleRate);
        const double level = fit.amplitude();
        QVERIFY2(level > 0.1 && level < 0.5, qPrintable(QString("level %1").arg(level)));
        QVERIFY2(peakOf(s) < 0.5, qPrintable(QString("peak %1").arg(peakOf(s))));
        double residual = 0.0;
        for (int n = from; n < to; ++n)
            residual += (s[n] - fit.at(n)) * (s[n] - fit.at(n));
        residual = std::sqrt(residual / (to - from));
        QVERIFY2(residual < 0.01 * level,
                 qPrintable(QString("not a clean sine: residual %1 of level %2").arg(residual).arg(level)));

        // The fades: quiet in the outer millisecond, no step from or to
        // silence larger than the steady tone's own largest step.
        for (int n = 0; n < s.size(); ++n) {
            const bool outer = n < msFrames || n >= s.size() - msFrames;
            if (outer && std::abs(fit.at(n)) >= 0.2 * level)
                QVERIFY2(std::abs(s[n]) <= 0.3 * std::abs(fit.at(n)),
                         qPrintable(QString("no fade at sample %1").arg(n)));
        }
        const double steadyStep = largestStep(s, from, to);
        const double edgeStep = largestEdgeStep(s, from);
        QVERIFY2(edgeStep <= steadyStep,
                 qPrintable(QString("edge step %1 > steady step %2").arg(edgeStep).arg(steadyStep)));
    }

    void shortTone_data()
    {
        QTest::addColumn<unsigned>("durationMs");
        QTest::newRow("1 ms") << 1u;
        QTest::newRow("4 ms, shorter than two fades") << 4u;
        QTest::newRow("11 ms, just over two fades") << 11u;
    }

    // Tones too short for full fades still have exact length and no click.
    void shortTone()
    {
        QFETCH(unsigned, durationMs);
        const QString path = wavPath("short");
        QFile::remove(path);
        QVERIFY(playToneOn("short", 1000, 50));
        const WavFile reference = readWav(path);
        QVERIFY2(reference.error.isEmpty(), qPrintable(reference.error));
        QCOMPARE(reference.samples.size(), 2400);
        const double steadyPeak = peakOf(reference.samples);
        const double steadyStep = largestStep(reference.samples, 960, 1440);

        QFile::remove(path);
        QElapsedTimer timer;
        timer.start();
        QVERIFY(playToneOn("short", 1000, durationMs));
        QVERIFY(timer.elapsed() >= durationMs);
        const WavFile wav = readWav(path);
        QVERIFY2(wav.error.isEmpty(), qPrintable(wav.error));
        QCOMPARE(wav.samples.size(), int(durationMs) * 48);
        QVERIFY(peakOf(wav.samples) <= steadyPeak);
        const double step = largestEdgeStep(wav.samples, wav.samples.size());
        QVERIFY2(step <= steadyStep, qPrintable(QString("step %1 > steady step %2").arg(step).arg(steadyStep)));
    }

    void defaultDevice()
    {
        QFile::remove(dir_.filePath("default.wav"));
        QVERIFY(playTone(1000, 100));
        const WavFile wav = readWav(dir_.filePath("default.wav"));
        QVERIFY2(wav.error.isEmpty(), qPrintable(wav.error));
        QCOMPARE(wav.samples.size(), 4800);
        const double measured = zeroCrossingFrequency(wav.samples, 480, 4320, wav.sampleRate);
        QVERIFY2(std::abs(measured - 1000) <= 1.0, qPrintable(QString::number(measured)));
    }

    void failingDevice_data()
    {
        QTest::addColumn<QByteArray>("pcm");
        QTest::newRow("unknown PCM") << QByteArray("no_such_pcm");
        QTest::newRow("empty name") << QByteArray("");
        QTest::newRow("no name") << QByteArray();
        QTest::newRow("file in a missing directory") << QByteArray("missingdir");
        QTest::newRow("fails on every write") << QByteArray("devfull");
    }

    // The presentation's timing must not change without a device.
    void failingDevice()
    {
        QFETCH(QByteArray, pcm);
        const unsigned durationMs = 200;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!playToneOn(pcm.isNull() ? nullptr : pcm.constData(), 1000, durationMs));
        const qint64 elapsed = timer.elapsed();
        QVERIFY2(elapsed >= durationMs, qPrintable(QString("lasted %1 ms").arg(elapsed)));
        QVERIFY2(elapsed < durationMs + slackMs, qPrintable(QString("lasted %1 ms").arg(elapsed)));
    }

    void unplayableFrequency_data()
    {
        QTest::addColumn<unsigned>("frequency");
        QTest::newRow("0 Hz") << 0u;
        QTest::newRow("half the sample rate") << 24000u;
        QTest::newRow("far above it") << 100000u;
    }

    void unplayableFrequency()
    {
        QFETCH(unsigned, frequency);
        QFile::remove(wavPath("unused"));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!playToneOn("unused", frequency, 150));
        QVERIFY(timer.elapsed() >= 150);
        QVERIFY2(!QFile::exists(wavPath("unused")), "the device was opened");
    }

    void zeroDuration()
    {
        QFile::remove(wavPath("zero"));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(playToneOn("zero", 1000, 0));
        QVERIFY(playToneOn("no_such_pcm", 1000, 0));
        QVERIFY(timer.elapsed() < 50);
        QVERIFY2(!QFile::exists(wavPath("zero")), "the device was opened");
    }

    // The benchmark's look inside the call: what it fills in, and that it
    // starts afresh with each call.
    void probe()
    {
        ToneProbe probe;
        probe.firstWriteMs = 123.0;
        {
            ProbeOn on(&probe);
            QElapsedTimer timer;
            timer.start();
            QVERIFY(playToneOn("stats", 1000, 100));
            const double totalMs = timer.nsecsElapsed() / 1e6;
            QVERIFY(probe.firstWriteMs >= 0.0);
            QVERIFY(probe.firstWriteMs < totalMs);
            QVERIFY(totalMs >= 100.0);
            QVERIFY(probe.requestedLatencyUs > 0 && probe.requestedLatencyUs <= 50000);
            QVERIFY(probe.grantedLatencyUs > 0);

            // Nothing left over from the call before.
            timer.restart();
            QVERIFY(!playToneOn("no_such_pcm", 1000, 50));
            QCOMPARE(probe.firstWriteMs, -1.0);
            QCOMPARE(probe.grantedLatencyUs, 0u);
            QVERIFY(timer.elapsed() >= 50);
        }
        // Without a probe the call plays as before and touches none.
        probe.firstWriteMs = 123.0;
        QVERIFY(playToneOn("stats", 1000, 10));
        QCOMPARE(probe.firstWriteMs, 123.0);
    }

    void stuckDevice_data()
    {
        QTest::addColumn<FifoReader>("reader");
        QTest::addColumn<unsigned>("durationMs");
        QTest::newRow("no reader") << FifoReader::none << 300u;
        // Longer than the pipe and the reader's half second can take.
        QTest::newRow("reader stops after 0.5 s") << FifoReader::stops << 2000u;
    }

    // A device that stops answering: the call still ends on time; the session
    // left waiting in the device stays the only one, and later calls keep
    // their timing without touching a device until it has ended.
    void stuckDevice()
    {
        QFETCH(FifoReader, reader);
        QFETCH(unsigned, durationMs);
        if (reader == FifoReader::stops)
            QVERIFY(startReader(500));

        QElapsedTimer timer;
        timer.start();
        QVERIFY(!playToneOn("fifo", 1000, durationMs));
        QString problem = lengthProblem(timer.elapsed(), durationMs);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(threadCount(), threadsBefore_ + 1);

        QFile::remove(wavPath("later"));
        for (const char* pcm : {"fifo", "later", "fifo"}) {
            timer.restart();
            QVERIFY(!playToneOn(pcm, 1000, 100));
            problem = lengthProblem(timer.elapsed(), 100);
            QVERIFY2(problem.isEmpty(), qPrintable(QString(pcm) + ": " + problem));
            QCOMPARE(threadCount(), threadsBefore_ + 1);
        }
        QVERIFY2(!QFile::exists(wavPath("later")), "a second session was started beside the stuck one");

        // Once the device lets go of the session, a good device plays again.
        QVERIFY(endSessions());
        problem = laterToneProblem();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void lateDevice_data()
    {
        QTest::addColumn<int>("lateByMs");
        QTest::addColumn<unsigned>("firstMs");
        // The first call gives up 150 ms after its tone's end, 50 ms before
        // the reader comes; its session then ends at once, having written
        // nothing, while the second call is waiting for it.
        QTest::newRow("reader 250 ms late") << 250 << 50u;
        QTest::newRow("reader 300 ms late") << 300 << 100u;
        QTest::newRow("reader 400 ms late") << 400 << 200u;
    }

    // A device that answers, but after the call has given up on it: both
    // calls keep their timing, and the next one waits for the session that
    // is still ending instead of losing its tone.
    void lateDevice()
    {
        QFETCH(int, lateByMs);
        QFETCH(unsigned, firstMs);
        QVERIFY(startLateReader(lateByMs));

        QElapsedTimer timer;
        timer.start();
        QVERIFY(!playToneOn("fifo", 1000, firstMs));
        QString problem = lengthProblem(timer.elapsed(), firstMs);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(threadCount(), threadsBefore_ + 1);

        problem = laterToneProblem();
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    // A device that takes the tone, but so slowly that the call gives up
    // part-way through it: what the device got still ends with a short fade,
    // not a click, and the session then ends by itself.
    void lateDeviceFades()
    {
        const unsigned durationMs = 1000;
        const int msFrames = 48;
        // The FIFO takes some 680 ms of the tone at once and the rest as it
        // is read. Read from 1 s on, it still holds back the tone's last
        // 150 ms when the call gives up at 1150 ms.
        const QString saved = dir_.filePath("late.raw");
        QVERIFY(startLateReader(1000, saved));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!playToneOn("fifo", 1000, durationMs));
        const QString problem = lengthProblem(timer.elapsed(), durationMs);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY2(reader_->waitForFinished(10000), "the session did not let go of the device");

        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray raw = file.readAll();
        QVector<double> s;
        for (int at = 0; at + 1 < raw.size(); at += 2)
            s.append(std::int16_t(readLe(raw, at, 2)) / 32768.0);
        QVERIFY2(s.size() > 100 * msFrames && s.size() < int(durationMs - 20) * msFrames,
                 qPrintable(QString("%1 frames, not a tone cut part-way").arg(s.size())));

        const int from = 30 * msFrames;
        const int to = s.size() - 30 * msFrames;
        const double measured = zeroCrossingFrequency(s, from, to, 48000);
        QVERIFY2(std::abs(measured - 1000) <= 1.0, qPrintable(QString::number(measured)));
        const double level = fitSine(s, from, to, measured, 48000).amplitude();
        QVERIFY2(level > 0.1, qPrintable(QString("level %1").arg(level)));
        // Steady until a few ms before the end, quiet in the last one.
        const double before = peakOf(s.mid(s.size() - 10 * msFrames, 4 * msFrames));
        QVERIFY2(before >= 0.9 * level,
                 qPrintable(QString("peak %1 of level %2 before the fade").arg(before).arg(level)));
        const double last = peakOf(s.mid(s.size() - msFrames));
        QVERIFY2(last <= 0.2 * level, qPrintable(QString("peak %1 of level %2 in the last ms").arg(last).arg(level)));
        const double steadyStep = largestStep(s, from, to);
        const double edgeStep = largestEdgeStep(s, from);
        QVERIFY2(edgeStep <= steadyStep,
                 qPrintable(QString("edge step %1 > steady step %2").arg(edgeStep).arg(steadyStep)));
    }

    void stuckDeviceInChild_data()
    {
        QTest::addColumn<FifoReader>("reader");
        QTest::newRow("no reader") << FifoReader::none;
        QTest::newRow("reader stops after 0.5 s") << FifoReader::stops;
        QTest::newRow("reader killed mid-tone") << FifoReader::killed;
    }

    // The same on the default device of a program of its own: the call ends
    // on time and quietly, and the program ends normally with its own exit
    // code, not killed by SIGPIPE and not held at exit by the stuck session.
    void stuckDeviceInChild()
    {
        QFETCH(FifoReader, reader);
        const unsigned durationMs = 2000;
        if (reader != FifoReader::none)
            QVERIFY(startReader(reader == FifoReader::stops ? 500 : -1));

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ALSA_CONFIG_PATH", QString::fromLocal8Bit(alsaConfigPath(dir_.filePath("fifo-default.conf"))));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {timedToneChildFlag, "1000", QString::number(durationMs)});
        QVERIFY(child.waitForStarted(10000));
        if (reader == FifoReader::killed) {
            QVERIFY2(reader_->waitForReadyRead(10000), "the reader got no samples");
            QVERIFY(reader_->readAll().startsWith("reading"));
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            reader_->kill();
            QVERIFY(reader_->waitForFinished(10000));
        }
        const bool finished = child.waitForFinished(durationMs + 20000);
        if (!finished) {
            child.kill();
            child.waitForFinished();
        }
        QVERIFY2(finished, "the program did not end");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), childExitNotPlayed);
        QCOMPARE(child.readAllStandardError(), QByteArray());
        bool isNumber = false;
        const QByteArray out = child.readAllStandardOutput();
        const qint64 elapsed = out.trimmed().toLongLong(&isNumber);
        QVERIFY2(isNumber, out.constData());
        const QString problem = lengthProblem(elapsed, durationMs);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }

    void printsNothing_data()
    {
        QTest::addColumn<QByteArray>("pcm");
        QTest::newRow("unknown PCM") << QByteArray("no_such_pcm");
        QTest::newRow("file in a missing directory") << QByteArray("missingdir");
        QTest::newRow("fails on every write") << QByteArray("devfull");
    }

    void printsNothing()
    {
        QFETCH(QByteArray, pcm);
        const ChildRun bare = runChild(bareAlsaChildFlag, pcm);
        QVERIFY2(!bare.err.isEmpty(), "ALSA itself is quiet here, so this case shows nothing");

        const ChildRun layer = runChild(toneChildFlag, pcm);
        QCOMPARE(layer.exitCode, childExitNotPlayed);
        QCOMPARE(layer.err, QByteArray());
        QCOMPARE(layer.out, QByteArray());
    }
};

int main(int argc, char** argv)
{
    // The children inherit the parent's ALSA configuration through the environment.
    if (argc == 3 && std::strcmp(argv[1], toneChildFlag) == 0)
        return playToneChild(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], bareAlsaChildFlag) == 0)
        return bareAlsaChild(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], timedToneChildFlag) == 0)
        return timedToneChild(unsigned(std::atoi(argv[2])), unsigned(std::atoi(argv[3])));
    if (argc == 6 && std::strcmp(argv[1], fifoReaderChildFlag) == 0)
        return fifoReaderChild(argv[2], std::atoi(argv[3]), std::atoll(argv[4]), argv[5]);
    QCoreApplication app(argc, argv);
    TestTone test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_tone.moc"
