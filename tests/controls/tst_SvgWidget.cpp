/*
 * Checks which image an SVG widget paints and which signals it emits as input and its enabled
 * state change. Before each test, four one-colour images go into a temporary directory, so a
 * single pixel of the painted widget tells which image is showing. The tests set image paths, send
 * events straight to the widget, then compare the state names read back from the pixel and the
 * signals logged in order. Images given through setters do not appear until the widget is shown,
 * so tests that follow state changes wait for exposure first.
 */
#include "controls/SvgWidget.h"

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

namespace {

// Widget side in pixels. Half of it, 10, is both the sampled pixel and the mouse position, so
// tests must resize the widget to this side before reading its colour.
constexpr int kSide = 20;

// Four one-colour SVG files, one per state, and the colour a widget shows.
class StateFiles
{
public:
    StateFiles()
    {
        for (const char* name : {"normal", "hover", "pressed", "disabled"})
            Write(QLatin1String(name));
    }
    bool IsValid() const { return m_dir.isValid(); }
    QString Path(const QString& state) const { return m_dir.filePath(state + QStringLiteral(".svg")); }

    // The state whose colour the widget shows in its centre, "none" for anything else.
    static QString Shown(QWidget& widget)
    {
        // grab() renders the widget even while it is hidden. RGB32 forces alpha to 255, which the
        // comparison with QColor::rgb() needs.
        const QRgb pixel = widget.grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(kSide / 2, kSide / 2);
        for (const char* name : {"normal", "hover", "pressed", "disabled"}) {
            // An exact match is enough because each image is one flat colour, with no blended edge
            // near the centre.
            if (pixel == ColorOf(QLatin1String(name)).rgb())
                return QLatin1String(name);
        }
        return QStringLiteral("none");
    }

private:
    static QColor ColorOf(const QString& state)
    {
        if (state == QLatin1String("normal"))
            return QColor(255, 0, 0);
        if (state == QLatin1String("hover"))
            return QColor(0, 255, 0);
        if (state == QLatin1String("pressed"))
            return QColor(0, 0, 255);
        // Every other name ends here, so a fifth state would need its own colour or Shown() could
        // not tell it from "disabled".
        return QColor(128, 128, 128);
    }
    void Write(const QString& state)
    {
        QFile file(Path(state));
        if (!file.open(QIODevice::WriteOnly))
            return;
        // name() yields "#rrggbb", so "normal" is written with fill='#ff0000'.
        file.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'>"
                                  "<rect width='10' height='10' fill='%1'/></svg>")
                       .arg(ColorOf(state).name())
                       .toUtf8());
    }

    // Deletes the directory and its images when destroyed, so the paths handed out are valid only
    // as long as this object lives.
    QTemporaryDir m_dir;
};

// Delivers the event synchronously and without moving the real pointer, so its effects can be
// checked as soon as this returns. The widget may be deleted during delivery and must not be
// touched after sendEvent().
void Send(QWidget* widget, QEvent::Type type)
{
    if (type == QEvent::Enter || type == QEvent::Leave) {
        QEvent event(type);
        QApplication::sendEvent(widget, &event);
        return;
    }
    const QPoint pos(kSide / 2, kSide / 2);
    // The button state describes the moment after the event, so a release names the left button
    // but reports none held.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// What the widget's signals reported, in order.
struct SignalLog
{
    // The lambdas capture this, so a log must not be copied or moved: they would go on writing to
    // the original.
    explicit SignalLog(CSvgWidget* widget)
    {
        QObject::connect(widget, &CSvgWidget::SignalMouseClicked, widget, [this] { entries << QStringLiteral("clicked"); });
        QObject::connect(widget, &CSvgWidget::SignalDoubleClicked, widget, [this] { entries << QStringLiteral("double"); });
        QObject::connect(widget, &CSvgWidget::SignalMouseEnter, widget, [this] { entries << QStringLiteral("enter"); });
        QObject::connect(widget, &CSvgWidget::SignalMouseLeave, widget, [this] { entries << QStringLiteral("leave"); });
    }
    QStringList entries;
};

} // namespace

class tst_SvgWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void shouldTakeConstructorFileAsNormalImage();
    void shouldStoreImagesWithoutLoading();
    void shouldFollowStateWithItsImages();
    void shouldKeepNormalImageWhenOnlyItIsSet();
    void shouldStaySilentAndShowDisabledImageWhenDisabled();
    void shouldSurviveSlotDeletingIt();

private:
    // Replaced before each test, which gives every test its own directory.
    std::unique_ptr<StateFiles> m_files;
};

void tst_SvgWidget::init()
{
    m_files = std::make_unique<StateFiles>();
    // A failed check in init() makes Qt Test skip the test function that follows.
    QVERIFY(m_files->IsValid());
}

void tst_SvgWidget::shouldTakeConstructorFileAsNormalImage()
{
    QWidget host;
    // Declared after its parent so that it is destroyed first; otherwise the host would try to
    // delete an object on the stack.
    CSvgWidget widget(m_files->Path(QStringLiteral("pressed")), &host);
    widget.resize(kSide, kSide);
    QCOMPARE(widget.NormalIcon(), m_files->Path(QStringLiteral("pressed")));
    // The widget was never shown, so the constructor itself must have loaded the image, unlike the
    // setters tested next.
    QCOMPARE(StateFiles::Shown(widget), QStringLiteral("pressed"));

    CSvgWidget empty;
    QCOMPARE(empty.NormalIcon(), QString());
    QCOMPARE(empty.HoverIcon(), QString());
}

