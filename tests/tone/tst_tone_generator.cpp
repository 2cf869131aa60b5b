// The tone's samples alone, without a device: values at chosen frames, the
// fades' length and shape, pieces that join into one tone, the level, tones
// too short for their fades, and tones cut short.
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tone_generator.h"

namespace {

// Computed as acos(-1), the one angle whose cosine is -1, so the reference sines use the same π
// throughout.
const double pi = std::acos(-1.0);

// The crest of the steady tone: a quarter of full scale.
const double crestLevel = 0.25 * 32767.0;
// 0.25 × 32767 = 8191.75, which rounds to 8192; samples are compared as whole numbers, so every
// crest row expects 8192 and every trough row -8192.
const int crest = int(std::lround(crestLevel));

// The fade gain: 0 at x = 0, 0.5 at x = 0.5 and 1 at x = 1, with no slope at either end. x is the
// distance from the tone's edge divided by the fade length.
double raisedCosine(double x)
{
    return 0.5 * (1.0 - std::cos(pi * x));
}

// Fills all total frames in one call, starting at frame 0. The piece-by-piece and cut fills below
// are held against this result.
std::vector<std::int16_t> wholeTone(unsigned frequencyHz, std::uint64_t total)
{
    std::vector<std::int16_t> s(total);
    fillTone(frequencyHz, total, 0, s.data(), s.size());
    return s;
}

// Pre-set to 12345 so a call that wrote nothing would not pass for a silent 0. It asks fillTone
// for the single frame n of a tone of total frames.
std::int16_t sampleAt(unsigned frequencyHz, std::uint64_t total, std::uint64_t n)
{
    std::int16_t s = 12345;
    fillTone(frequencyHz, total, n, &s, 1);
    return s;
}

} // namespace

