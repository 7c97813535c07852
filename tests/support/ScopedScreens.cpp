/*
 * Installs the given monitors through CScreens for the object's lifetime; the destructor resets
 * the override instead of restoring an earlier one.
 */
#include "ScopedScreens.h"

using TalvoGUIToolkit::CScreenRects;
using TalvoGUIToolkit::CScreens;

ScopedScreens::ScopedScreens(const QVector<CScreenRects>& screens)
{
    CScreens::SetOverride(screens);
}

ScopedScreens::~ScopedScreens()
{
    CScreens::ResetOverride();
}

QVector<CScreenRects> ScopedScreens::TwoMonitors()
{
    return {
        {QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040)},
        {QRect(-1280, 0, 1280, 1024), QRect(-1280, 0, 1280, 1024)},
    };
}
