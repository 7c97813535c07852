/*
 * Imitates the maximised and full-screen states by moving a widget and sizing it to its screen,
 * with the bookkeeping kept in dynamic properties on the widget itself. Leaving the normal state
 * first saves the geometry and size limits, then writes the new state; that order matters because
 * the save reads the old state. ShowNormal runs the path backwards: it resets the state, moves the
 * widget, puts the limits back, resizes, and finally clears the saved geometry.
 */
#include "Widgets/WidgetSizeFactory.h"

#include "Core/Screens.h"
#include "VandiBase/KolmFormatLog.h"

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QVariant>
#include <QtGui/QCursor>
#include <QtWidgets/QWidget>

namespace TalvoGUIToolkit {

namespace {

constexpr const char* kStateProperty = "_scc_WidgetSizeFactory_";
constexpr const char* kGeometryProperty = "_scc_WidgetGeometry_";
constexpr const char* kMinimumSizeProperty = "_scc_WidgetMinimumSize_";
constexpr const char* kMaximumSizeProperty = "_scc_WidgetMaximumSize_";
constexpr const char* kDefaultSizeProperty = "MainWindowDefaultSize";

constexpr int kStateNormal = 0;
constexpr int kStateMaximized = 1;
constexpr int kStateFullScreen = 2;

constexpr int kLogLevel = 5;
constexpr const char* kLogModule = "ClientWarningAndMore";
constexpr const char* kLogSource = "Widgets/WidgetSizeFactory.cpp";
constexpr const char* kShowMaximizedName = "TalvoGUIToolkit::CWidgetSizeFactory::ShowMaximized";
constexpr const char* kIsMaximizedName = "TalvoGUIToolkit::CWidgetSizeFactory::IsMaximized";

// A widget that was never handled here has no such property; the invalid variant converts to 0,
// which equals kStateNormal.
unsigned int StateOf(const QWidget* w)
{
    return w->property(kStateProperty).toUInt();
}

// A default QSize is -1 x -1 and so counts as not given, and so does one with a single empty side
// such as 0 x 50.
bool IsSizeGiven(const QSize& size)
{
    return size.width() >= 1 && size.height() >= 1;
}

// The normal geometry and size limits are saved only when the widget leaves the normal state:
// going from full screen to maximised, or back, must keep what the restore needs.
void SaveNormalState(QWidget* w)
{
    if (StateOf(w) != kStateNormal)
        return;
    w->setProperty(kGeometryProperty, QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    w->setProperty(kMinimumSizeProperty, w->minimumSize());
    w->setProperty(kMaximumSizeProperty, w->maximumSize());
}

// Puts the saved limits back and forgets them; true when the widget had a fixed size.
bool RestoreSizeLimits(QWidget* w, bool fix)
{
    const QVariant minimum = w->property(kMinimumSizeProperty);
    const QVariant maximum = w->property(kMaximumSizeProperty);
    // Without saved limits there is nothing to judge by, so the caller's wish stands unchanged.
    if (!minimum.isValid() || !maximum.isValid())
        return fix;
    const QSize minimumSize = minimum.toSize();
    const QSize maximumSize = maximum.toSize();
    // The limits fixed by the maximise may exclude the old ones; clear them first.
    w->setMinimumSize(0, 0);
    w->setMaximumSize(maximumSize);
    w->setMinimumSize(minimumSize);
    w->setProperty(kMinimumSizeProperty, QVariant());
    w->setProperty(kMaximumSizeProperty, QVariant());
    // Equal limits mean a fixed size: 400x300 for both gives true, while a minimum of 200x100
    // under a larger maximum gives false and the widget stays resizable.
    return fix && minimumSize == maximumSize;
}

} // namespace

CWidgetSizeFactory::CWidgetSizeFactory() = default;

// There is nothing to copy, as the object holds no data and the state lives on the widgets.
CWidgetSizeFactory::CWidgetSizeFactory(const CWidgetSizeFactory&)
{
}

CWidgetSizeFactory::~CWidgetSizeFactory() = default;

CWidgetSizeFactory& CWidgetSizeFactory::operator=(const CWidgetSizeFactory&)
{
    return *this;
}

void CWidgetSizeFactory::ShowNormal(QWidget* w, const QSize& size)
{
    ShowNormal(w, size, true);
}

void CWidgetSizeFactory::ShowMaximized(QWidget* w)
{
    if (!w)
        return;
    Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule, "[%s]CWidgetSizeFactory::ShowMaximized1[%s(%d)]",
                                        kShowMaximizedName, kLogSource, __LINE__);
    // A repeated call must stop here, before anything is moved or resized again.
    if (IsMaximized(w))
        return;

