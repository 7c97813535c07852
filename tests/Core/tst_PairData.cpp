/*
 * Pins down the value semantics of the toolkit's small data types: pairs, lists of pairs looked up
 * by key, points and the custom event. Keys and values are QVariants, so the tests rest on two of
 * its traits: an invalid variant stands for "no value", and variants of different types may
 * compare equal after conversion. The metatype test depends on running before the others, because
 * using a type can register it. EventSink serves the last test, where it receives an event through
 * Qt's posted event queue.
 */
#include "Core/Event.h"
#include "Core/MultiPairData.h"
#include "Core/PairData.h"
#include "Core/Point.h"

#include <QtCore/QPoint>
#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

namespace {

// Keeps the user events it receives.
class EventSink : public QObject
{
public:
    // User events end here and count as handled. Other types still go to QObject, whose own work
    // depends on them.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User) {
            ++received;
            // The queue deletes a posted event after delivery, so only the answer is kept and not
            // the pointer. The cast tells a CEvent from a plain QEvent with the same type number.
            lastWasCEvent = dynamic_cast<CEvent*>(event) != nullptr;
            return true;
        }
        return QObject::event(event);
    }

    int received = 0;
    bool lastWasCEvent = false;
};

} // namespace

class tst_PairData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs first, before anything in this program has used the types.
    void multiPairListShouldBeKnownByNameOnceLoaded();
    void pairsShouldStartInvalidAndKeepWhatIsSet();
    void pairsShouldCompareBothValues_data();
    void pairsShouldCompareBothValues();
    void pairsShouldTravelInAVariant();
    void insertShouldAddReplaceAndRemove();
    void keysShouldCompareAcrossCompatibleTypes();
    void removeShouldTakeOnlyTheKey();
    void multiPairCopiesShouldBeIndependent();
    void pointSignTests_data();
    void pointSignTests();
    void pointShouldTakeAQPoint();
    void eventShouldBeAUserEvent();
};

void tst_PairData::multiPairListShouldBeKnownByNameOnceLoaded()
{
    // This lookup must come before qMetaTypeId, which registers the type on first use and would
    // make the name known by itself. A using directive has no effect inside a string, so the
    // namespace is spelled out.
    const int byName = QMetaType::type("QList<TalvoGUIToolkit::CMultiPairData>");
    QVERIFY(byName != QMetaType::UnknownType);
    QCOMPARE(byName, qMetaTypeId<QList<CMultiPairData>>());

    // A variant built from the id alone carries the list
    CMultiPairData entry;
    entry.InsertPairData(QStringLiteral("name"), QStringLiteral("Main stream"));
    const QList<CMultiPairData> list{entry};
    // The variant copies the list through the id. If the copy came out empty, value(0) below would
    // give a default entry and the comparison would fail without an out-of-range access.
    const QVariant variant(byName, &list);
    QCOMPARE(variant.value<QList<CMultiPairData>>().value(0).GetPairData(QStringLiteral("name")),
             QVariant(QStringLiteral("Main stream")));
}

void tst_PairData::pairsShouldStartInvalidAndKeepWhatIsSet()
{
    CPairData pair;
    QVERIFY(!pair.GetFirst().isValid());
    QVERIFY(!pair.GetSecond().isValid());

    pair.SetFirst(3);
    pair.SetSecond(QStringLiteral("three"));
    QCOMPARE(pair.GetFirst(), QVariant(3));
    QCOMPARE(pair.GetSecond(), QVariant(QStringLiteral("three")));

    CPairData assigned;
    // Starts from a pair that holds nothing, so both values seen afterwards must have come through
    // the assignment.
    assigned = pair;
    QCOMPARE(assigned, CPairData(3, QStringLiteral("three")));
}

