#include "GalleryPages.h"

#include "WidgetLayout/AnimaWidgetLayoutMgr.h"
#include "WidgetLayout/GUIBaseWidget.h"

#include <QtGui/QPainter>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLayout>

using namespace TalvoGUIToolkit;

namespace {

// A 16:9 container for a 3 x 3 grid of 16:9 units with 1 pixel between them.
constexpr int kContainerWidth = 482;
constexpr int kContainerHeight = 272;
constexpr int kCameraCount = 7;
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
        SetSelectedBorderColor(QColor(0x33, 0x99, 0xff));
        SetUnSelectedBorderColor(QColor(0x44, 0x44, 0x44));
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

void FillLiveView(QFormLayout* form, QWidget* box)
{
    auto* container = new QFrame(box);
    container->setObjectName(QStringLiteral("LiveViewContainer"));
    container->setStyleSheet(QStringLiteral("#LiveViewContainer{background-color:#101010;}"));
    container->setFixedSize(kContainerWidth, kContainerHeight);

    QList<CGUIBaseWidget*> cells;
    for (int i = 0; i < kCameraCount; ++i) {
        const QColor colour = QColor::fromHsv((i * 360) / kCameraCount, 140, 170);
        cells << new ColouredCell(container, colour, QStringLiteral("Camera %1").arg(i + 1));
    }

    auto* manager = new CAnimaWidgetLayoutMgr(container);
    manager->Init(container, {}, cells);
    manager->EnableWidgetTileNumberShow(true);
    // Seven cameras and two idle places: the grid with the largest units for nine is 3 x 3.
    manager->AddWidgetToDisplay(cells, kIdlePlaces, false, true);
    manager->SetSelectedWidget(cells.first());
    // Placed now, so the first show does not grow the cells out of the centre.
    container->layout()->activate();

    form->addRow(QStringLiteral("CAnimaWidgetLayoutMgr, 3 x 3"), container);
}

} // namespace

QWidget* CreateLiveViewSection()
{
    return CreateDirectionColumns(FillLiveView);
}
