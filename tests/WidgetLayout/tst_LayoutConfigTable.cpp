/*
 * Checks a table that owns heap-allocated layouts, keeps one per split type and deletes those it
 * drops. The cases fill a table on the stack through NewLayout, act on it and mostly compare what
 * is left through Names, which turns the table into "type:name" strings. Pointers kept beside the
 * table are not read once the table has let go of them: they go to VerifyDeleted, which can tell a
 * deletion only under the address sanitizer.
 */
#include "WidgetLayout/LayoutConfigTable.h"

#include "WidgetLayout/LayoutElementConfig.h"

#include <QtTest/QtTest>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

using namespace TalvoGUIToolkit;

namespace {

// The type is a plain int so that a case can use any number, such as -1 or 350. The caller owns
// the result until AddConfig takes it.
CLayoutElementConfig* NewLayout(int splitType, const QString& name)
{
    auto* config = new CLayoutElementConfig;
    config->SetLayoutSplitType(static_cast<struSplitTypeData::SplitType>(splitType));
    config->SetLayoutName(name);
    return config;
}

// The number printed is the type the layout itself reports, not the key it is held under. After a
// type change the two can differ, so a case about keys has to ask GetConfig as well.
QStringList Names(CLayoutConfigTable& table)
{
    QList<CLayoutElementConfig*> configs;
    table.GetConfigs(configs);
    QStringList names;
    for (CLayoutElementConfig* config : qAsConst(configs))
        names << QStringLiteral("%1:%2").arg(int(config->GetLayoutSplitType())).arg(config->GetLayoutName());
    return names;
}

// Freed memory stays poisoned in the address sanitizer's quarantine for a while.
void VerifyDeleted(const CLayoutElementConfig* config)
{
#if defined(__SANITIZE_ADDRESS__)
    // The check looks at the sanitizer's record for the address and does not read the object, so a
    // dangling pointer may be passed.
    QVERIFY(__asan_address_is_poisoned(config));
#else
    // QSKIP leaves only this helper, so comparisons that a case makes after the call still run.
    Q_UNUSED(config)
    QSKIP("needs the address sanitizer to see a deletion");
#endif
}

} // namespace

class tst_LayoutConfigTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shouldListLayoutsInSplitTypeOrder();
    void shouldDeleteTheLayoutItReplaces();
    void shouldKeepALayoutAddedTwice();
    void shouldRekeyALayoutWhoseSplitTypeChanged();
    void shouldIgnoreANullLayout();
    void shouldDeleteWhatItRemoves();
};

void tst_LayoutConfigTable::shouldListLayoutsInSplitTypeOrder()
{
    // Given layouts added out of order
    CLayoutConfigTable table;
    table.AddConfig(NewLayout(350, QStringLiteral("map")));
    table.AddConfig(NewLayout(2, QStringLiteral("four")));
    table.AddConfig(NewLayout(-1, QStringLiteral("negative")));

    // When listed into a list that holds something already
    QList<CLayoutElementConfig*> configs{nullptr};
    table.GetConfigs(configs);

    // Then they are appended in ascending split-type order
    QCOMPARE(configs.size(), 4);
    QCOMPARE(configs.first(), nullptr);
    QCOMPARE(Names(table), (QStringList{QStringLiteral("-1:negative"), QStringLiteral("2:four"), QStringLiteral("350:map")}));
    QCOMPARE(table.GetConfig(2)->GetLayoutName(), QStringLiteral("four"));
    // 3 lies between the held keys 2 and 350, so a lookup that settled for the next key up would
    // return "map".
    QCOMPARE(table.GetConfig(3), nullptr);
}

void tst_LayoutConfigTable::shouldDeleteTheLayoutItReplaces()
{
    CLayoutConfigTable table;
    CLayoutElementConfig* first = NewLayout(4, QStringLiteral("first"));
    table.AddConfig(first);
    // Built while the first layout is alive, so the two addresses differ and the pointer
    // comparison below cannot pass by reuse of memory.
    CLayoutElementConfig* second = NewLayout(4, QStringLiteral("second"));

    table.AddConfig(second);

    QCOMPARE(table.GetConfig(4), second);
    QCOMPARE(Names(table), QStringList{QStringLiteral("4:second")});
    VerifyDeleted(first);
}

void tst_LayoutConfigTable::shouldKeepALayoutAddedTwice()
{
    CLayoutConfigTable table;
    CLayoutElementConfig* config = NewLayout(4, QStringLiteral("nine"));
    table.AddConfig(config);

    table.AddConfig(config);

    // Still alive: the sanitizer would stop at the read of a deleted one.
    QCOMPARE(table.GetConfig(4)->GetLayoutName(), QStringLiteral("nine"));
}

void tst_LayoutConfigTable::shouldRekeyALayoutWhoseSplitTypeChanged()
{
    // Given a layout held under 4 whose split type is then changed to 8
    CLayoutConfigTable table;
    CLayoutElementConfig* config = NewLayout(4, QStringLiteral("moved"));
    table.AddConfig(config);
    config->SetLayoutSplitType(struSplitTypeData::SPLIT_4_16);

    // When it is added again
    table.AddConfig(config);

    // Then it is held once, under its new key, and the table deletes it once at the end
    QCOMPARE(Names(table), QStringList{QStringLiteral("8:moved")});
    // Names would print "8:moved" even for a layout still held under 4; only this null shows that
    // the old key is free.
    QCOMPARE(table.GetConfig(4), nullptr);
}

void tst_LayoutConfigTable::shouldIgnoreANullLayout()
{
    CLayoutConfigTable table;
    table.AddConfig(NewLayout(0, QStringLiteral("zero")));

    table.AddConfig(nullptr);

    QCOMPARE(Names(table), QStringList{QStringLiteral("0:zero")});
}

void tst_LayoutConfigTable::shouldDeleteWhatItRemoves()
{
    CLayoutConfigTable table;
    CLayoutElementConfig* one = NewLayout(1, QStringLiteral("one"));
    CLayoutElementConfig* four = NewLayout(2, QStringLiteral("four"));
    CLayoutElementConfig* nine = NewLayout(4, QStringLiteral("nine"));
    table.AddConfig(one);
    table.AddConfig(four);
    table.AddConfig(nine);

    table.RemoveConfig(2);
    table.RemoveConfig(3);
    QCOMPARE(Names(table), (QStringList{QStringLiteral("1:one"), QStringLiteral("4:nine")}));
    // Checked before DeleteAll, so that the deletion can only be the work of RemoveConfig(2).
    VerifyDeleted(four);

    // The table's destructor still runs after this, so an entry left behind here would be deleted
    // a second time.
    table.DeleteAll();
    QCOMPARE(Names(table), QStringList());
    QCOMPARE(table.GetConfig(1), nullptr);
    VerifyDeleted(one);
    VerifyDeleted(nine);
}

QTEST_APPLESS_MAIN(tst_LayoutConfigTable)
#include "tst_LayoutConfigTable.moc"