// Qt Test pairs each slot ending in _data with the slot of the same name. The _data slot adds
// named rows, and the test slot QFETCHes their columns once per row.
class TestToneGenerator : public QObject
{
    Q_OBJECT

private slots:
    // Frames picked where the sine is at a crest, a trough or a zero: a
    // quarter, three quarters or a half of a cycle from the start.
    void sampleValues_data()
    {
        QTest::addColumn<unsigned>("frequency");
        QTest::addColumn<qulonglong>("total");
        QTest::addColumn<qulonglong>("frame");
        QTest::addColumn<int>("expected");
        // 0.5 × 8191.75 = 4095.875, which rounds to 4096. This is a crest where raisedCosine gives
        // 0.5, half-way through a fade.
        const int halfCrest = int(std::lround(0.5 * crestLevel));
        // At 48000 frames a second, 1000 Hz is 48 frames a cycle. 4812 = 100 × 48 + 12, and 12
        // frames is a quarter cycle, so the sine is +1 there.
        QTest::newRow("1000 Hz, crest of a steady cycle") << 1000u << 48000ull << 4812ull << crest;
        // 4836 = 100 × 48 + 36, three quarters of a cycle, so the sine is -1.
        QTest::newRow("1000 Hz, trough") << 1000u << 48000ull << 4836ull << -crest;
        QTest::newRow("1000 Hz, zero") << 1000u << 48000ull << 4824ull << 0;
        // 13500 / 48000 = 0.28125 cycles a frame, and 9608 × 0.28125 = 2702.25 cycles, a quarter
        // past a whole cycle.
        QTest::newRow("13500 Hz, crest") << 13500u << 48000ull << 9608ull << crest;
        // Frame 0 and the last frame are each at distance 0 from an edge, where the fade gain is
        // 0.
        QTest::newRow("first frame") << 1000u << 48000ull << 0ull << 0;
        QTest::newRow("last frame") << 1000u << 48000ull << 47999ull << 0;
        // 228 = 4 × 48 + 36 is a trough, still inside the 240-frame fade-in, so the gain is
        // raisedCosine(228 / 240).
        QTest::newRow("1000 Hz, trough near the end of the fade-in")
            << 1000u << 48000ull << 228ull << int(std::lround(-crestLevel * raisedCosine(228.0 / 240.0)));
        // 252 = 5 × 48 + 12 is a crest, 12 frames past the 240-frame fade, so it is at full level.
        QTest::newRow("1000 Hz, first crest after the fade-in") << 1000u << 48000ull << 252ull << crest;
        // 500 Hz is 96 frames a cycle, and 120 = 96 + 24 is a crest. It lies half-way through the
        // 240-frame fade, which gives halfCrest.
        QTest::newRow("500 Hz, crest half-way into the fade-in") << 500u << 48000ull << 120ull << halfCrest;
        // The last frame is 48048, so 47928 is 120 frames from it, half-way through the fade-out.
        // 47928 = 499 × 96 + 24 is a crest.
        QTest::newRow("500 Hz, crest half-way into the fade-out") << 500u << 48049ull << 47928ull << halfCrest;
        // 40 Hz is 1200 frames a cycle, and its fade is half a cycle, 600 frames. Frame 300 is a
        // quarter cycle and half of the fade.
        QTest::newRow("40 Hz, crest half-way into its half-cycle fade") << 40u << 48000ull << 300ull << halfCrest;
        // 1500 = 1200 + 300 is the next crest, past the 600-frame fade.
        QTest::newRow("40 Hz, first crest after the fade") << 40u << 48000ull << 1500ull << crest;
        // 30 minutes in: a phase that added up steps would have drifted.
        QTest::newRow("1000 Hz, crest half an hour in") << 1000u << 48000ull * 3600 << 48000ull * 1800 + 12 << crest;
        // A one-frame tone has a fade of 0 frames (see fadeLength), and its only frame is at phase
        // 0.
        QTest::newRow("one-frame tone") << 1000u << 1ull << 0ull << 0;
        // Where the sine itself is not zero.
        QTest::newRow("at the end") << 1000u << 100ull << 100ull << 0;
        // 4812 is a crest in a longer tone, but here it lies beyond the 100 frames, so it must
        // read 0.
        QTest::newRow("past the end") << 1000u << 100ull << 4812ull << 0;
        // 0 Hz and 36000 Hz both fall outside what tonePlayable accepts, and fillTone writes
        // silence for them.
        QTest::newRow("0 Hz") << 0u << 48000ull << 4812ull << 0;
        QTest::newRow("36000 Hz, above half the rate") << 36000u << 48000ull << 4811ull << 0;
    }

    void sampleValues()
    {
        QFETCH(unsigned, frequency);
        QFETCH(qulonglong, total);
        QFETCH(qulonglong, frame);
        QFETCH(int, expected);
        QCOMPARE(int(sampleAt(frequency, total, frame)), expected);
    }

    void fadeLength_data()
    {
        QTest::addColumn<unsigned>("frequency");
        QTest::addColumn<qulonglong>("total");
        QTest::addColumn<qulonglong>("expected");
        // 48000 × 5 / 1000 = 240 frames.
        const qulonglong fiveMs = 48000 * 5 / 1000;
        QTest::newRow("1000 Hz: 5 ms") << 1000u << 48000ull << fiveMs;
        QTest::newRow("13500 Hz: 5 ms") << 13500u << 48000ull << fiveMs;
        // The fade is the longer of 5 ms and half a cycle. At 100 Hz, half a cycle is 24000 / 100
        // = 240 frames, the same as 5 ms.
        QTest::newRow("100 Hz: half a cycle is 5 ms") << 100u << 48000ull << fiveMs;
        // 24000 / 99 = 242 in integer division, which is longer than 240, so half a cycle wins.
        QTest::newRow("99 Hz: half a cycle") << 99u << 48000ull << qulonglong(48000 / 2 / 99);
        QTest::newRow("40 Hz: half a cycle") << 40u << 48000ull << qulonglong(48000 / 2 / 40);
        QTest::newRow("1 Hz: half a cycle") << 1u << 48000ull << 24000ull;
        // When two fades do not fit, each fade is half the tone, rounded down: 100 frames give 50,
        // and so do 101.
        QTest::newRow("1000 Hz, 100 frames: half the tone") << 1000u << 100ull << 50ull;
        QTest::newRow("1000 Hz, 101 frames: half the tone") << 1000u << 101ull << 50ull;
        // 481 = 2 × 240 + 1, just enough for both full fades.
        QTest::newRow("1000 Hz, just over two fades") << 1000u << 2 * fiveMs + 1 << fiveMs;
        QTest::newRow("40 Hz, 1000 frames: half the tone") << 40u << 1000ull << 500ull;
        QTest::newRow("one frame") << 1000u << 1ull << 0ull;
        QTest::newRow("no frames") << 1000u << 0ull << 0ull;
        // At 0 Hz the half-cycle length is not computed, and the 5 ms fade stands.
        QTest::newRow("0 Hz: 5 ms, no division by zero") << 0u << 48000ull << fiveMs;
    }

