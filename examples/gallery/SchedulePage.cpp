#include "GalleryPages.h"

#include <QtWidgets/QWidget>

QWidget* CreateSchedulePage()
{
    return new QWidget;
}
