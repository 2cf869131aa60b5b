#pragma once
// ALSA configurations of a test's own: file PCMs that write the samples into
// files or FIFOs, and pointing ALSA at them. The configuration is the test's
// alone: nothing of the machine's (/etc/asound.conf, ~/.asoundrc, a sound
// server's) is read, so the tests behave the same on every machine.
#include <QByteArray>
#include <QFile>
#include <QString>

// One PCM that writes its samples to `file` in `format` ("wav" or "raw").
inline QString alsaFilePcm(const QString& pcm, const QString& file, const char* format)
{
    return QString("pcm.%1 { type file slave.pcm \"null\" file \"%2\" format \"%3\" }\n")
        .arg(pcm, file, QString::fromLatin1(format));
}

// Writes a configuration of the given PCMs, with the one device the file PCMs
// write through, to confPath.
inline bool writeAlsaConfig(const QString& confPath, const QString& pcms)
{
    QFile file(confPath);
    const QString whole = QStringLiteral("pcm.null { type null }\n") + pcms;
    return file.open(QIODevice::WriteOnly) && file.write(whole.toUtf8()) >= 0;
}

// The ALSA_CONFIG_PATH of a configuration written by writeAlsaConfig.
inline QByteArray alsaConfigPath(const QString& confPath)
{
    return QFile::encodeName(confPath);
}

// Writes the configuration and points this process and its children at it.
// ALSA reads its configuration on first use, so this must come before that.
inline bool useAlsaConfig(const QString& confPath, const QString& pcms)
{
    return writeAlsaConfig(confPath, pcms) && qputenv("ALSA_CONFIG_PATH", alsaConfigPath(confPath));
}
