#include "Core/MultiPairData.h"
#include "Core/RegExpValidator.h"
#include "Widgets/GuiTextCodec.h"
#include "calendar/DateTimeEdit.h"
#include "calendar/YearMonthDayEdit.h"
#include "itemviews/AbstractItemView.h"
#include "itemviews/ItemDataRole.h"
#include "itemviews/TableDelegate.h"

#include "EnUsLocale.h"
#include "InputGestures.h"
#include "PlatformNoise.h"

#include <QtCore/QTextCodec>
#include <QtGui/QClipboard>
#include <QtGui/QStandardItemModel>
#include <QtTest/QAbstractItemModelTester>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kColumnWidth = 300;

QIcon SolidIcon(const QColor& colour)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    return QIcon(pixmap);
}

// The colour of an icon's centre, or an invalid colour for a null icon.
QColor IconColour(const QVariant& icon)
{
    const QIcon value = qvariant_cast<QIcon>(icon);
    if (value.isNull())
        return QColor();
    return value.pixmap(16, 16).toImage().pixelColor(8, 8);
}

CMultiPairData Entry(const QString& text, const QColor& colour, const QVariant& userData)
{
    CMultiPairData entry;
    entry.InsertPairData(0, text);
    entry.InsertPairData(1, SolidIcon(colour));
    entry.InsertPairData(ComboBoxDataRole, userData);
    return entry;
}

QStringList EntryTexts(const QVariant& entries)
{
    QStringList texts;
    for (const CMultiPairData& entry : entries.value<QList<CMultiPairData>>())
        texts << entry.GetPairData(0).toString();
    return texts;
}

QStringList Texts(const QComboBox& box)
{
    QStringList texts;
    for (int row = 0; row < box.count(); ++row)
        texts << box.itemText(row);
    return texts;
}

// A shown view with the table delegate over a one-column model, edited as a user does.
struct EditedView {
    EditedView()
    {
        tester = std::make_unique<QAbstractItemModelTester>(&model,
                                                            QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setColumnCount(1);
        view.setItemDelegate(new CTableDelegate(&view));
        view.setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        view.setModel(&model);
        view.setColumnWidth(0, kColumnWidth);
        view.resize(kColumnWidth + 40, 300);
        view.show();
    }

    QModelIndex AddCell(const QString& text)
    {
        model.appendRow(new QStandardItem(text));
        return model.index(model.rowCount() - 1, 0);
    }

    // Opens the cell's editor with a double click on it and returns it once it has the focus.
    QWidget* Open(const QModelIndex& index)
    {
        view.scrollTo(index);
        InputGestures::DoubleClick(view.viewport(), view.visualRect(index).center());
        QWidget* editor = view.indexWidget(index);
        if (editor && QApplication::focusWidget() != editor)
            return nullptr;
        return editor;
    }

    // Return in the editor; the view commits and closes it afterwards.
    bool Commit(const QPersistentModelIndex& index)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        return QTest::qWaitFor([&] { return !view.indexWidget(index); });
    }

    QStandardItemModel model;
    std::unique_ptr<QAbstractItemModelTester> tester;
    CAbstractItemView view;
};

} // namespace

class tst_TableDelegateEditors : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void shouldOfferCellChoicesInComboBox_data();
    void shouldOfferCellChoicesInComboBox();
    void shouldWriteNothingWithoutCurrentItem();
    void shouldCommitUserDataOfPairEntriesOnly_data();
    void shouldCommitUserDataOfPairEntriesOnly();
    void shouldGrowPairEntriesByTextOnlyEntry();
    void shouldCommitTypedDate_data();
    void shouldCommitTypedDate();
    void shouldLimitAndFilterLineEditText_data();
    void shouldLimitAndFilterLineEditText();
    void shouldKeepCheckBoxOfCheckableCellInSight_data();
    void shouldKeepCheckBoxOfCheckableCellInSight();
    void shouldStopWritingWhenSlotRemovedCell();
    void shouldLeaveEditorOfAnotherKindAlone_data();
    void shouldLeaveEditorOfAnotherKindAlone();
    void shouldIgnoreMissingEditorModelAndCell();

