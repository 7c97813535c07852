#include "GalleryPages.h"

#include <QtWidgets/QWidget>

QWidget* CreateTabsPage()
{
    return new QWidget;
}
