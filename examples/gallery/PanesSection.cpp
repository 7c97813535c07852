/*
 * Builds a group box that shows the same workspace twice, laid out left to right and right to
 * left, so that mirroring can be compared. Each workspace nests a vertical splitter inside a
 * horizontal one, with a tool box in the first pane. Both outer splitters report their handle's
 * moves and releases to one status label, which is therefore created before them although it is
 * placed last.
 */
#include "Label/Label.h"
#include "controls/CustomToolBox.h"
#include "controls/Splitter.h"
#include "controls/SplitterHandle.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kSplitterHeight = 220;
constexpr int kToolBoxWidth = 160;

QLabel* Pane(const QString& text, const QString& colour)
{
    // Made without a parent; the splitter or tool box it is added to takes it in.
    auto* pane = new QLabel(text);
    pane->setAlignment(Qt::AlignCenter);
    // Also the limit for dragging wherever the splitter does not let its children collapse.
    pane->setMinimumSize(60, 40);
    pane->setStyleSheet(QStringLiteral("background:%1;color:white;").arg(colour));
    return pane;
}

// A tool box whose titles open and close their pages, as a host answers the clicks.
CCustomToolBox* CreateToolBox()
{
    auto* box = new CCustomToolBox;
    box->setMinimumWidth(kToolBoxWidth);
    const QIcon folder = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
    box->AddItem(Pane(QStringLiteral("Camera 1\nCamera 2"), QStringLiteral("#3b4452")), folder,
                 QStringLiteral("Entrance"));
    box->AddItem(Pane(QStringLiteral("Camera 3"), QStringLiteral("#3b4452")), folder, QStringLiteral("Parking"));
    // This item goes through the overload without an icon.
    box->AddItem(Pane(QStringLiteral("Door 1"), QStringLiteral("#3b4452")), QStringLiteral("Access control"));
    // Indexes count from zero in the order of the AddItem calls, so 1 is "Parking".
    box->SetItemToolTip(1, QStringLiteral("Outdoor cameras"));
    box->SetExpandOrCollapseIndex(0, true);
    // The box does not fold by itself here: the signal's flag is taken as the present state and
    // its opposite is set. A click on an open title arrives with true and sets false, which closes
    // the page.
    QObject::connect(box, qOverload<int, bool>(&CCustomToolBox::SignalClickedItem), box,
                     [box](int index, bool expanded) { box->SetExpandOrCollapseIndex(index, !expanded); });
    return box;
}

// A device tree beside a view split over a live pane and a playback pane; the outer handle
// drags with the thin band, the inner one resizes at once.
CSplitter* CreateWorkspace(Qt::LayoutDirection direction, CLabel* status)
{
    auto* outer = new CSplitter;
    outer->setLayoutDirection(direction);
    outer->setHandleWidth(CSplitterHandle::GetPrefferedHandleWidth(CSplitterHandle::HandleWidthWide));
    outer->setOpaqueResize(false);
    outer->SetRubberBandWidth(2);
    // Keeps the tool box at its minimum width or more instead of letting a drag hide it.
    outer->setChildrenCollapsible(false);
    outer->addWidget(CreateToolBox());

    auto* inner = new CSplitter;
    inner->setOrientation(Qt::Vertical);
    inner->setHandleWidth(CSplitterHandle::GetPrefferedHandleWidth(CSplitterHandle::HandleWidthWide));
    inner->addWidget(Pane(QStringLiteral("Live view"), QStringLiteral("#28527a")));
    inner->addWidget(Pane(QStringLiteral("Playback"), QStringLiteral("#1d3b57")));
    outer->addWidget(inner);
    // Index 1 is the inner splitter, so extra width goes to the views and the tool box keeps its
    // own.
    outer->setStretchFactor(1, 1);
    outer->setFixedHeight(kSplitterHeight);

    // Handle 1 lies between the two panes and exists only once both are added; handle 0 is always
    // hidden in a QSplitter. The cast relies on CSplitter making its handles as CSplitterHandle.
    auto* handle = qobject_cast<CSplitterHandle*>(outer->handle(1));
    handle->SetHandleLineColor(QColor(0x38, 0x7B, 0x9B));
    // The line changes sides with the direction, as the tool box then sits on the other side of
    // the handle.
    handle->SetHandleLineDirect(direction == Qt::LeftToRight ? CSplitterHandle::LineRightTop
                                                             : CSplitterHandle::LineLeftBottom);
    // Only the outer handle is connected; dragging the inner one leaves the label as it is.
    QObject::connect(outer, &CSplitter::SignalSplitterHandleMoved, status,
                     [status](int pos) { status->SetText(QStringLiteral("Handle dragged to %1").arg(pos)); });
    QObject::connect(outer, &CSplitter::SignalSplitterHandleReleased, status,
                     [status] { status->SetText(QStringLiteral("Handle released")); });
    return outer;
}

} // namespace

QWidget* CreatePanesSection()
{
    auto* section = new QGroupBox(QStringLiteral("Splitters and tool boxes"));
    auto* layout = new QFormLayout(section);
    auto* status = new CLabel(section);
    status->SetText(QStringLiteral("Drag a handle; click a title to open or close its page."));
    layout->addRow(QStringLiteral("Left to right"), CreateWorkspace(Qt::LeftToRight, status));
    layout->addRow(QStringLiteral("Right to left"), CreateWorkspace(Qt::RightToLeft, status));
    layout->addRow(QString(), status);
    return section;
}
