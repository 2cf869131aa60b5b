#pragma once
// ALSA configurations of a test's own: file PCMs that write the samples into
// files or FIFOs, and pointing ALSA at them.
#include <QByteArray>
#include <QFile>
#include <QString>

// One PCM that writes its samples to `file` in `format` ("wav" or "raw").
inline QString alsaFilePcm(const QString& pcm, const QString& file, const char* format)
{
    return QString("pcm.%1 { type file slave.pcm \"null\" file \"%2\" format \"%3\" }\n")
        .arg(pcm, file, QString::fromLatin1(format));
}

// The ALSA_CONFIG_PATH that adds the file at confPath to the system's own configuration.
inline QByteArray alsaConfigPath(const QString& confPath)
{
    return "/usr/share/alsa/alsa.conf:" + QFile::encodeName(confPath);
}

// Writes conf to confPath and points this process and its children at it.
// ALSA reads its configuration on first use, so this must come before that.
inline bool useAlsaConfig(const QString& confPath, const QString& conf)
{
    QFile file(confPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(conf.toUtf8()) < 0)
        return false;
    file.close();
    return qputenv("ALSA_CONFIG_PATH", alsaConfigPath(confPath));
}
