/*
 * Stands in for the application side of the slider's thumbnail exchange: the slider's signal
 * carries a time, the constructor's lambda logs it, and Answer returns a picture for that time
 * through ShowThumbnail. In Later and Never the lambda only logs, and the test decides whether an
 * answer follows.
 */
#ifndef TALVO_TESTS_SUPPORT_THUMBNAILHOST_H
#define TALVO_TESTS_SUPPORT_THUMBNAILHOST_H

#include "timeline/MultiTimeSlider.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtGui/QPixmap>

// Answers the multi-row slider's thumbnail requests with a solid picture: at once, later (Answer),
// twice, or never. Every request is recorded.
class ThumbnailHost : public QObject
{
public:
    enum Mode { AtOnce, Later, Twice, Never };

    explicit ThumbnailHost(TalvoGUIToolkit::CMultiTimeSlider* slider, Mode mode = AtOnce)
        : m_pSlider(slider)
        , m_eMode(mode)
    {
        // Having this as the context object ends the connection when the host is destroyed.
        connect(slider, qOverload<bool, time_t>(&TalvoGUIToolkit::CMultiTimeSlider::SignalThumbnail), this,
            [this](bool, time_t t) {
                m_listRequests.append(t);
                if (m_eMode == AtOnce || m_eMode == Twice)
                    Answer(t);
                if (m_eMode == Twice)
                    Answer(t);
            });
    }

    // Answers t now.
    void Answer(time_t t)
    {
        // The QPointer turns null when the slider is destroyed, so a late answer then does
        // nothing.
        if (m_pSlider)
            m_pSlider->ShowThumbnail(t, Picture());
    }
    void AnswerAll()
    {
        // A time requested twice is answered twice.
        for (time_t t : std::as_const(m_listRequests))
            Answer(t);
    }
    static QPixmap Picture()
    {
        QPixmap pixmap(64, 48);
        pixmap.fill(QColor(40, 120, 200));
        return pixmap;
    }

    QPointer<TalvoGUIToolkit::CMultiTimeSlider> m_pSlider;
    Mode m_eMode;
    QList<time_t> m_listRequests;
};

#endif // TALVO_TESTS_SUPPORT_THUMBNAILHOST_H
