#ifndef TALVO_GALLERY_GALLERYPAGES_H
#define TALVO_GALLERY_GALLERYPAGES_H

#include <QtCore/QString>
#include <QtCore/QVector>

#include <functional>

class QColor;
class QFormLayout;
class QLabel;
class QPainterPath;
class QPixmap;
class QWidget;

// One page of the gallery: a subsystem's widgets on one screen.
struct GalleryPage
{
    QString name; // also the file name of its screenshot
    std::function<QWidget*()> create;
};

QVector<GalleryPage> GalleryPages();

// Two group boxes side by side, "Left to right" and "Right to left". Widgets read the reading
// direction when they are built, so the filler runs with that direction set, in a box laid out in it.
using ColumnFiller = std::function<void(QFormLayout* form, QWidget* box)>;
QWidget* CreateDirectionColumns(const ColumnFiller& fill);

// A square picture of the given side with the shape filled in the colour, on a transparent ground;
// a 12-pixel dot in the middle of such a square.
QPixmap FilledShapePixmap(int side, const QColor& colour, const QPainterPath& shape);
QPixmap DotPixmap(int side, const QColor& colour);

// A picture of a dialog drawn off the screen (the dialog is deleted).
QLabel* CreateDialogPreview(QWidget* dialog, int width);

// Whole pages, each in its own source file.
QWidget* CreateCalendarsPage();
QWidget* CreateChartsPage();
QWidget* CreateFoundationPage();
QWidget* CreateItemViewsPage();
QWidget* CreateWindowsPage();
QWidget* CreateDialogsPage();
QWidget* CreateNoticesPage();
QWidget* CreatePlayWindowPage();
QWidget* CreateSchedulePage();
QWidget* CreateTabsPage();
QWidget* CreateTimeLinePage();

// Sections that pages stack in a scrolling column, each in its own source file.
QWidget* CreateBarsSection();
QWidget* CreateButtonsSection();
QWidget* CreateCheckRadioSection();
QWidget* CreateCoverSection();
QWidget* CreateGuideSection();
QWidget* CreateLayoutEditorSection();
QWidget* CreateLayoutsSection();
QWidget* CreateLiveViewSection();
QWidget* CreateMenuSection();
QWidget* CreatePanesSection();
QWidget* CreatePicturesSection();
QWidget* CreateBufferedPicturesSection();
QWidget* CreatePictureFramesSection();
QWidget* CreatePictureGroupsSection();
QWidget* CreateSearchEditSection();
QWidget* CreateSliderSection();
QWidget* CreateScrollBarSection();
QWidget* CreateTextEditSection();
QWidget* CreateTextInputSection();
QWidget* CreateToastSection();

#endif // TALVO_GALLERY_GALLERYPAGES_H
