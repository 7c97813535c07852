#ifndef TALVO_TESTS_SUPPORT_SCOPEDSCREENS_H
#define TALVO_TESTS_SUPPORT_SCOPEDSCREENS_H

#include "Core/Screens.h"

// Lays out the given monitors for the placement code while it lives.
class ScopedScreens
{
public:
    explicit ScopedScreens(const QVector<TalvoGUIToolkit::CScreenRects>& screens);
    ~ScopedScreens();
    ScopedScreens(const ScopedScreens&) = delete;
    ScopedScreens& operator=(const ScopedScreens&) = delete;

    // A 1920 x 1080 primary with a 40-pixel task bar at its bottom, and a 1280 x 1024 monitor
    // to its left at a negative offset.
    static QVector<TalvoGUIToolkit::CScreenRects> TwoMonitors();
};

#endif // TALVO_TESTS_SUPPORT_SCOPEDSCREENS_H
