#include "GalleryPages.h"

QVector<GalleryPage> GalleryPages()
{
    return {
        {QStringLiteral("Foundation"), &CreateFoundationPage},
    };
}
