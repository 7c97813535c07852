#include "Core/DataObjectMapper.h"

#include <QtCore/QByteArray>
#include <QtCore/QVariant>
#include <QtTest/QtTest>
#include <QtWidgets/QLabel>

#include <functional>
#include <memory>

using namespace TalvoGUIToolkit;

namespace {

// Counts the writes of its "value" property and can run code inside a write.
class PropertySink : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ Value WRITE SetValue)

public:
    QVariant Value() const { return m_value; }
    void SetValue(const QVariant& value)
    {
        m_value = value;
        ++writes;
        if (onWrite)
            onWrite();
    }

    int writes = 0;
    std::function<void()> onWrite;

private:
    QVariant m_value;
};

const QByteArray kText = QByteArrayLiteral("text");
const QByteArray kToolTip = QByteArrayLiteral("toolTip");

} // namespace

class tst_DataObjectMapper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldWriteTheValueIntoEveryMappedObject();
    void laterObjectsShouldGetTheValueUnderTheFirstName();
    void addMappingShouldIgnoreNullAndDuplicateObjects();
    void shouldSkipAndDropDeletedObjects();
    void unknownIdShouldCreateNothing();
    void removingAnObjectShouldKeepTheMappings();
    void removingAnIdShouldForgetItsNameAndValue();
    void clearingObjectsShouldKeepIdsNamesAndValues();
    void clearingAllShouldForgetEverything();
    void copiesShouldNotShareMappings_data();
    void copiesShouldNotShareMappings();
    void writeThatChangesTheMapperShouldBeSafe();
};

void tst_DataObjectMapper::shouldWriteTheValueIntoEveryMappedObject()
{
    // Given two labels mapped to one id
    QLabel first(QStringLiteral("first"));
    QLabel second(QStringLiteral("second"));
    CDataObjectMapper mapper;
    mapper.AddMapping(1, kText, &first);
    mapper.AddMapping(1, kText, &second);
    // Then mapping alone writes nothing and the id has no value yet
    QCOMPARE(first.text(), QStringLiteral("first"));
    QVERIFY(!mapper.GetMappedValue(1).isValid());

    // When the id's value is set, Then both labels show it
    QVERIFY(mapper.SetMappedValue(1, QStringLiteral("hello")));
    QCOMPARE(first.text(), QStringLiteral("hello"));
    QCOMPARE(second.text(), QStringLiteral("hello"));
    QCOMPARE(mapper.GetMappedValue(1), QVariant(QStringLiteral("hello")));
}

void tst_DataObjectMapper::laterObjectsShouldGetTheValueUnderTheFirstName()
{
    QLabel a;
    QLabel b;
    CDataObjectMapper mapper;
    mapper.AddMapping(1, kText, &a);
    QVERIFY(mapper.SetMappedValue(1, QStringLiteral("shown")));

    // A label added later with another name gets the value at once, under the first name
    mapper.AddMapping(1, kToolTip, &b);
    QCOMPARE(b.text(), QStringLiteral("shown"));
    QCOMPARE(b.toolTip(), QString());
}

void tst_DataObjectMapper::addMappingShouldIgnoreNullAndDuplicateObjects()
{
    PropertySink sink;
    CDataObjectMapper mapper;
    // A null object still creates the mapping
    mapper.AddMapping(4, "value", nullptr);
    mapper.AddMapping(4, "value", &sink);
    mapper.AddMapping(4, "value", &sink);
    mapper.AddMapping(4, "value", nullptr);
    QCOMPARE(sink.writes, 0);

    QVERIFY(mapper.SetMappedValue(4, 10));
    QCOMPARE(sink.writes, 1);
    QCOMPARE(sink.Value(), QVariant(10));
}

void tst_DataObjectMapper::shouldSkipAndDropDeletedObjects()
{
    QLabel first;
    auto doomed = std::make_unique<QLabel>();
    QLabel last;
    CDataObjectMapper mapper;
    mapper.AddMapping(2, kText, &first);
    mapper.AddMapping(2, kText, doomed.get());
    mapper.AddMapping(2, kText, &last);
    QVERIFY(mapper.SetMappedValue(2, QStringLiteral("one")));

    // When one mapped label is deleted elsewhere
    doomed.reset();
    // Then the others still get every value
    QVERIFY(mapper.SetMappedValue(2, QStringLiteral("two")));
    QVERIFY(mapper.SetMappedValue(2, QStringLiteral("three")));
    QCOMPARE(first.text(), QStringLiteral("three"));
    QCOMPARE(last.text(), QStringLiteral("three"));
    QCOMPARE(mapper.GetMappedValue(2), QVariant(QStringLiteral("three")));
}

void tst_DataObjectMapper::unknownIdShouldCreateNothing()
{
    QLabel label(QStringLiteral("untouched"));
    CDataObjectMapper mapper;
    QVERIFY(!mapper.SetMappedValue(9, QStringLiteral("lost")));
    QVERIFY(!mapper.GetMappedValue(9).isValid());

    // The refused value was not kept: a first mapping of the id writes nothing
    mapper.AddMapping(9, kText, &label);
    QCOMPARE(label.text(), QStringLiteral("untouched"));
    QVERIFY(!mapper.GetMappedValue(9).isValid());
}