private:
    QTextCodec* m_pDefaultCodec = nullptr;
};

void tst_TableDelegateEditors::initTestCase()
{
    DropPlatformNoise();
    UseEnUsLocale();
    m_pDefaultCodec = GetGuiTextCodec();
}

void tst_TableDelegateEditors::cleanup()
{
    InitGuiTextCodec(m_pDefaultCodec);
}

void tst_TableDelegateEditors::shouldOfferCellChoicesInComboBox_data()
{
    QTest::addColumn<QVariant>("indexRole");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("downPresses");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("modelChoices");
    QTest::addColumn<QString>("committedText");

    const QStringList ab{QStringLiteral("A"), QStringLiteral("B")};
    const QStringList abc = QStringList(ab) << QStringLiteral("C");
    QTest::newRow("text not among the choices is added and current")
        << QVariant() << QStringLiteral("C") << 0 << abc << 2 << abc << QStringLiteral("C");
    QTest::newRow("text among the choices is current") << QVariant() << QStringLiteral("B") << 0 << ab << 1 << ab
                                                       << QStringLiteral("B");
    QTest::newRow("index 1 is current whatever the text")
        << QVariant(1) << QStringLiteral("C") << 0 << ab << 1 << ab << QStringLiteral("B");
    QTest::newRow("a key moves to the next choice") << QVariant() << QStringLiteral("A") << 1 << ab << 0 << ab
                                                    << QStringLiteral("B");
}

void tst_TableDelegateEditors::shouldOfferCellChoicesInComboBox()
{
    QFETCH(QVariant, indexRole);
    QFETCH(QString, text);
    QFETCH(int, downPresses);
    QFETCH(QStringList, offered);
    QFETCH(int, current);
    QFETCH(QStringList, modelChoices);
    QFETCH(QString, committedText);

    // Given a cell with the choices A and B
    EditedView host;
    const QModelIndex cell = host.AddCell(text);
    host.model.setData(cell, QStringList{QStringLiteral("A"), QStringLiteral("B")}, ComboBoxItemsRole);
    if (indexRole.isValid())
        host.model.setData(cell, indexRole, ComboBoxIndexRole);
    QVERIFY(QTest::qWaitForWindowActive(&host.view));
    QSignalSpy changed(&host.view, &CAbstractItemView::SignalComboBoxTextChanged);
    QSignalSpy finished(&host.view, &CAbstractItemView::SignalEditingFinished);

    // When the user opens its editor
    auto* box = qobject_cast<QComboBox*>(host.Open(cell));

    // Then the box offers the choices with the cell's item current, and the model holds what it offers
    QVERIFY(box);
    QCOMPARE(Texts(*box), offered);
    QCOMPARE(box->currentIndex(), current);
    QCOMPARE(cell.data(ComboBoxItemsRole).toStringList(), modelChoices);
    QCOMPARE(box->size(), host.view.visualRect(cell).size());

    // When the user picks with the keys and presses Return
    for (int press = 0; press < downPresses; ++press)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(host.Commit(cell));

    // Then the cell takes the choice and its index, and the view reports the combo-box commit only
    const int committedIndex = modelChoices.indexOf(committedText);
    QCOMPARE(cell.data(Qt::DisplayRole).toString(), committedText);
    QCOMPARE(cell.data(ComboBoxIndexRole), QVariant(committedIndex));
    QVERIFY(!cell.data(ComboBoxDataRole).isValid());
    // once Qt has closed the editor
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), cell);
    QCOMPARE(finished.count(), 0);
}

