#ifndef TALVO_TESTS_SUPPORT_LOGCAPTURE_H
#define TALVO_TESTS_SUPPORT_LOGCAPTURE_H

#include <QtCore/QString>
#include <QtCore/QVector>

// Collects the lines written through KolmFormatLog while it lives; restores the previous sink after.
class LogCapture
{
public:
    struct Line
    {
        int level;
        QString module;
        QString text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QVector<Line> Lines() const;
    QStringList Texts() const;
    void Clear();
};

#endif // TALVO_TESTS_SUPPORT_LOGCAPTURE_H
