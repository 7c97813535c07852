/*
 * Fills a strip of fixed height with one frame per title, once. The widget's layout doubles as the
 * flag that the legend exists, so a layout set from elsewhere would also keep LayoutElements from
 * building anything.
 */
#include "charts/TitleInformationWidget.h"

#include "charts/GridLayout_p.h"
#include "charts/InfomationFrame.h"

namespace TalvoGUIToolkit {

namespace {

constexpr int kStripHeight = 60;

} // namespace

CTitleInformationWidget::CTitleInformationWidget(QWidget* parent)
    : QWidget(parent)
{
    setFixedHeight(kStripHeight);
}

CTitleInformationWidget::~CTitleInformationWidget() = default;

void CTitleInformationWidget::LayoutElements(const QList<TitleBar>& titles)
{
    if (HasInit())
        return;
    // Made on the widget, the grid is its layout at once.
    auto* grid = new CGridLayout(this);
    for (const TitleBar& title : titles)
        grid->AddWidget(new CInfomationFrame(title.text, title.colour, this));
}

bool CTitleInformationWidget::HasInit() const
{
    return layout() != nullptr;
}

} // namespace TalvoGUIToolkit