    const QRect avail = CScreens::AvailableGeometry(CScreens::ScreenNumber(w));
    const QVector<CScreenRects> screens = CScreens::All();
    for (int i = 0; i < screens.size(); ++i) {
        const QRect& screen = screens.at(i).availableGeometry;
        Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule,
                                            "[%s]CWidgetSizeFactory::ShowMaximized2: %d,%d,%d,%d,%d [%s(%d)]",
                                            kShowMaximizedName, i, screen.x(), screen.y(), screen.width(),
                                            screen.height(), kLogSource, __LINE__);
    }
    Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule, "[%s]CWidgetSizeFactory::ShowMaximized2_0: %d [%s(%d)]",
                                        kShowMaximizedName, CScreens::ScreenNumber(w), kLogSource, __LINE__);
    Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule,
                                        "[%s]CWidgetSizeFactory::ShowMaximized2_1: %d,%d,%d,%d [%s(%d)]",
                                        kShowMaximizedName, avail.x(), avail.y(), avail.width(), avail.height(),
                                        kLogSource, __LINE__);
    Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule,
                                        "[%s]CWidgetSizeFactory::ShowMaximized2_2: %d,%d,%d,%d [%s(%d)]",
                                        kShowMaximizedName, w->x(), w->y(), w->width(), w->height(), kLogSource,
                                        __LINE__);
    // The cursor's screen is looked up for the log alone; the placement below uses the screen of
    // the widget.
    const int cursorScreen = CScreens::ScreenNumber(QCursor::pos());
    const QRect cursorAvail = CScreens::AvailableGeometry(cursorScreen);
    Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule, "[%s]CWidgetSizeFactory::ShowMaximized2_3 %d [%s(%d)]",
                                        kShowMaximizedName, cursorScreen, kLogSource, __LINE__);
    Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule,
                                        "[%s]CWidgetSizeFactory::ShowMaximized2_4: %d,%d,%d,%d [%s(%d)]",
                                        kShowMaximizedName, cursorAvail.x(), cursorAvail.y(), cursorAvail.width(),
                                        cursorAvail.height(), kLogSource, __LINE__);

    // With no usable area the widget keeps its place, and its state property is still untouched at
    // this point.
    if (!avail.isValid())
        return;
    Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule,
                                        "[%s]CWidgetSizeFactory::ShowMaximized3: %d,%d,%d,%d[%s(%d)]",
                                        kShowMaximizedName, avail.x(), avail.y(), avail.width(), avail.height(),
                                        kLogSource, __LINE__);
    // Must come before the state is written: once the state reads maximised, SaveNormalState
    // returns without saving.
    SaveNormalState(w);
    w->setProperty(kStateProperty, kStateMaximized);
    // Polishing can apply size limits from a style sheet, so it is done first and the fixed size
    // set below has the last word.
    w->ensurePolished();
    w->move(avail.topLeft());
    // Fixing the size overwrites both the minimum and the maximum, which is why the widget's own
    // limits had to be saved.
    w->setFixedSize(avail.size());
    w->show();
}

void CWidgetSizeFactory::ShowFullScreen(QWidget* w)
{
    ShowFullScreen(w, true);
}

bool CWidgetSizeFactory::IsMinimized(QWidget* w) const
{
    return w && w->isMinimized();
}