void tst_PairData::pairsShouldCompareBothValues_data()
{
    QTest::addColumn<QVariant>("first1");
    QTest::addColumn<QVariant>("second1");
    QTest::addColumn<QVariant>("first2");
    QTest::addColumn<QVariant>("second2");
    QTest::addColumn<bool>("equal");
    QTest::newRow("same") << QVariant(1) << QVariant(QStringLiteral("a")) << QVariant(1) << QVariant(QStringLiteral("a")) << true;
    QTest::newRow("other first") << QVariant(1) << QVariant(QStringLiteral("a")) << QVariant(2) << QVariant(QStringLiteral("a")) << false;
    QTest::newRow("other second") << QVariant(1) << QVariant(QStringLiteral("a")) << QVariant(1) << QVariant(QStringLiteral("b")) << false;
    // QVariant converts before it compares, so 1 equals "1" and 2 equals "2", and the pairs are
    // equal although no types match.
    QTest::newRow("number and its digits") << QVariant(1) << QVariant(2) << QVariant(QStringLiteral("1")) << QVariant(QStringLiteral("2")) << true;
    QTest::newRow("both default") << QVariant() << QVariant() << QVariant() << QVariant() << true;
    // An invalid variant is not taken for 0, although both could convert to the same number.
    QTest::newRow("invalid against set") << QVariant() << QVariant() << QVariant(0) << QVariant() << false;
}

void tst_PairData::pairsShouldCompareBothValues()
{
    QFETCH(QVariant, first1);
    QFETCH(QVariant, second1);
    QFETCH(QVariant, first2);
    QFETCH(QVariant, second2);
    QFETCH(bool, equal);
    QCOMPARE(CPairData(first1, second1) == CPairData(first2, second2), equal);
    // Repeated with the sides swapped, because a conversion between two types may depend on which
    // one stands on the left.
    QCOMPARE(CPairData(first2, second2) == CPairData(first1, second1), equal);
}

void tst_PairData::pairsShouldTravelInAVariant()
{
    const CPairData pair(QStringLiteral("key"), 42);
    const QVariant variant = QVariant::fromValue(pair);
    QVERIFY(variant.canConvert<CPairData>());
    QCOMPARE(variant.value<CPairData>(), pair);
}

void tst_PairData::insertShouldAddReplaceAndRemove()
{
    CMultiPairData data;
    // A new key is added, a known one replaced
    data.InsertPairData(QStringLiteral("k"), QStringLiteral("A"));
    data.InsertPairData(QStringLiteral("k"), QStringLiteral("B"));
    QCOMPARE(data.GetPairData(QStringLiteral("k")), QVariant(QStringLiteral("B")));

    // An invalid value removes the key: the next value starts a new pair
    data.InsertPairData(QStringLiteral("k"), QVariant());
    QVERIFY(!data.GetPairData(QStringLiteral("k")).isValid());
    // If the removed key had left a pair with an invalid value behind, this insert would have to
    // fill that pair rather than find none.
    data.InsertPairData(QStringLiteral("k"), QStringLiteral("C"));
    QCOMPARE(data.GetPairData(QStringLiteral("k")), QVariant(QStringLiteral("C")));

    // Other keys are untouched, absent ones answer an invalid value
    data.InsertPairData(1, 100);
    // An int key and a text key that is no number do not match, so both pairs live side by side.
    QCOMPARE(data.GetPairData(1), QVariant(100));
    QCOMPARE(data.GetPairData(QStringLiteral("k")), QVariant(QStringLiteral("C")));
    QVERIFY(!data.GetPairData(QStringLiteral("absent")).isValid());
}

void tst_PairData::keysShouldCompareAcrossCompatibleTypes()
{
    CMultiPairData data;
    data.InsertPairData(1, QStringLiteral("one"));
    QCOMPARE(data.GetPairData(QStringLiteral("1")), QVariant(QStringLiteral("one")));

    // "1" matches the stored key 1, so this replaces the value. Had it added a second pair, the
    // lookup of 1 could still answer "one".
    data.InsertPairData(QStringLiteral("1"), QStringLiteral("uno"));
    QCOMPARE(data.GetPairData(1), QVariant(QStringLiteral("uno")));
    data.RemovePairData(QStringLiteral("1"));
    QVERIFY(!data.GetPairData(1).isValid());
}