    void fadeLength()
    {
        QFETCH(unsigned, frequency);
        QFETCH(qulonglong, total);
        QFETCH(qulonglong, expected);
        QCOMPARE(qulonglong(toneFadeFrames(frequency, total)), expected);
    }

    void fadeShape_data()
    {
        QTest::addColumn<unsigned>("frequency");
        QTest::addColumn<qulonglong>("total");
        QTest::newRow("1000 Hz, 1 s") << 1000u << 48000ull;
        QTest::newRow("13500 Hz, 0.1 s") << 13500u << 4800ull;
        QTest::newRow("40 Hz, 1 s: half-cycle fades") << 40u << 48000ull;
        QTest::newRow("42 Hz, 301 ms: ends part-way through a cycle") << 42u << 14448ull;
        QTest::newRow("1000 Hz, one frame over two fades") << 1000u << 481ull;
        QTest::newRow("1000 Hz, 100 frames: shorter than two fades") << 1000u << 100ull;
        QTest::newRow("40 Hz, 1000 frames: shorter than two fades") << 40u << 1000ull;
    }

    // Each sample against the sine under a raised-cosine rise over the fade
    // from either end, and full level in between: the fade's gain, read back
    // wherever the sine is large enough to show it past the rounding.
    void fadeShape()
    {
        QFETCH(unsigned, frequency);
        QFETCH(qulonglong, total);
        const std::vector<std::int16_t> s = wholeTone(frequency, total);
        const std::uint64_t fade = toneFadeFrames(frequency, total);
        // A zero fade would let this test pass while checking full level only.
        QVERIFY(fade > 0);
        // The first and the last frame are at the edges, where the gain is 0.
        QCOMPARE(int(s.front()), 0);
        QCOMPARE(int(s.back()), 0);
        int checked = 0;
        for (std::uint64_t n = 0; n < total; ++n) {
            // The reference sine at 48000 frames a second, with phase 0 at frame 0.
            const double sine = std::sin(2.0 * pi * double(frequency) * double(n) / 48000.0);
            // Near the sine's zeros, the ±0.5 rounding of a sample, divided by a small sine, would
            // swamp the gain. Only frames where |sine| ≥ 0.5 are judged.
            if (std::abs(sine) < 0.5)
                continue;
            // The distance to the nearer end. The fade-out mirrors the fade-in, counted back from
            // frame total - 1.
            const std::uint64_t fromEdge = std::min<std::uint64_t>(n, total - 1 - n);
            const double gain = fromEdge >= fade ? 1.0 : raisedCosine(double(fromEdge) / double(fade));
            const double measured = s[n] / (crestLevel * sine);
            // Half a unit of rounding, seen through the divisor. At |sine| = 0.5 this is 0.5 /
            // 4095.875 ≈ 1.2e-4. The 1e-9 covers floating-point error.
            const double tolerance = 0.5 / (crestLevel * std::abs(sine)) + 1e-9;
            QVERIFY2(std::abs(measured - gain) <= tolerance,
                     qPrintable(QString("frame %1 of %2: gain %3, not %4").arg(n).arg(total).arg(measured).arg(gain)));
            ++checked;
        }
        // |sine| ≥ 0.5 holds over two thirds of each cycle, so fewer than a third of the frames
        // checked would mean the loop tested almost nothing.
        QVERIFY(checked > int(total) / 3);
    }

