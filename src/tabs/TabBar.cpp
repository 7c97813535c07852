/*
 * Configures a QTabBar in its constructor; expansion is switched off so that tabs do not stretch
 * to fill a wider bar.
 */
#include "tabs/TabBar.h"

namespace TalvoGUIToolkit {

namespace {

constexpr int kTabWidth = 100;
constexpr int kTabHeight = 30;

} // namespace

CTabBar::CTabBar(QWidget* parent)
    : QTabBar(parent)
{
    setExpanding(false);
    setElideMode(Qt::ElideRight);
    setStyleSheet(QStringLiteral("QTabBar::tab{width:%1px; height:%2px;}").arg(kTabWidth, 0).arg(kTabHeight, 0));
}

CTabBar::~CTabBar() = default;

} // namespace TalvoGUIToolkit
