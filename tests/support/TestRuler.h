#ifndef TALVO_TESTS_SUPPORT_TESTRULER_H
#define TALVO_TESTS_SUPPORT_TESTRULER_H

#include "timeline/AbstractDelegate.h"
#include "timeline/AnimationProgressBar.h"

#include <QtCore/QDateTime>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtGui/QPainter>

#include <functional>

// A time ruler with the host's conversion: the ISO wall-clock text and its "[+-]H:MM" suffix give
// UTC seconds. Every text it was given is recorded. The ruler's private slots are stepped by name,
// so tests drive its 30 ms ticks without the event loop.
class CTestRuler : public TalvoGUIToolkit::CAnimationProgressBar
{
public:
    using CAnimationProgressBar::CAnimationProgressBar;
    using CAnimationProgressBar::StartNolinearSliding;

    // Invokes a slot of the ruler (private ones too) count times.
    void Step(const char* slot, int count = 1)
    {
        for (int i = 0; i < count; ++i)
            QMetaObject::invokeMethod(this, slot, Qt::DirectConnection);
    }

    QStringList m_listTexts;

protected:
    long long DateTimeStringToUTC(const std::string& text) override
    {
        const QString s = QString::fromStdString(text);
        m_listTexts.append(s);
        return ToUTC(s);
    }

public:
    // The conversion itself: -1 for a text it cannot read.
    static long long ToUTC(const QString& s)
    {
        static const QRegularExpression pattern(QStringLiteral("^(\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d)Z?([+-])(\\d+):(\\d\\d)$"));
        const QRegularExpressionMatch match = pattern.match(s);
        if (!match.hasMatch())
            return -1;
        const QDateTime wall = QDateTime::fromString(match.captured(1), Qt::ISODate);
        const QDateTime asUtc(wall.date(), wall.time(), Qt::UTC);
        const long long offset = (match.captured(3).toLongLong() * 60 + match.captured(4).toLongLong()) * 60;
        return asUtc.toSecsSinceEpoch() - (match.captured(2) == QLatin1String("+") ? offset : -offset);
    }
};

// A painter on a ruler whose HitTest answers from a script and which counts what it was asked.
class CScriptedDelegate : public TalvoGUIToolkit::CAbstractDelegate
{
public:
    using CAbstractDelegate::CAbstractDelegate;

    void Paint(QPainter* painter) override
    {
        ++m_nPaints;
        if (m_colorBand.isValid() && painter)
            painter->fillRect(m_rcBand, m_colorBand);
    }
    bool HitTest(QPoint pos) override
    {
        m_listHits.append(pos);
        return m_hitTest ? m_hitTest(pos) : false;
    }

    std::function<bool(QPoint)> m_hitTest;
    QList<QPoint> m_listHits;
    int m_nPaints = 0;
    QRect m_rcBand;
    QColor m_colorBand;
};

#endif // TALVO_TESTS_SUPPORT_TESTRULER_H