void tst_TableDelegateEditors::shouldWriteNothingWithoutCurrentItem()
{
    // Given a cell with an icon whose choices have no current item
    EditedView host;
    const QModelIndex cell = host.AddCell(QStringLiteral("Old"));
    host.model.setData(cell, SolidIcon(Qt::red), Qt::DecorationRole);
    host.model.setData(cell, QStringList{QStringLiteral("A"), QStringLiteral("B")}, ComboBoxItemsRole);
    host.model.setData(cell, -1, ComboBoxIndexRole);
    QVERIFY(QTest::qWaitForWindowActive(&host.view));
    QSignalSpy changed(&host.view, &CAbstractItemView::SignalComboBoxTextChanged);
    QSignalSpy written(&host.model, &QAbstractItemModel::dataChanged);

    // When the user opens the editor
    auto* box = qobject_cast<QComboBox*>(host.Open(cell));

    // Then it has no current item and the cell's text was not added
    QVERIFY(box);
    QCOMPARE(box->currentIndex(), -1);
    QCOMPARE(Texts(*box), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));

    // When the user commits without a choice
    QVERIFY(host.Commit(cell));

    // Then nothing was written or reported: the cell keeps its text and icon
    QCOMPARE(written.count(), 0);
    // The commit signals come once Qt is done with the editor.
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(cell.data(Qt::DisplayRole).toString(), QStringLiteral("Old"));
    QCOMPARE(IconColour(cell.data(Qt::DecorationRole)), QColor(Qt::red));
    QCOMPARE(cell.data(ComboBoxIndexRole), QVariant(-1));
}

void tst_TableDelegateEditors::shouldCommitUserDataOfPairEntriesOnly_data()
{
    QTest::addColumn<QVariant>("choices");
    QTest::addColumn<QVariant>("committedData");
    QTest::addColumn<QColor>("committedIcon");

    const QList<CMultiPairData> entries{Entry(QStringLiteral("A"), Qt::red, QStringLiteral("id-a")),
                                        Entry(QStringLiteral("B"), Qt::blue, QStringLiteral("id-b"))};
    QTest::newRow("pair entries give their user data and icon")
        << QVariant::fromValue(entries) << QVariant(QStringLiteral("id-b")) << QColor(Qt::blue);
    QTest::newRow("a string list leaves the data role and clears the icon")
        << QVariant(QStringList{QStringLiteral("A"), QStringLiteral("B")}) << QVariant(QStringLiteral("kept"))
        << QColor();
}

void tst_TableDelegateEditors::shouldCommitUserDataOfPairEntriesOnly()
{
    QFETCH(QVariant, choices);
    QFETCH(QVariant, committedData);
    QFETCH(QColor, committedIcon);

    // Given a cell showing A, whose data role holds an earlier value
    EditedView host;
    const QModelIndex cell = host.AddCell(QStringLiteral("A"));
    host.model.setData(cell, SolidIcon(Qt::green), Qt::DecorationRole);
    host.model.setData(cell, QStringLiteral("kept"), ComboBoxDataRole);
    host.model.setData(cell, choices, ComboBoxItemsRole);
    QVERIFY(QTest::qWaitForWindowActive(&host.view));

    // When the user picks B
    QVERIFY(host.Open(cell));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(host.Commit(cell));

    // Then the cell takes B with its icon and, for a pair entry, its user data
    QCOMPARE(cell.data(Qt::DisplayRole).toString(), QStringLiteral("B"));
    QCOMPARE(cell.data(ComboBoxIndexRole), QVariant(1));
    QCOMPARE(cell.data(ComboBoxDataRole), committedData);
    QCOMPARE(IconColour(cell.data(Qt::DecorationRole)), committedIcon);
}

