#pragma once
// Collects what the program reports through qDebug, qWarning and the like
// while it lives, so that a test can require silence.
#include <QString>
#include <QStringList>
#include <QtGlobal>

class MessageLog
{
public:
    MessageLog()
    {
        collected().clear();
        previous_ = qInstallMessageHandler(collect);
    }
    ~MessageLog() { stop(); }
    MessageLog(const MessageLog&) = delete;
    MessageLog& operator=(const MessageLog&) = delete;

    // Gives the messages back to the handler that was there before.
    void stop()
    {
        if (listening_)
            qInstallMessageHandler(previous_);
        listening_ = false;
    }

    const QStringList& messages() const { return collected(); }
    // All messages on one line each, for a failure report.
    QString text() const { return collected().join(QLatin1Char('\n')); }

private:
    static QStringList& collected()
    {
        static QStringList messages;
        return messages;
    }
    static void collect(QtMsgType, const QMessageLogContext&, const QString& text) { collected() << text; }

    QtMessageHandler previous_ = nullptr;
    bool listening_ = true;
};