    void piecesJoin_data()
    {
        QTest::addColumn<unsigned>("frequency");
        QTest::addColumn<qulonglong>("total");
        QTest::addColumn<int>("piece");
        QTest::newRow("1000 Hz, pieces of 1") << 1000u << 4800ull << 1;
        QTest::newRow("1000 Hz, pieces of 7") << 1000u << 4800ull << 7;
        QTest::newRow("1000 Hz, pieces of 240, as the device gets them") << 1000u << 48000ull << 240;
        QTest::newRow("1850 Hz, pieces of 241") << 1850u << 14448ull << 241;
        QTest::newRow("40 Hz, pieces of 599, across the fade's end") << 40u << 48000ull << 599;
        QTest::newRow("13500 Hz, the last piece runs past the end") << 13500u << 4801ull << 4800;
    }

    // The phase and the fades go on across pieces as in one call.
    void piecesJoin()
    {
        QFETCH(unsigned, frequency);
        QFETCH(qulonglong, total);
        QFETCH(int, piece);
        const std::vector<std::int16_t> whole = wholeTone(frequency, total);
        // A silent fill would match a silent reference, so the tone must have at least one
        // positive sample.
        QVERIFY(*std::max_element(whole.begin(), whole.end()) > 0);
        // total rounded up to a multiple of piece. For example, 4801 frames in pieces of 4800
        // gives 9600, so the last piece runs 4799 frames past the end.
        const std::size_t rounded = (total + piece - 1) / piece * piece;
        std::vector<std::int16_t> joined(rounded, 12345);
        for (std::size_t first = 0; first < rounded; first += piece)
            fillTone(frequency, total, first, joined.data() + first, piece);
        // Frames past the tone must be written as 0, not left at the 12345 pre-fill.
        for (std::size_t n = total; n < rounded; ++n)
            QCOMPARE(int(joined[n]), 0);
        joined.resize(total);
        QVERIFY(joined == whole);
    }

    void peakLevel_data()
    {
        QTest::addColumn<unsigned>("frequency");
        QTest::newRow("40 Hz") << 40u;
        QTest::newRow("1000 Hz") << 1000u;
        QTest::newRow("1850 Hz") << 1850u;
        QTest::newRow("13500 Hz") << 13500u;
    }

    // Each of these frequencies puts some frames exactly at a quarter cycle,
    // so the crest is met exactly, and nothing goes beyond it.
    void peakLevel()
    {
        QFETCH(unsigned, frequency);
        // One second at each frequency. Its middle lies past the 240- or 600-frame fades, so the
        // full crest is reached.
        const std::vector<std::int16_t> s = wholeTone(frequency, 48000);
        QCOMPARE(int(*std::max_element(s.begin(), s.end())), crest);
        QCOMPARE(int(*std::min_element(s.begin(), s.end())), -crest);
        // 8192 / 32768 = 0.25, and tonePeakLevel must agree within 0.001.
        QVERIFY(std::abs(crest / 32768.0 - tonePeakLevel) < 0.001);
    }

    // Tones too short for two whole fades rise and fall without a click: no
    // step between neighbouring samples, nor from or to the silence around
    // them, larger than the steady tone's own largest step.
    void shortTone_data()
    {
        QTest::addColumn<unsigned>("frequency");
        QTest::addColumn<qulonglong>("total");
        QTest::newRow("1000 Hz, 1 ms") << 1000u << 48ull;
        QTest::newRow("1000 Hz, 4 ms") << 1000u << 192ull;
        QTest::newRow("1000 Hz, 11 ms") << 1000u << 528ull;
        QTest::newRow("1850 Hz, 7 ms") << 1850u << 336ull;
        QTest::newRow("13500 Hz, 2 frames") << 13500u << 2ull;
        QTest::newRow("13500 Hz, 3 frames") << 13500u << 3ull;
    }