void tst_TableDelegateEditors::shouldGrowPairEntriesByTextOnlyEntry()
{
    // Given pair entries A and B and a cell showing C
    EditedView host;
    const QModelIndex cell = host.AddCell(QStringLiteral("C"));
    const QList<CMultiPairData> entries{Entry(QStringLiteral("A"), Qt::red, 1),
                                        Entry(QStringLiteral("B"), Qt::blue, 2)};
    host.model.setData(cell, QVariant::fromValue(entries), ComboBoxItemsRole);
    QVERIFY(QTest::qWaitForWindowActive(&host.view));

    // When the user opens the editor
    auto* box = qobject_cast<QComboBox*>(host.Open(cell));

    // Then C is current, without icon or user data, and the model's list gained an entry holding only its text
    QVERIFY(box);
    QCOMPARE(box->currentText(), QStringLiteral("C"));
    QVERIFY(box->itemIcon(2).isNull());
    QVERIFY(!box->itemData(2).isValid());
    QCOMPARE(box->itemData(1), QVariant(2));
    const QVariant grown = cell.data(ComboBoxItemsRole);
    QCOMPARE(EntryTexts(grown), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    const CMultiPairData added = grown.value<QList<CMultiPairData>>().last();
    QVERIFY(!added.GetPairData(1).isValid());
    QVERIFY(!added.GetPairData(ComboBoxDataRole).isValid());
}

void tst_TableDelegateEditors::shouldCommitTypedDate_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("initial");
    QTest::addColumn<QVariant>("committed");

    QTest::newRow("date cell") << int(DateEditRole) << QVariant(QDate(2020, 1, 1)) << QVariant(QDate(2024, 3, 5));
    QTest::newRow("date-time cell") << int(DateTimeEditRole) << QVariant(QDateTime(QDate(2020, 1, 1), QTime(8, 9, 10)))
                                    << QVariant(QDateTime(QDate(2024, 3, 5), QTime(8, 9, 10)));
}

void tst_TableDelegateEditors::shouldCommitTypedDate()
{
    QFETCH(int, role);
    QFETCH(QVariant, initial);
    QFETCH(QVariant, committed);

    // Given a cell holding a date (and a time)
    EditedView host;
    const QModelIndex cell = host.AddCell(QStringLiteral("old"));
    host.model.setData(cell, initial, role);
    QVERIFY(QTest::qWaitForWindowActive(&host.view));
    QSignalSpy changed(&host.view, &CAbstractItemView::SignalComboBoxTextChanged);
    QSignalSpy finished(&host.view, &CAbstractItemView::SignalEditingFinished);

    // When the user opens the editor
    auto* edit = qobject_cast<QDateTimeEdit*>(host.Open(cell));

    // Then it is the cell's kind of field and shows the cell's value
    QVERIFY(edit);
    if (role == DateEditRole) {
        QVERIFY(qobject_cast<CYearMonthDayEdit*>(edit));
        QCOMPARE(edit->date(), initial.toDate());
    } else {
        QVERIFY(qobject_cast<CDateTimeEdit*>(edit));
        QCOMPARE(edit->dateTime(), initial.toDateTime());
    }

    // When the user types the digits of 5 March 2024 (a full section moves on to the next) and presses Return
    const QString shown = QLocale().toString(committed.toDateTime(), edit->displayFormat());
    QTest::keyClicks(QApplication::focusWidget(), QString(shown).remove(QRegularExpression(QStringLiteral("\\D"))));
    QCOMPARE(edit->text(), shown);
    QVERIFY(host.Commit(cell));

    // Then the cell holds the value and shows the date as year/month/day, with no signal
    QCOMPARE(cell.data(role), committed);
    QCOMPARE(cell.data(Qt::DisplayRole).toString(), QStringLiteral("2024/03/05"));
    // The commit signals come once Qt is done with the editor.
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(finished.count(), 0);
}

