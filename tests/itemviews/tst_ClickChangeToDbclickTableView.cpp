#include "itemviews/ClickChangeToDbclickTableView.h"

#include "ItemModelFill.h"
#include "PlatformNoise.h"
#include "itemviews/AbstractItemViewDelegateAdaptable.h"

#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

Q_DECLARE_METATYPE(Qt::MouseButton)

class tst_ClickChangeToDbclickTableView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void shouldOpenEditorOnPressOfCurrentCell_data();
    void shouldOpenEditorOnPressOfCurrentCell();
    void shouldSelectAnotherCellFirst();
    void shouldSwallowPressOnEmptySpaceWithoutCurrent();

private:
    QStandardItemModel* m_pModel = nullptr;
    ClickChangeToDbclickTableView* m_pView = nullptr;
};

void tst_ClickChangeToDbclickTableView::initTestCase()
{
    DropPlatformNoise();
}

void tst_ClickChangeToDbclickTableView::init()
{
    // A shown table of three rows over a taller viewport, with a plain editor for every cell
    m_pModel = new QStandardItemModel;
    ItemModelFill::Flat(*m_pModel, 3, 2);
    m_pView = new ClickChangeToDbclickTableView;
    m_pView->setItemDelegate(new CAbstractItemViewDelegateAdaptable(m_pView));
    m_pView->setModel(m_pModel);
    m_pView->resize(300, 300);
    m_pView->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_pView));
}

void tst_ClickChangeToDbclickTableView::cleanup()
{
    delete m_pView;
    delete m_pModel;
}

void tst_ClickChangeToDbclickTableView::shouldOpenEditorOnPressOfCurrentCell_data()
{
    QTest::addColumn<Qt::MouseButton>("button");

    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
}

void tst_ClickChangeToDbclickTableView::shouldOpenEditorOnPressOfCurrentCell()
{
    QFETCH(Qt::MouseButton, button);

    // Given a current cell
    const QModelIndex index = m_pModel->index(1, 1);
    m_pView->setCurrentIndex(index);
    QSignalSpy pressed(m_pView, &QAbstractItemView::pressed);

    // When the user presses it, then its editor opens at once and the press goes no further
    QTest::mousePress(m_pView->viewport(), button, {}, m_pView->visualRect(index).center());
    QVERIFY(m_pView->indexWidget(index));
    QCOMPARE(pressed.count(), 0);
}

void tst_ClickChangeToDbclickTableView::shouldSelectAnotherCellFirst()
{
    m_pView->setCurrentIndex(m_pModel->index(0, 0));
    const QModelIndex other = m_pModel->index(2, 1);
    const QPoint centre = m_pView->visualRect(other).center();

    // When the user clicks another cell, then it is selected, with no editor
    QTest::mouseClick(m_pView->viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(m_pView->currentIndex(), other);
    QVERIFY(m_pView->selectionModel()->isSelected(other));
    QVERIFY(!m_pView->indexWidget(other));

    // And the next press on it opens the editor
    QTest::mousePress(m_pView->viewport(), Qt::LeftButton, {}, centre);
    QVERIFY(m_pView->indexWidget(other));
}

void tst_ClickChangeToDbclickTableView::shouldSwallowPressOnEmptySpaceWithoutCurrent()
{
    // Given no current index (focusing the view made the first cell current)
    m_pView->selectionModel()->clear();
    QVERIFY(!m_pView->currentIndex().isValid());
    QSignalSpy pressed(m_pView, &QAbstractItemView::pressed);
    QSignalSpy clicked(m_pView, qOverload<const QModelIndex&>(&CAbstractItemViewAdaptable::SignalClicked));
    const QPoint below(50, m_pView->viewport()->height() - 10);
    QVERIFY(!m_pView->indexAt(below).isValid());

    // When the user presses where there is no row
    QTest::mousePress(m_pView->viewport(), Qt::LeftButton, {}, below);

    // Then nothing is selected and nothing else happens
    QVERIFY(!m_pView->selectionModel()->hasSelection());
    QVERIFY(!m_pView->currentIndex().isValid());
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(clicked.count(), 0);

    // With a current index the same click goes to the table, which reports it
    m_pView->setCurrentIndex(m_pModel->index(0, 0));
    QTest::mouseClick(m_pView->viewport(), Qt::LeftButton, {}, below);
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!m_pView->indexWidget(m_pModel->index(0, 0)));
}

QTEST_MAIN(tst_ClickChangeToDbclickTableView)
#include "tst_ClickChangeToDbclickTableView.moc"