    void shortTone()
    {
        QFETCH(unsigned, frequency);
        QFETCH(qulonglong, total);
        // Frames 24000 to 28799 are 100 ms in the middle of a one-second tone, far from either
        // fade. Their largest step is the limit every short tone is held to.
        const std::vector<std::int16_t> steady = wholeTone(frequency, 48000);
        int steadyStep = 0;
        for (std::size_t n = 24000; n < 28800; ++n)
            steadyStep = std::max(steadyStep, std::abs(steady[n] - steady[n - 1]));
        QVERIFY(steadyStep > 0);

        std::vector<std::int16_t> s = wholeTone(frequency, total);
        // A 0 on each side, so the step up from silence into the first sample and the step down
        // after the last are checked too.
        s.insert(s.begin(), 0);
        s.push_back(0);
        int peak = 0;
        for (std::size_t n = 1; n < s.size(); ++n) {
            const int step = std::abs(s[n] - s[n - 1]);
            QVERIFY2(step <= steadyStep,
                     qPrintable(QString("step %1 at frame %2 > steady step %3").arg(step).arg(n).arg(steadyStep)));
            peak = std::max(peak, std::abs(int(s[n])));
        }
        // A short tone never exceeds the steady crest of 8192.
        QVERIFY(peak <= crest);
    }

    void cutTone_data()
    {
        QTest::addColumn<unsigned>("frequency");
        QTest::addColumn<qulonglong>("total");
        QTest::addColumn<qulonglong>("cut");
        QTest::newRow("1000 Hz, at a crest") << 1000u << 48000ull << 4812ull;
        QTest::newRow("1000 Hz, at a zero") << 1000u << 48000ull << 4824ull;
        QTest::newRow("1850 Hz, part-way through a cycle") << 1850u << 14448ull << 7001ull;
        QTest::newRow("13500 Hz") << 13500u << 4800ull << 2401ull;
        QTest::newRow("40 Hz, at a crest: a half-cycle fall") << 40u << 48000ull << 24300ull;
        QTest::newRow("1000 Hz, in the fade-in") << 1000u << 48000ull << 100ull;
        QTest::newRow("1000 Hz, in the fade-out") << 1000u << 48000ull << 47900ull;
        QTest::newRow("1000 Hz, 100 frames, in the middle") << 1000u << 100ull << 50ull;
        QTest::newRow("at the first frame") << 1000u << 48000ull << 0ull;
        QTest::newRow("at the last frame") << 1000u << 48000ull << 47999ull;
        QTest::newRow("at the end: the whole tone") << 1000u << 4800ull << 4800ull;
        QTest::newRow("past the end: the whole tone") << 1000u << 4800ull << 48000ull;
    }

