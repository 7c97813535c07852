#include "GalleryPages.h"

#include "WidgetLayout/AnimaWidgetLayoutMgr.h"
#include "WidgetLayout/GUIBaseWidget.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QDropEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>

using namespace TalvoGUIToolkit;

namespace {

// A 16:9 container for a 3 x 3 grid of 16:9 units with 1 pixel between them.
constexpr int kContainerWidth = 482;
constexpr int kContainerHeight = 272;
constexpr int kCameraCount = 7;
// Registered but not shown: a text dropped onto a unit brings the next one in there.
constexpr int kSpareCount = 9;
// Two idle cells fill the places no camera takes.
const QList<int> kIdlePlaces = {7, 8};

// Stands in for the host's live-view cell: a coloured picture with the camera's name and its tile
// number.
class ColouredCell : public CGUIBaseWidget
{
public:
    ColouredCell(QWidget* parent, const QColor& colour, const QString& name)
        : CGUIBaseWidget(parent, true, true)
        , m_colour(colour)
        , m_name(name)
    {
    }

    void ClosePlayWnd() override {}
    QPixmap GetWidgetPixmap() override { return grab(); }
    void ShowTileNumber(bool show) override
    {
        m_bShowNumber = show;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter painter(this);
            painter.fillRect(rect(), m_colour);
            painter.setPen(Qt::white);
            painter.drawText(rect(), Qt::AlignCenter, m_name);
            if (m_bShowNumber)
                painter.drawText(rect().adjusted(6, 4, -6, -4), Qt::AlignLeft | Qt::AlignTop,
                                 QStringLiteral("%1").arg(GetTileNumber(), 2, 10, QLatin1Char('0')));
        }
        CGUIBaseWidget::paintEvent(event);
    }

private:
    QColor m_colour;
    QString m_name;
    bool m_bShowNumber = false;
};

// A drag source as a host's camera list would be: pressing and moving starts a drag of the text.
class DragSource : public QLabel
{
public:
    explicit DragSource(QWidget* parent)
        : QLabel(QStringLiteral("Drag me onto a unit"), parent)
    {
        setFrameShape(QFrame::StyledPanel);
        setMargin(4);
        setCursor(Qt::OpenHandCursor);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() == Qt::LeftButton)
            m_pressPos = event->pos();
        QLabel::mousePressEvent(event);
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton)
            || (event->pos() - m_pressPos).manhattanLength() < QApplication::startDragDistance())
            return;
        auto* drag = new QDrag(this);
        auto* mime = new QMimeData;
        mime->setText(QStringLiteral("New camera"));
        drag->setMimeData(mime);
        drag->setPixmap(grab());
        drag->exec(Qt::CopyAction);
    }

private:
    QPoint m_pressPos;
};

void FillLiveView(QFormLayout* form, QWidget* box)
{
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    auto* container = new QFrame(box);
    container->setObjectName(QStringLiteral("LiveViewContainer"));
    container->setStyleSheet(QStringLiteral("#LiveViewContainer{background-color:#101010;}"));
    container->setFixedSize(kContainerWidth, kContainerHeight);

    QList<CGUIBaseWidget*> cells;
    for (int i = 0; i < kCameraCount; ++i) {
        const QColor colour = QColor::fromHsv((i * 360) / kCameraCount, 140, 170);
        cells << new ColouredCell(container, colour, QStringLiteral("Camera %1").arg(i + 1));
    }
    QList<CGUIBaseWidget*> all = cells;
    for (int i = 0; i < kSpareCount; ++i) {
        const QColor colour = QColor::fromHsv((i * 360) / kSpareCount + 20, 110, 140);
        all << new ColouredCell(container, colour, QStringLiteral("Camera %1").arg(kCameraCount + i + 1));
    }

    auto* manager = new CAnimaWidgetLayoutMgr(container);
    manager->Init(container, {}, all);
    manager->EnableWidgetTileNumberShow(true);
    // Cells can be dragged onto others, swapped and stretched from their borders; drags from
    // outside are offered to the host.
    manager->SetEnableWidgetDrag(true);
    manager->SetContainerEnabledDrops(true);
    // Seven cameras and two idle places: the grid with the largest units for nine is 3 x 3.
    manager->AddWidgetToDisplay(cells, kIdlePlaces, false, true);
    manager->SetSelectedWidget(cells.first());
    // Placed now, so the first show does not grow the cells out of the centre.
    container->layout()->activate();

    QObject::connect(manager, &CAnimaWidgetLayoutMgr::SignalDropEvent, manager,
                     [manager](QDropEvent* event, CGUIBaseWidget*, QPoint pos) {
                         if (!event->mimeData()->hasText())
                             return;
                         const QList<CGUIBaseWidget*> spare = manager->GetIdleWidgetByWndCount(1);
                         if (!spare.isEmpty() && manager->AddWidgetToDisplayByPos(spare.first(), pos, true))
                             event->acceptProposedAction();
                     });

    form->addRow(QStringLiteral("CAnimaWidgetLayoutMgr, 3 x 3"), container);
    form->addRow(QString(), new DragSource(box));
}

} // namespace

QWidget* CreateLiveViewSection()
{
    return CreateDirectionColumns(FillLiveView);
}
