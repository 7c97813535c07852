// A minimal host of TalvoGUIToolkit: a frameless window with a title bar over a 2 x 2 video-window layout.
#include "WidgetLayout/AnimaWidgetLayoutMgr.h"
#include "WidgetLayout/GUIBaseWidget.h"
#include "Widgets/TitleWidget.h"
#include "Widgets/Widget.h"

#include <QtCore/QTimer>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

// A host's video cell; this one only paints its name.
class VideoCell : public CGUIBaseWidget
{
public:
    VideoCell(QWidget* parent, const QString& name)
        : CGUIBaseWidget(parent, true, true)
        , m_name(name)
    {
    }

    void ClosePlayWnd() override {}
    // The snapshot is rendered through paintEvent(), so it shows the same fill and name as the
    // screen.
    QPixmap GetWidgetPixmap() override { return grab(); }
    void ShowTileNumber(bool) override {}

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            // The inner block ends this painter before the base handler runs, since a widget takes
            // only one active painter at a time.
            QPainter painter(this);
            painter.fillRect(rect(), QColor(0x2b, 0x2f, 0x36));
            painter.setPen(Qt::white);
            painter.drawText(rect(), Qt::AlignCenter, m_name);
        }
        CGUIBaseWidget::paintEvent(event);
    }

private:
    QString m_name;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    // Declared after the application object so that it is destroyed first; the widgets parented
    // below it go with it.
    CWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* title = new CTitleWidget(&window);
    title->setFixedHeight(32);
    title->SetTitle(QStringLiteral("Host"));
    auto* close = new QPushButton(QStringLiteral("x"), title);
    // Closing the only top-level window also ends app.exec(), as Qt quits by default once the last
    // window closes.
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);
    title->AddWidget(close);
    layout->addWidget(title);

    auto* container = new QFrame(&window);
    layout->addWidget(container, 1);
    QList<CGUIBaseWidget*> cells;
    // Counts from 1 so that the names run from "Camera 1" to "Camera 4", enough cells to fill the
    // 2 x 2 grid requested below.
    for (int i = 1; i <= 4; ++i)
        cells << new VideoCell(container, QStringLiteral("Camera %1").arg(i));
    auto* manager = new CAnimaWidgetLayoutMgr(container);
    manager->Init(container, {}, cells);
    manager->AddWidgetDisplayByAdaptive(cells, 2, 2);

    window.resize(800, 500);
    window.show();

    // `--quit-after MS` closes the host by itself, for a smoke test without a user.
    const QStringList arguments = QApplication::arguments();
    // indexOf() gives -1 when the option is absent, and index 0 is normally the program path, so
    // only positions above 0 count.
    const int quitAfter = arguments.indexOf(QStringLiteral("--quit-after"));
    // The second test keeps at() in range when the option comes last without a value. A value that
    // is not a number converts to 0, which quits as soon as the event loop runs.
    if (quitAfter > 0 && quitAfter + 1 < arguments.size())
        QTimer::singleShot(arguments.at(quitAfter + 1).toInt(), &app, &QApplication::quit);
    return app.exec();
}