    // Up to the cut the tone as it is; from there the same sine under a
    // raised-cosine fall over one fade, then silence. Filled at once or in
    // pieces alike, and without a click: no step, nor one to the silence
    // after, larger than the steady tone's own largest step.
    void cutTone()
    {
        QFETCH(unsigned, frequency);
        QFETCH(qulonglong, total);
        QFETCH(qulonglong, cut);
        const std::vector<std::int16_t> whole = wholeTone(frequency, total);
        // The fall after the cut is one fade long, the same length as the tone's own fades.
        const std::uint64_t fade = toneFadeFrames(frequency, total);
        // The one-call fill and the fill in pieces of 7 both start at 12345. The min shortens the
        // last piece to the frames left.
        std::vector<std::int16_t> s(total, 12345);
        fillToneCut(frequency, total, cut, 0, s.data(), s.size());
        std::vector<std::int16_t> pieces(total, 12345);
        for (std::size_t first = 0; first < total; first += 7)
            fillToneCut(frequency, total, cut, first, pieces.data() + first, std::min<std::size_t>(7, total - first));
        QVERIFY(pieces == s);

        // The fall ends one fade after the cut, or at the tone's end if that comes first. For
        // example, a cut at 4812 with a 240-frame fade ends at 5052, and a cut at 48000 in a
        // 4800-frame tone ends at 4800.
        const std::uint64_t fallEnd = std::min<std::uint64_t>(total, cut + fade);
        // Before the cut, the cut tone must match the uncut tone sample for sample. The bound
        // keeps a cut past the end inside the vector.
        QVERIFY(std::equal(s.begin(), s.begin() + std::min<std::uint64_t>(cut, total), whole.begin()));
        QVERIFY(std::all_of(s.begin() + fallEnd, s.end(), [](std::int16_t x) { return x == 0; }));
        for (std::uint64_t n = cut; n < fallEnd; ++n) {
            // Samples under a tenth of the crest, about 819, are skipped because rounding would
            // dominate their ratio.
            if (std::abs(whole[n]) < 0.1 * crestLevel)
                continue;
            // The gain on frame cut + i is raisedCosine((fade - 1 - i) / fade). With a fade of
            // 240, this gives 239/240 on the cut frame and 0 on the last frame of the fall.
            const double fall = raisedCosine(double(fade - 1 - (n - cut)) / double(fade));
            // The ratio is taken to the uncut tone, fade-in and fade-out gains included, so the
            // fall multiplies whatever the tone would have been.
            const double measured = double(s[n]) / whole[n];
            if (std::abs(measured - fall) > 1.0 / std::abs(whole[n])) // both rounded
                QFAIL(qPrintable(QString("frame %1: fall %2, not %3").arg(n).arg(measured).arg(fall)));
        }

        const std::vector<std::int16_t> steady = wholeTone(frequency, 48000);
        int steadyStep = 0;
        for (std::size_t n = 24000; n < 28800; ++n)
            steadyStep = std::max(steadyStep, std::abs(steady[n] - steady[n - 1]));
        for (std::uint64_t n = 0; n < total; ++n) {
            // Frame 0 is measured from the silence before the tone.
            const int step = std::abs(s[n] - (n > 0 ? s[n - 1] : 0));
            if (step > steadyStep)
                QFAIL(qPrintable(QString("step %1 at frame %2 > steady step %3").arg(step).arg(n).arg(steadyStep)));
        }
    }

    void nothingToWrite()
    {
        std::int16_t s[2] = {12345, 12345};
        // A count of 0 writes nothing, even in the middle of a tone.
        fillTone(1000, 48000, 4812, s, 0);
        fillTone(1000, 0, 0, s + 1, 0);
        QCOMPARE(int(s[0]), 12345);
        QCOMPARE(int(s[1]), 12345);
        // A tone of 0 frames has every frame past its end, so both requested frames are written as
        // 0.
        fillTone(1000, 0, 0, s, 2);
        QCOMPARE(int(s[0]), 0);
        QCOMPARE(int(s[1]), 0);
    }

    void frames_data()
    {
        QTest::addColumn<unsigned>("durationMs");
        QTest::addColumn<qulonglong>("expected");
        QTest::newRow("0 ms") << 0u << 0ull;
        // 48 frames a millisecond: 1500 ms gives 72000 frames.
        QTest::newRow("1 ms") << 1u << 48ull;
        QTest::newRow("1500 ms") << 1500u << 72000ull;
        // 4294967295 × 48 ≈ 2.06e11, beyond 32 bits, so the count needs the 64-bit result.
        QTest::newRow("longest call") << 4294967295u << 4294967295ull * 48;
    }

    void frames()
    {
        QFETCH(unsigned, durationMs);
        QFETCH(qulonglong, expected);
        QCOMPARE(qulonglong(toneFrames(durationMs)), expected);
    }

    void playable_data()
    {
        QTest::addColumn<unsigned>("frequency");
        QTest::addColumn<bool>("expected");
        QTest::newRow("0 Hz") << 0u << false;
        QTest::newRow("1 Hz") << 1u << true;
        QTest::newRow("23999 Hz") << 23999u << true;
        // Half the rate, 24000 Hz, is already refused. The highest accepted frequency is 23999 Hz.
        QTest::newRow("24000 Hz, half the rate") << 24000u << false;
        QTest::newRow("100000 Hz") << 100000u << false;
    }

    void playable()
    {
        QFETCH(unsigned, frequency);
        QFETCH(bool, expected);
        QCOMPARE(tonePlayable(frequency), expected);
    }
};

QTEST_APPLESS_MAIN(TestToneGenerator)
#include "tst_tone_generator.moc"
