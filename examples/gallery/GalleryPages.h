#ifndef TALVO_GALLERY_GALLERYPAGES_H
#define TALVO_GALLERY_GALLERYPAGES_H

#include <QtCore/QString>
#include <QtCore/QVector>

#include <functional>

class QWidget;

// One page of the gallery: a subsystem's widgets on one screen.
struct GalleryPage
{
    QString name; // also the file name of its screenshot
    std::function<QWidget*()> create;
};

QVector<GalleryPage> GalleryPages();

// Whole pages, each in its own source file.
QWidget* CreateFoundationPage();
QWidget* CreateWindowsPage();

// Sections that pages stack in a scrolling column, each in its own source file.
QWidget* CreateBarsSection();
QWidget* CreateButtonsSection();
QWidget* CreateCheckRadioSection();
QWidget* CreateLayoutEditorSection();
QWidget* CreateLayoutsSection();
QWidget* CreateMenuSection();
QWidget* CreatePanesSection();
QWidget* CreateSearchEditSection();
QWidget* CreateSliderSection();
QWidget* CreateScrollBarSection();
QWidget* CreateTextEditSection();
QWidget* CreateTextInputSection();

#endif // TALVO_GALLERY_GALLERYPAGES_H