void tst_SvgWidget::shouldStoreImagesWithoutLoading()
{
    CSvgWidget widget;
    widget.resize(kSide, kSide);
    // setProperty() returns true only for a declared property; a misspelt name would create a
    // dynamic one and fail here.
    QVERIFY(widget.setProperty("normal_image_", m_files->Path(QStringLiteral("normal"))));
    QVERIFY(widget.setProperty("hover_image_", m_files->Path(QStringLiteral("hover"))));
    widget.SetPressedIcon(m_files->Path(QStringLiteral("pressed")));
    widget.SetDisabledIcon(m_files->Path(QStringLiteral("disabled")));
    QCOMPARE(widget.property("normal_image_").toString(), m_files->Path(QStringLiteral("normal")));
    QCOMPARE(widget.property("hover_image_").toString(), m_files->Path(QStringLiteral("hover")));
    QCOMPARE(widget.PressedIcon(), m_files->Path(QStringLiteral("pressed")));
    QCOMPARE(widget.property("disabled_image_").toString(), m_files->Path(QStringLiteral("disabled")));
    // Nothing is loaded before a state change.
    QCOMPARE(StateFiles::Shown(widget), QStringLiteral("none"));

    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCOMPARE(StateFiles::Shown(widget), QStringLiteral("normal"));
}

void tst_SvgWidget::shouldFollowStateWithItsImages()
{
    // Given a shown widget with the four images
    CSvgWidget widget;
    widget.resize(kSide, kSide);
    for (const char* state : {"normal", "hover", "pressed", "disabled"})
        QVERIFY(widget.setProperty(QByteArray(state) + "_image_", m_files->Path(QLatin1String(state))));
    SignalLog log(&widget);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    // When the user enters, presses, releases, double-clicks and leaves, then the widget is disabled and enabled
    QStringList shown;
    // One reading before the six events and two after the enabled changes make the nine expected
    // names.
    shown << StateFiles::Shown(widget);
    for (const QEvent::Type type : {QEvent::Enter, QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease, QEvent::Leave}) {
        Send(&widget, type);
        shown << StateFiles::Shown(widget);
    }
    widget.setEnabled(false);
    shown << StateFiles::Shown(widget);
    widget.setEnabled(true);
    shown << StateFiles::Shown(widget);

    // Then each state shows its own image and the signals follow the input
    QCOMPARE(shown, QStringList({"normal", "hover", "pressed", "hover", "pressed", "hover", "normal", "disabled",
                                 "normal"}));
    // "clicked" comes from the press. The second press arrives as a double-click and adds only
    // "double", and neither release adds an entry.
    QCOMPARE(log.entries, QStringList({"enter", "clicked", "double", "leave"}));
}

void tst_SvgWidget::shouldKeepNormalImageWhenOnlyItIsSet()
{
    CSvgWidget widget(m_files->Path(QStringLiteral("normal")), nullptr);
    widget.resize(kSide, kSide);
    SignalLog log(&widget);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    QStringList shown;
    for (const QEvent::Type type : {QEvent::Enter, QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::Leave}) {
        Send(&widget, type);
        shown << StateFiles::Shown(widget);
    }
    widget.setEnabled(false);
    shown << StateFiles::Shown(widget);
    // Four events and the disabling give five readings, all falling back to the only image set.
    QCOMPARE(shown, QStringList({"normal", "normal", "normal", "normal", "normal"}));
    QCOMPARE(log.entries, QStringList({"enter", "clicked", "leave"}));
}

void tst_SvgWidget::shouldStaySilentAndShowDisabledImageWhenDisabled()
{
    CSvgWidget widget;
    widget.resize(kSide, kSide);
    widget.SetNormalIcon(m_files->Path(QStringLiteral("normal")));
    widget.SetHoverIcon(m_files->Path(QStringLiteral("hover")));
    widget.SetPressedIcon(m_files->Path(QStringLiteral("pressed")));
    widget.SetDisabledIcon(m_files->Path(QStringLiteral("disabled")));
    widget.setEnabled(false);
    SignalLog log(&widget);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QCOMPARE(StateFiles::Shown(widget), QStringLiteral("disabled"));

    // QWidget ignores mouse button events while disabled but still handles Enter and Leave, so
    // silence on those two depends on the widget's own code.
    for (const QEvent::Type type : {QEvent::Enter, QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::Leave}) {
        Send(&widget, type);
        QCOMPARE(StateFiles::Shown(widget), QStringLiteral("disabled"));
    }
    QCOMPARE(log.entries, QStringList());
}

void tst_SvgWidget::shouldSurviveSlotDeletingIt()
{
    QWidget host;
    QPointer<CSvgWidget> widget = new CSvgWidget(&host);
    widget->SetPressedIcon(m_files->Path(QStringLiteral("pressed")));
    // The connection is direct, so the widget is destroyed while it is still emitting; its press
    // handling must not use members after the signal.
    connect(widget.data(), &CSvgWidget::SignalMouseClicked, &host, [&widget] { delete widget.data(); });
    Send(widget, QEvent::MouseButtonPress);
    // QPointer clears itself on deletion, which proves that the slot ran.
    QVERIFY(widget.isNull());
}

QTEST_MAIN(tst_SvgWidget)
#include "tst_SvgWidget.moc"
