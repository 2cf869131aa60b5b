#pragma once
// Reads the 16-bit PCM WAV files that ALSA's file device writes, and measures
// the tone in them.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdint>

struct WavFile {
    QString error; // empty when the file was read
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    QVector<double> samples; // first channel, as a fraction of full scale
};

inline std::uint32_t readLe(const QByteArray& b, int at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | std::uint8_t(b[at + i]);
    return v;
}

inline WavFile readWav(const QString& path)
{
    WavFile wav;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        wav.error = "cannot open " + path;
        return wav;
    }
    const QByteArray b = f.readAll();
    if (b.size() < 12 || b.left(4) != "RIFF" || b.mid(8, 4) != "WAVE") {
        wav.error = "not a RIFF WAVE file";
        return wav;
    }
    bool haveFormat = false;
    for (int at = 12; at + 8 <= b.size();) {
        const QByteArray id = b.mid(at, 4);
        // The data size may be left open by a writer that could not seek back.
        const qint64 size = std::min<qint64>(readLe(b, at + 4, 4), b.size() - (at + 8));
        const int body = at + 8;
        if (id == "fmt " && size >= 16) {
            if (readLe(b, body, 2) != 1) {
                wav.error = "not integer PCM";
                return wav;
            }
            wav.channels = int(readLe(b, body + 2, 2));
            wav.sampleRate = int(readLe(b, body + 4, 4));
            wav.bitsPerSample = int(readLe(b, body + 14, 2));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || wav.bitsPerSample != 16 || wav.channels < 1) {
                wav.error = "data before a 16-bit format chunk";
                return wav;
            }
            const int frameBytes = 2 * wav.channels;
            const qint64 frames = size / frameBytes;
            wav.samples.reserve(int(frames));
            for (qint64 i = 0; i < frames; ++i) {
                const auto raw = std::int16_t(readLe(b, body + int(i) * frameBytes, 2));
                wav.samples.append(raw / 32768.0);
            }
            return wav;
        }
        at = body + int(size) + int(size & 1);
    }
    wav.error = "no data chunk";
    return wav;
}

// Frequency from the rising zero crossings in [from, to), placed between
// samples by linear interpolation.
inline double zeroCrossingFrequency(const QVector<double>& s, int from, int to, int sampleRate)
{
    double first = -1.0;
    double last = -1.0;
    int crossings = 0;
    for (int i = std::max(from, 1); i < to; ++i) {
        if (s[i - 1] < 0.0 && s[i] >= 0.0) {
            const double t = (i - 1) + s[i - 1] / (s[i - 1] - s[i]);
            if (crossings == 0)
                first = t;
            last = t;
            ++crossings;
        }
    }
    if (crossings < 2)
        return 0.0;
    return (crossings - 1) * double(sampleRate) / (last - first);
}

// Least-squares fit of a * cos(wn) + b * sin(wn) over [from, to).
struct SineFit {
    double w = 0.0;
    double a = 0.0;
    double b = 0.0;
    double at(int n) const { return a * std::cos(w * n) + b * std::sin(w * n); }
    double amplitude() const { return std::hypot(a, b); }
};

inline SineFit fitSine(const QVector<double>& s, int from, int to, double frequencyHz, int sampleRate)
{
    SineFit fit;
    fit.w = 2.0 * std::acos(-1.0) * frequencyHz / sampleRate;
    double cc = 0, ss = 0, cs = 0, xc = 0, xs = 0;
    for (int n = from; n < to; ++n) {
        const double c = std::cos(fit.w * n);
        const double si = std::sin(fit.w * n);
        cc += c * c;
        ss += si * si;
        cs += c * si;
        xc += s[n] * c;
        xs += s[n] * si;
    }
    const double det = cc * ss - cs * cs;
    if (det != 0.0) {
        fit.a = (xc * ss - xs * cs) / det;
        fit.b = (xs * cc - xc * cs) / det;
    }
    return fit;
}

// The largest step between neighbouring samples in [from, to).
inline double largestStep(const QVector<double>& s, int from, int to)
{
    double step = 0.0;
    for (int i = std::max(from, 1); i < to; ++i)
        step = std::max(step, std::abs(s[i] - s[i - 1]));
    return step;
}

// The largest step over the first and the last `edge` samples, counting the
// silence before the first sample and after the last one.
inline double largestEdgeStep(const QVector<double>& s, int edge)
{
    if (s.isEmpty())
        return 0.0;
    const int n = s.size();
    double step = std::max(std::abs(s.first()), std::abs(s.last()));
    step = std::max(step, largestStep(s, 1, std::min(edge, n)));
    step = std::max(step, largestStep(s, std::max(1, n - edge), n));
    return step;
}

inline double peakOf(const QVector<double>& s)
{
    double peak = 0.0;
    for (double x : s)
        peak = std::max(peak, std::abs(x));
    return peak;
}
