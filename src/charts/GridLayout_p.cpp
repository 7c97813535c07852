/*
 * Appends each widget at the next free column, using a counter that only grows, so removing a
 * widget leaves its column unused.
 */
#include "charts/GridLayout_p.h"

namespace TalvoGUIToolkit {

namespace {

constexpr int kEntrySpacing = 6;

} // namespace

CGridLayout::CGridLayout(QWidget* parent)
    : QGridLayout(parent)
{
    setContentsMargins(0, 0, 0, 0);
    setHorizontalSpacing(kEntrySpacing);
}

CGridLayout::~CGridLayout() = default;

void CGridLayout::AddWidget(QWidget* widget)
{
    addWidget(widget, m_iRow, m_iColumn);
    ++m_iColumn;
}

} // namespace TalvoGUIToolkit