void tst_DataObjectMapper::removingAnObjectShouldKeepTheMappings()
{
    // Given a label in two mappings and another in one of them
    QLabel shared;
    QLabel other;
    CDataObjectMapper mapper;
    mapper.AddMapping(1, kText, &shared);
    mapper.AddMapping(1, kText, &other);
    mapper.AddMapping(2, kToolTip, &shared);

    // When the label is removed from every mapping (null and foreign ids change nothing)
    mapper.RemoveMapping(nullptr);
    mapper.RemoveMapping(1, nullptr);
    mapper.RemoveMapping(7, &other);
    mapper.RemoveMapping(&shared);

    // Then later values miss it and still reach the rest
    QVERIFY(mapper.SetMappedValue(1, QStringLiteral("text")));
    QVERIFY(mapper.SetMappedValue(2, QStringLiteral("tip")));
    QCOMPARE(shared.text(), QString());
    QCOMPARE(shared.toolTip(), QString());
    QCOMPARE(other.text(), QStringLiteral("text"));
    QCOMPARE(mapper.GetMappedValue(2), QVariant(QStringLiteral("tip")));

    // Removing from one id only
    mapper.RemoveMapping(1, &other);
    QVERIFY(mapper.SetMappedValue(1, QStringLiteral("later")));
    QCOMPARE(other.text(), QStringLiteral("text"));
}

void tst_DataObjectMapper::removingAnIdShouldForgetItsNameAndValue()
{
    QLabel label;
    CDataObjectMapper mapper;
    mapper.AddMapping(1, kText, &label);
    mapper.AddMapping(2, kText, &label);
    QVERIFY(mapper.SetMappedValue(1, QStringLiteral("old")));

    mapper.RemoveMapping(1);
    QVERIFY(!mapper.SetMappedValue(1, QStringLiteral("gone")));
    QVERIFY(!mapper.GetMappedValue(1).isValid());
    QCOMPARE(label.text(), QStringLiteral("old"));
    QVERIFY(mapper.SetMappedValue(2, QStringLiteral("kept")));

    // The id starts over with a new name
    mapper.AddMapping(1, kToolTip, &label);
    QVERIFY(mapper.SetMappedValue(1, QStringLiteral("tip")));
    QCOMPARE(label.toolTip(), QStringLiteral("tip"));
    QCOMPARE(label.text(), QStringLiteral("kept"));
}

void tst_DataObjectMapper::clearingObjectsShouldKeepIdsNamesAndValues()
{
    QLabel before;
    QLabel after;
    CDataObjectMapper mapper;
    mapper.AddMapping(1, kText, &before);
    QVERIFY(mapper.SetMappedValue(1, QStringLiteral("v1")));

    mapper.ClearAllMappingObjects();
    QCOMPARE(mapper.GetMappedValue(1), QVariant(QStringLiteral("v1")));
    QVERIFY(mapper.SetMappedValue(1, QStringLiteral("v2")));
    QCOMPARE(before.text(), QStringLiteral("v1"));

    // The name of the first mapping still applies
    mapper.AddMapping(1, kToolTip, &after);
    QCOMPARE(after.text(), QStringLiteral("v2"));
    QCOMPARE(after.toolTip(), QString());
}

void tst_DataObjectMapper::clearingAllShouldForgetEverything()
{
    QLabel label;
    CDataObjectMapper mapper;
    mapper.AddMapping(1, kText, &label);
    mapper.AddMapping(2, kText, &label);
    QVERIFY(mapper.SetMappedValue(1, QStringLiteral("v")));

    mapper.ClearAllMapping();
    QVERIFY(!mapper.GetMappedValue(1).isValid());
    QVERIFY(!mapper.SetMappedValue(1, QStringLiteral("w")));
    QVERIFY(!mapper.SetMappedValue(2, QStringLiteral("w")));
    QCOMPARE(label.text(), QStringLiteral("v"));
}

void tst_DataObjectMapper::copiesShouldNotShareMappings_data()
{
    QTest::addColumn<bool>("assign");
    QTest::newRow("copy-constructed") << false;
    QTest::newRow("assigned") << true;
}

void tst_DataObjectMapper::copiesShouldNotShareMappings()
{
    QFETCH(bool, assign);
    QLabel label;
    CDataObjectMapper original;
    original.AddMapping(1, kText, &label);
    QVERIFY(original.SetMappedValue(1, QStringLiteral("original")));

    CDataObjectMapper constructed(original);
    CDataObjectMapper assigned;
    assigned = original;
    CDataObjectMapper& copy = assign ? assigned : constructed;

    // The copy maps the same object with the same value
    QCOMPARE(copy.GetMappedValue(1), QVariant(QStringLiteral("original")));
    QVERIFY(copy.SetMappedValue(1, QStringLiteral("copy")));
    QCOMPARE(label.text(), QStringLiteral("copy"));
    // but its changes stay its own
    QCOMPARE(original.GetMappedValue(1), QVariant(QStringLiteral("original")));
    copy.RemoveMapping(&label);
    QVERIFY(original.SetMappedValue(1, QStringLiteral("again")));
    QCOMPARE(label.text(), QStringLiteral("again"));

    // A moved-to mapper takes the mappings over
    CDataObjectMapper moved(std::move(original));
    QCOMPARE(moved.GetMappedValue(1), QVariant(QStringLiteral("again")));
}

void tst_DataObjectMapper::writeThatChangesTheMapperShouldBeSafe()
{
    // Given a host object whose property write clears the mapper it came from
    CDataObjectMapper mapper;
    PropertySink clearing;
    PropertySink later;
    clearing.onWrite = [&mapper] { mapper.ClearAllMapping(); };
    mapper.AddMapping(3, "value", &clearing);
    mapper.AddMapping(3, "value", &later);

    // When the value is set, Then the walk finishes without touching freed mappings
    QVERIFY(mapper.SetMappedValue(3, 5));
    QCOMPARE(clearing.writes, 1);
    QCOMPARE(later.writes, 1);
    QVERIFY(!mapper.GetMappedValue(3).isValid());
}

QTEST_MAIN(tst_DataObjectMapper)
#include "tst_DataObjectMapper.moc"
