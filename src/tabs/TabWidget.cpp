/*
 * Puts a CTabBar in place during construction, before a page can exist.
 */
#include "tabs/TabWidget.h"

#include "tabs/TabBar.h"

namespace TalvoGUIToolkit {

CTabWidget::CTabWidget(QWidget* parent)
    : QTabWidget(parent)
{
    setTabBar(new CTabBar(this));
}

CTabWidget::~CTabWidget() = default;

} // namespace TalvoGUIToolkit
