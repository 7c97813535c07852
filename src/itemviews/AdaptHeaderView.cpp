#include "itemviews/AdaptHeaderView.h"

// Declaration only: the limits are being written.
CAdaptHeaderView::CAdaptHeaderView(Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent)
{
}

CAdaptHeaderView::~CAdaptHeaderView() = default;

int CAdaptHeaderView::minimumSectionSize(int) const
{
    return 30;
}

void CAdaptHeaderView::setMinimumSectionSize(int, int)
{
}

int CAdaptHeaderView::maximumSectionSize(int) const
{
    return 1048575;
}

void CAdaptHeaderView::setMaximumSectionSize(int, int)
{
}
