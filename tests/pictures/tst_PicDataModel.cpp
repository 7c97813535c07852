/*
 * Checks that a CPicDataModel maps a serial number to a CDataItem pointer that it does not own.
 * The tests add, change, remove and copy entries and read them back by serial. The items belong to
 * the test and outlive the models that point to them.
 */
#include "pictures/DataItem.h"
#include "pictures/PicDataModel.h"

#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

class tst_PicDataModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldKeepOneEntryPerSerial();
    void shouldIgnoreSerialsWithoutEntry();
    void copiesShouldNotFollowTheOriginal();
    void shouldNeverDeleteItems();
};

void tst_PicDataModel::shouldKeepOneEntryPerSerial()
{
    CDataItem first;
    CDataItem second;
    CPicDataModel model;
    model.AddItem(3, &first);
    model.AddItem(3, &second);
    QCOMPARE(model.GetItemNum(), 1);
    QCOMPARE(model.GetItem(3), &second);

    // ModifyItem replaces the entry of a known serial and adds one for an unknown serial, here 4.
    model.ModifyItem(3, &first);
    model.ModifyItem(4, &second);
    QCOMPARE(model.GetItemNum(), 2);
    QCOMPARE(model.GetItem(3), &first);
    QCOMPARE(model.GetItem(4), &second);
}

void tst_PicDataModel::shouldIgnoreSerialsWithoutEntry()
{
    CDataItem item;
    CPicDataModel model;
    model.AddItem(1, &item);
    QCOMPARE(model.GetItem(2), nullptr);
    model.DelItem(2);
    QCOMPARE(model.GetItemNum(), 1);
    model.DelItem(1);
    QCOMPARE(model.GetItemNum(), 0);
    QCOMPARE(model.GetItem(1), nullptr);
}

void tst_PicDataModel::copiesShouldNotFollowTheOriginal()
{
    CDataItem a;
    CDataItem b;
    CPicDataModel model;
    model.AddItem(1, &a);

    CPicDataModel copy(model);
    CPicDataModel assigned;
    // An entry of its own shows that assignment replaces the contents: serial 9 must be gone
    // afterwards.
    assigned.AddItem(9, &b);
    assigned = model;
    // Changed after both copies were made, to show that they hold their own entries while pointing
    // to the same items.
    model.AddItem(2, &b);
    model.DelItem(1);

    for (CPicDataModel* other : {&copy, &assigned}) {
        QCOMPARE(other->GetItemNum(), 1);
        QCOMPARE(other->GetItem(1), &a);
        QCOMPARE(other->GetItem(2), nullptr);
    }
    QCOMPARE(assigned.GetItem(9), nullptr);
}

void tst_PicDataModel::shouldNeverDeleteItems()
{
    // Items on the stack: a delete by the model would fail under the sanitizers.
    CDataItem item;
    item.m_data = QStringLiteral("host data");
    {
        CPicDataModel model;
        model.AddItem(1, &item);
        model.DelItem(1);
        model.AddItem(2, &item);
        model.ClearAll();
        // Still stored when the scope ends, so the model's destructor is tested along with DelItem
        // and ClearAll.
        model.AddItem(3, &item);
    }
    QCOMPARE(item.m_data.toString(), QStringLiteral("host data"));
    QVERIFY(CDataItem().m_data.isNull());
}

QTEST_MAIN(tst_PicDataModel)
#include "tst_PicDataModel.moc"
