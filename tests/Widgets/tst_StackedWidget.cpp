/*
 * Checks that the stack's size hints come from its page by default, from its current size after
 * SetCustomSizeHint(true), and that sizeHint returns to the page's after false.
 */
#include "Widgets/StackedWidget.h"

#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

namespace {

// A page that asks for far more room than the stack is given.
class GreedyPage : public QWidget
{
public:
    QSize sizeHint() const override { return QSize(640, 480); }
    QSize minimumSizeHint() const override { return QSize(320, 240); }
};

} // namespace

class tst_StackedWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hintsShouldFollowPagesByDefault();
    void customHintShouldReportCurrentSize();
};

void tst_StackedWidget::hintsShouldFollowPagesByDefault()
{
    CStackedWidget stack;
    stack.addWidget(new GreedyPage);
    stack.resize(50, 40);

    QCOMPARE(stack.sizeHint(), QSize(640, 480));
    QCOMPARE(stack.minimumSizeHint(), QSize(320, 240));
}

void tst_StackedWidget::customHintShouldReportCurrentSize()
{
    CStackedWidget stack;
    stack.addWidget(new GreedyPage);
    // This is far below both hints of the page, so a result of 50 by 40 can only come from the
    // stack's own size.
    stack.resize(50, 40);

    stack.SetCustomSizeHint(true);
    QCOMPARE(stack.sizeHint(), QSize(50, 40));
    QCOMPARE(stack.minimumSizeHint(), QSize(50, 40));

    // A second size proves that the hints follow the resize and were not fixed when the switch was
    // turned on.
    stack.resize(70, 30);
    QCOMPARE(stack.sizeHint(), QSize(70, 30));
    QCOMPARE(stack.minimumSizeHint(), QSize(70, 30));

    stack.SetCustomSizeHint(false);
    QCOMPARE(stack.sizeHint(), QSize(640, 480));
}

QTEST_MAIN(tst_StackedWidget)
#include "tst_StackedWidget.moc"