void tst_TableDelegateEditors::shouldLimitAndFilterLineEditText_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("limit"); // -1: no limit role
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    // An ideograph takes three bytes in UTF-8, two in GB2312; a letter one in both.
    QTest::newRow("UTF-8: paste cut to two ideographs, then one letter fits")
        << QByteArray("UTF-8") << QString() << 7 << QStringLiteral("中文字") << QStringLiteral("ab")
        << QStringLiteral("中文a");
    QTest::newRow("GB2312: paste kept, then one letter fits")
        << QByteArray("GB2312") << QString() << 7 << QStringLiteral("中文字") << QStringLiteral("ab")
        << QStringLiteral("中文字a");
    QTest::newRow("typed letters stop at the limit")
        << QByteArray("UTF-8") << QString() << 3 << QString() << QStringLiteral("abcdef") << QStringLiteral("abc");
    QTest::newRow("forbidden pattern drops what it matches")
        << QByteArray("UTF-8") << QStringLiteral("[/\\\\]") << -1 << QStringLiteral("x/y") << QStringLiteral("a/b\\c")
        << QStringLiteral("xyabc");
    QTest::newRow("forbidden pattern with a limit") << QByteArray("GB2312") << QStringLiteral("[0-9]") << 3
                                                    << QString() << QStringLiteral("a1b2cd") << QStringLiteral("abc");
    QTest::newRow("neither pattern nor limit keeps everything")
        << QByteArray("UTF-8") << QString() << -1 << QStringLiteral("中文字") << QStringLiteral("a/1")
        << QStringLiteral("中文字a/1");
}

void tst_TableDelegateEditors::shouldLimitAndFilterLineEditText()
{
    QFETCH(QByteArray, codec);
    QFETCH(QString, pattern);
    QFETCH(int, limit);
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    // Given an empty text cell with the rules, under the GUI text codec
    QTextCodec* const guiCodec = QTextCodec::codecForName(codec);
    QVERIFY(guiCodec);
    InitGuiTextCodec(guiCodec);
    EditedView host;
    const QModelIndex cell = host.AddCell(QString());
    if (!pattern.isEmpty())
        host.model.setData(cell, QRegExp(pattern), RegExpRole);
    if (limit != -1)
        host.model.setData(cell, limit, MaxLengthRole);
    QVERIFY(QTest::qWaitForWindowActive(&host.view));
    QSignalSpy finished(&host.view, &CAbstractItemView::SignalEditingFinished);
    QSignalSpy changed(&host.view, &CAbstractItemView::SignalComboBoxTextChanged);

    // When the user opens the editor, pastes, types and presses Return
    auto* edit = qobject_cast<QLineEdit*>(host.Open(cell));
    QVERIFY(edit);
    QCOMPARE(qobject_cast<const CRegExpValidator*>(edit->validator()) != nullptr, !pattern.isEmpty() || limit != -1);
    if (!pasted.isEmpty()) {
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    }
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QCOMPARE(edit->text(), expected);
    QVERIFY(host.Commit(cell));

    // Then the cell holds what the rules let through, and the view reports the line-edit commit only
    QCOMPARE(cell.data(Qt::DisplayRole).toString(), expected);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toModelIndex(), cell);
    QCOMPARE(changed.count(), 0);
}

void tst_TableDelegateEditors::shouldKeepCheckBoxOfCheckableCellInSight_data()
{
    QTest::addColumn<int>("decoration");

    QTest::newRow("16-px decoration") << 16;
    QTest::newRow("24-px decoration") << 24;
}

void tst_TableDelegateEditors::shouldKeepCheckBoxOfCheckableCellInSight()
{
    QFETCH(int, decoration);

    // Given a checkable text cell in a view of that icon size
    EditedView host;
    host.view.setIconSize(QSize(decoration, decoration));
    const QModelIndex cell = host.AddCell(QStringLiteral("text"));
    host.model.itemFromIndex(cell)->setCheckable(true);
    QVERIFY(QTest::qWaitForWindowActive(&host.view));

    // When the user opens its editor
    QWidget* edit = host.Open(cell);

    // Then the editor starts the decoration width + 4 right of the cell's left edge and ends with the cell
    QVERIFY(qobject_cast<QLineEdit*>(edit));
    const QRect rect = host.view.visualRect(cell);
    QCOMPARE(edit->geometry().left(), rect.left() + decoration + 4);
    QCOMPARE(edit->geometry().right(), rect.right());
    QCOMPARE(edit->geometry().top(), rect.top());
    QCOMPARE(edit->geometry().bottom(), rect.bottom());
}