void tst_PairData::removeShouldTakeOnlyTheKey()
{
    CMultiPairData data;
    data.InsertPairData(QStringLiteral("a"), 1);
    data.InsertPairData(QStringLiteral("b"), 2);
    // Removing an unknown key has no effect, so "a" and "b" are both still there for the next
    // step.
    data.RemovePairData(QStringLiteral("absent"));
    data.RemovePairData(QStringLiteral("a"));
    QVERIFY(!data.GetPairData(QStringLiteral("a")).isValid());
    QCOMPARE(data.GetPairData(QStringLiteral("b")), QVariant(2));
}

void tst_PairData::multiPairCopiesShouldBeIndependent()
{
    CMultiPairData original;
    original.InsertPairData(QStringLiteral("a"), 1);
    CMultiPairData copy(original);
    CMultiPairData assigned;
    assigned = original;

    // One copy is changed and the other emptied. If they shared their pairs with the original, it
    // would answer 2 or nothing instead of 1.
    copy.InsertPairData(QStringLiteral("a"), 2);
    assigned.RemovePairData(QStringLiteral("a"));
    QCOMPARE(original.GetPairData(QStringLiteral("a")), QVariant(1));
    QCOMPARE(copy.GetPairData(QStringLiteral("a")), QVariant(2));
    QVERIFY(!assigned.GetPairData(QStringLiteral("a")).isValid());

    // The value type also travels in a variant, as item data does
    const QVariant variant = QVariant::fromValue(copy);
    QCOMPARE(variant.value<CMultiPairData>().GetPairData(QStringLiteral("a")), QVariant(2));
}

void tst_PairData::pointSignTests_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<bool>("minus");
    QTest::newRow("origin") << 0 << 0 << false << false;
    // A zero in either coordinate rules out both answers, whatever the sign of the other one.
    QTest::newRow("zero x") << 0 << 5 << false << false;
    QTest::newRow("zero y, negative x") << -3 << 0 << false << false;
    QTest::newRow("one, one") << 1 << 1 << true << false;
    // The product of the coordinates is positive here as it is for (1, 1), so each sign has to be
    // tested separately.
    QTest::newRow("minus one, minus one") << -1 << -1 << false << true;
    QTest::newRow("mixed signs") << -1 << 4 << false << false;
}

void tst_PairData::pointSignTests()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(bool, plus);
    QFETCH(bool, minus);
    const CPoint point(x, y);
    QCOMPARE(point.IsPlusPoint(), plus);
    QCOMPARE(point.IsMinusPoint(), minus);
}

void tst_PairData::pointShouldTakeAQPoint()
{
    CPoint point;
    QCOMPARE(point.x, 0);
    QCOMPARE(point.y, 0);

    // Assigns from the Qt type; different values with different signs would expose swapped
    // coordinates.
    point = QPoint(7, -2);
    QCOMPARE(point.x, 7);
    QCOMPARE(point.y, -2);

    CPoint copy(point);
    CPoint moved;
    moved = std::move(copy);
    QCOMPARE(moved.x, 7);
    QCOMPARE(moved.y, -2);
}

void tst_PairData::eventShouldBeAUserEvent()
{
    const CEvent event;
    // 1000 is the value of QEvent::User, written as a number to pin it for code that compares the
    // raw type.
    QCOMPARE(int(event.type()), 1000);
    const CEvent copy(event);
    QCOMPARE(copy.type(), QEvent::User);

    // A posted event reaches the host's object as itself
    EventSink sink;
    // The queue takes ownership, so the event must come from new. No event loop runs here, and
    // sendPostedEvents delivers it before returning.
    QCoreApplication::postEvent(&sink, new CEvent);
    QCoreApplication::sendPostedEvents(&sink, QEvent::User);
    QCOMPARE(sink.received, 1);
    QVERIFY(sink.lastWasCEvent);
}

// Posting events needs an application object, but nothing here needs a display, so the guiless
// main is enough.
QTEST_GUILESS_MAIN(tst_PairData)
#include "tst_PairData.moc"
