/*
 * Supplies the table of gallery pages, each a name with a function that builds the page. No widget
 * is created while the table is made, only when a caller invokes an entry's function. Some entries
 * point straight at a function for a whole page, while others wrap a list of section functions
 * that are stacked in one scroll area.
 */
#include "GalleryPages.h"

#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>

namespace {

using SectionFactory = QWidget* (*)();

// A page of sections stacked in a scrolling column.
std::function<QWidget*()> SectionsPage(QVector<SectionFactory> sections)
{
    // The list is captured by value because this function has returned by the time the lambda
    // runs. Each call builds a fresh page without a parent, which the caller takes over.
    return [sections] {
        auto* content = new QWidget;
        auto* layout = new QVBoxLayout(content);
        for (SectionFactory create : sections)
            layout->addWidget(create());
        // Takes the spare height, so that short sections stay together at the top.
        layout->addStretch(1);
        auto* page = new QScrollArea;
        page->setWidgetResizable(true);
        // The content already has its layout here, as QScrollArea requires, and now belongs to the
        // scroll area.
        page->setWidget(content);
        return static_cast<QWidget*>(page);
    };
}

} // namespace

// Names must differ, as each also names a screenshot file. A section goes through SectionsPage
// even when it is alone, as in LiveView, to get its scroll area.
QVector<GalleryPage> GalleryPages()
{
    return {
        {QStringLiteral("Foundation"), &CreateFoundationPage},
        {QStringLiteral("Windows"), &CreateWindowsPage},
        {QStringLiteral("Buttons"), SectionsPage({&CreateButtonsSection, &CreateCheckRadioSection, &CreateScrollBarSection})},
        {QStringLiteral("TextInput"), SectionsPage({&CreateTextInputSection, &CreateSearchEditSection, &CreateTextEditSection})},
        {QStringLiteral("MenusSliders"), SectionsPage({&CreateMenuSection, &CreateSliderSection})},
        {QStringLiteral("BarsPanes"), SectionsPage({&CreatePanesSection, &CreateBarsSection})},
        {QStringLiteral("Layouts"), SectionsPage({&CreateLayoutsSection, &CreateLayoutEditorSection})},
        {QStringLiteral("LiveView"), SectionsPage({&CreateLiveViewSection})},
        {QStringLiteral("Dialogs"), &CreateDialogsPage},
        {QStringLiteral("Notices"), &CreateNoticesPage},
        {QStringLiteral("Overlays"), SectionsPage({&CreateToastSection, &CreateCoverSection, &CreateGuideSection})},
        {QStringLiteral("Pictures"), SectionsPage({&CreatePicturesSection, &CreateBufferedPicturesSection,
                                                   &CreatePictureFramesSection, &CreatePictureGroupsSection})},
        {QStringLiteral("TimeLine"), &CreateTimeLinePage},
        {QStringLiteral("PlayWindow"), &CreatePlayWindowPage},
        {QStringLiteral("Calendars"), &CreateCalendarsPage},
        {QStringLiteral("ItemViews"), &CreateItemViewsPage},
        {QStringLiteral("Schedule"), &CreateSchedulePage},
        {QStringLiteral("Charts"), &CreateChartsPage},
        {QStringLiteral("Tabs"), &CreateTabsPage},
    };
}