void tst_TableDelegateEditors::shouldStopWritingWhenSlotRemovedCell()
{
    // Given a combo-box cell under a parent row, and a host that removes the parent at the first write
    EditedView host;
    auto* parent = new QStandardItem(QStringLiteral("parent"));
    auto* child = new QStandardItem(QStringLiteral("A"));
    parent->appendRow(child);
    host.model.appendRow(parent);
    const QModelIndex cell = child->index();
    host.model.setData(cell, QStringList{QStringLiteral("A"), QStringLiteral("B")}, ComboBoxItemsRole);
    host.view.expandAll();
    QVERIFY(QTest::qWaitForWindowActive(&host.view));
    QSignalSpy changed(&host.view, &CAbstractItemView::SignalComboBoxTextChanged);
    QVERIFY(host.Open(cell));
    const QPersistentModelIndex edited(cell);
    QMetaObject::Connection removal;
    removal = connect(&host.model, &QAbstractItemModel::dataChanged, &host.model, [&] {
        disconnect(removal);
        host.model.removeRow(0);
    });

    // When the user picks B
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(host.Commit(edited));

    // Then the remaining writes and the report are dropped with the cell
    QCOMPARE(host.model.rowCount(), 0);
    // The commit signals come once Qt is done with the editor.
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);
}

void tst_TableDelegateEditors::shouldLeaveEditorOfAnotherKindAlone_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("choices") << int(ComboBoxItemsRole) << QVariant(QStringList{QStringLiteral("A")});
    QTest::newRow("date-time") << int(DateTimeEditRole) << QVariant(QDateTime(QDate(2024, 3, 5), QTime(8, 0)));
    QTest::newRow("date") << int(DateEditRole) << QVariant(QDate(2024, 3, 5));
}

void tst_TableDelegateEditors::shouldLeaveEditorOfAnotherKindAlone()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);

    // Given a cell that asks for a combo box or a date field, and a line edit handed in for it
    EditedView host;
    const QModelIndex cell = host.AddCell(QStringLiteral("cell"));
    host.model.setData(cell, value, role);
    QAbstractItemDelegate* const delegate = host.view.itemDelegate();
    QLineEdit edit(QStringLiteral("typed"));
    QSignalSpy written(&host.model, &QAbstractItemModel::dataChanged);
    QSignalSpy changed(&host.view, &CAbstractItemView::SignalComboBoxTextChanged);
    QSignalSpy finished(&host.view, &CAbstractItemView::SignalEditingFinished);

    // When the delegate fills it and commits it
    delegate->setEditorData(&edit, cell);
    delegate->setModelData(&edit, &host.model, cell);

    // Then neither the editor nor the cell changed, and nothing was reported
    QCOMPARE(edit.text(), QStringLiteral("typed"));
    QCOMPARE(written.count(), 0);
    QCOMPARE(cell.data(Qt::DisplayRole).toString(), QStringLiteral("cell"));
    // The commit signals come once Qt is done with the editor.
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(finished.count(), 0);
}

void tst_TableDelegateEditors::shouldIgnoreMissingEditorModelAndCell()
{
    // Given the delegate of a view and a text cell
    EditedView host;
    const QModelIndex cell = host.AddCell(QStringLiteral("cell"));
    QAbstractItemDelegate* const delegate = host.view.itemDelegate();
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 100, 20);
    QSignalSpy finished(&host.view, &CAbstractItemView::SignalEditingFinished);
    QLineEdit edit;

    // When it is asked without an editor, model or cell, then there is no editor, no write and no report
    QCOMPARE(delegate->createEditor(host.view.viewport(), option, QModelIndex()), nullptr);
    delegate->setEditorData(nullptr, cell);
    delegate->setModelData(nullptr, &host.model, cell);
    delegate->setModelData(&edit, nullptr, cell);
    delegate->updateEditorGeometry(nullptr, option, cell);
    QCOMPARE(cell.data(Qt::DisplayRole).toString(), QStringLiteral("cell"));
    // The commit signals come once Qt is done with the editor.
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 0);
}

QTEST_MAIN(tst_TableDelegateEditors)
#include "tst_TableDelegateEditors.moc"
