#include "GalleryPages.h"

#include <QtWidgets/QWidget>

QWidget* CreateChartsPage()
{
    return new QWidget;
}