bool CWidgetSizeFactory::IsMaximized(QWidget* w) const
{
    if (!w)
        return false;
    // Called on every drag move: the log calls must stay free of formatting work here.
    Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule, "[%s]CWidgetSizeFactory::IsMaximized1[%s(%d)]",
                                        kIsMaximizedName, kLogSource, __LINE__);
    const QVariant state = w->property(kStateProperty);
    if (!state.isValid())
        return false;
    Vandi::Base::details::KolmFormatLog(kLogLevel, kLogModule, "[%s]CWidgetSizeFactory::IsMaximized2[%s(%d)]",
                                        kIsMaximizedName, kLogSource, __LINE__);
    return state.toUInt() == kStateMaximized;
}

bool CWidgetSizeFactory::IsFullScreen(QWidget* w) const
{
    return w && StateOf(w) == kStateFullScreen;
}

// Picks the size in the order given size, host default, saved size. With 800x600 saved, a default
// of 1024x768 and no size given, the widget gets 1024x768 at the saved position.
void CWidgetSizeFactory::ShowNormal(QWidget* w, const QSize& size, bool fix)
{
    if (!w)
        return;
    const QVariant saved = w->property(kGeometryProperty);
    const QRect geometry = saved.isValid() ? saved.toRect() : QRect();
    w->setProperty(kStateProperty, kStateNormal);
    // Either the widget did not leave the normal state through this class or it was restored
    // already. It is then resized if a size was given, but neither moved nor shown.
    if (!geometry.isValid()) {
        if (IsSizeGiven(size))
            SetWidgetSize(w, size, fix);
        return;
    }

    w->move(geometry.topLeft());
    QSize target = geometry.size();
    const QSize defaultSize = w->property(kDefaultSizeProperty).toSize();
    if (IsSizeGiven(size))
        target = size;
    else if (IsSizeGiven(defaultSize))
        target = defaultSize;
    // The argument is evaluated before the call, so the old limits are back in force before the
    // new size is applied; the size fixed by the maximise would otherwise block the resize.
    SetWidgetSize(w, target, RestoreSizeLimits(w, fix));
    w->show();
    // The null rectangle sends the next ShowNormal down the early branch, so it does not pull the
    // widget back to an old position.
    w->setProperty(kGeometryProperty, QRect());
}

void CWidgetSizeFactory::ShowFullScreen(QWidget* w, bool fix)
{
    if (!w || StateOf(w) == kStateFullScreen)
        return;
    if (fix) {
        // Coming from the maximised state this saves nothing, so the geometry from before the
        // maximise remains the one to restore.
        SaveNormalState(w);
        SetWidgetGeometry(w, CScreens::ScreenGeometry(CScreens::ScreenNumber(w)), true);
    } else {
        QWidget* parent = w->parentWidget();
        // Without a parent there is no screen to cover on this path; the widget is just shown and
        // its state stays as it was.
        if (!parent) {
            w->show();
            return;
        }
        SetWidgetGeometry(w, CScreens::ScreenGeometry(CScreens::ScreenNumber(parent)), false);
    }
    w->setProperty(kStateProperty, kStateFullScreen);
    w->show();
}

void CWidgetSizeFactory::SetWidgetSize(QWidget* w, const QSize& size, bool fix)
{
    if (!w || !IsSizeGiven(size))
        return;
    w->ensurePolished();
    // A plain resize is bounded by the widget's limits, whereas setFixedSize replaces them.
    w->resize(size);
    if (fix)
        w->setFixedSize(size);
    else
        w->resize(size);
}

void CWidgetSizeFactory::SetWidgetGeometry(QWidget* w, const QRect& rect, bool fix)
{
    if (!w || !rect.isValid())
        return;
    w->ensurePolished();
    if (fix) {
        w->move(rect.topLeft());
        w->setFixedSize(rect.size());
    } else {
        // One pixel more on each side: a 1920x1080 screen at 0,0 becomes 1922x1082 at -1,-1.
        w->setGeometry(rect.adjusted(-1, -1, 1, 1));
    }
}

} // namespace TalvoGUIToolkit
