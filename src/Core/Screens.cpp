/*
 * Answers which monitor holds a point or a widget, and what its rectangles are. Each query takes a
 * fresh list from All(), which gives the override if one is set and Qt's screens otherwise, so an
 * index is good only until the screens change. The override is shared by all callers until it is
 * reset.
 */
#include "Core/Screens.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QWidget>

namespace TalvoGUIToolkit {

namespace {
// Kept apart from the list so that an empty override still counts: it stands for having no screen
// at all.
bool g_hasOverride = false;
QVector<CScreenRects> g_override;
} // namespace

QVector<CScreenRects> CScreens::All()
{
    if (g_hasOverride)
        return g_override;
    QVector<CScreenRects> screens;
    const auto qtScreens = QGuiApplication::screens();
    screens.reserve(qtScreens.size());
    for (const QScreen* screen : qtScreens)
        screens.append({screen->geometry(), screen->availableGeometry()});
    return screens;
}

int CScreens::ScreenNumber(const QPoint& point)
{
    const QVector<CScreenRects> screens = All();
    for (int i = 0; i < screens.size(); ++i) {
        if (screens.at(i).geometry.contains(point))
            return i;
    }
    return -1;
}

int CScreens::ScreenNumber(const QWidget* widget)
{
    const QVector<CScreenRects> screens = All();
    if (screens.isEmpty())
        return -1;
    if (!widget)
        return 0;
    const QWidget* window = widget->window();
    const QRect global(window->mapToGlobal(QPoint(0, 0)), window->size());
    const int byCentre = ScreenNumber(global.center());
    if (byCentre >= 0)
        return byCentre;
    int best = 0;
    qint64 bestArea = 0;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect overlap = screens.at(i).geometry.intersected(global);
        // Widened to 64 bits before the multiplication. Rectangles that do not meet give an empty
        // intersection of area 0, which never beats bestArea, so screen 0 remains the answer.
        const qint64 area = qint64(overlap.width()) * overlap.height();
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    return best;
}

QRect CScreens::ScreenGeometry(int index)
{
    const QVector<CScreenRects> screens = All();
    return index >= 0 && index < screens.size() ? screens.at(index).geometry : QRect();
}

QRect CScreens::AvailableGeometry(int index)
{
    const QVector<CScreenRects> screens = All();
    return index >= 0 && index < screens.size() ? screens.at(index).availableGeometry : QRect();
}

void CScreens::SetOverride(const QVector<CScreenRects>& screens)
{
    g_override = screens;
    g_hasOverride = true;
}

void CScreens::ResetOverride()
{
    g_override.clear();
    g_hasOverride = false;
}

} // namespace TalvoGUIToolkit
