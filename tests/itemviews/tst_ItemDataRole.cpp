/*
 * Checks the item role enumeration as Qt's meta-type system and its users see it: registered name,
 * numbers and the spacing of the pixmap roles. Qt Test runs the slots in declaration order. The
 * lookup by name has to come first, because the later qMetaTypeId and QVariant::fromValue calls
 * register the type themselves and would hide a missing registration at load.
 */
#include "itemviews/ItemDataRole.h"

#include <QtTest/QtTest>

using namespace TalvoGUIToolkit;

class tst_ItemDataRole : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // First: nothing of this program has used the type yet.
    void shouldBeRegisteredAtLibraryLoad();
    void shouldStartAboveQtUserRoles();
    void shouldCarryQualifiedTypeName();
    void shouldPairEachPixmapRoleWithItsToolTipRole_data();
    void shouldPairEachPixmapRoleWithItsToolTipRole();
};

void tst_ItemDataRole::shouldBeRegisteredAtLibraryLoad()
{
    // Queued connections of the views' signals look the role up by this name.
    QVERIFY(QMetaType::type("TalvoGUIToolkit::CItemDataRole") != QMetaType::UnknownType);
}

void tst_ItemDataRole::shouldStartAboveQtUserRoles()
{
    // Qt::UserRole is 256, so NoneRole is 356 and HeaderKeywordsRole lies 51 above it; a change
    // that shifts either number fails here.
    QCOMPARE(int(NoneRole), Qt::UserRole + 100);
    QCOMPARE(int(CItemDataRole::HeaderKeywordsRole), 407);
}

void tst_ItemDataRole::shouldCarryQualifiedTypeName()
{
    // The views call the delegates' hit tests by name with this return type.
    QCOMPARE(QByteArray(QMetaType::typeName(qMetaTypeId<CItemDataRole>())),
             QByteArrayLiteral("TalvoGUIToolkit::CItemDataRole"));
    const QVariant role = QVariant::fromValue(CItemDataRole::ButtonTextRole);
    QCOMPARE(role.value<CItemDataRole>(), CItemDataRole::ButtonTextRole);
}

void tst_ItemDataRole::shouldPairEachPixmapRoleWithItsToolTipRole_data()
{
    QTest::addColumn<int>("pixmap");
    QTest::addColumn<int>("toolTip");
    QTest::newRow("right 1") << int(RightPixmap1Role) << int(RightPixmap1ToolTipRole);
    QTest::newRow("right 2") << int(RightPixmap2Role) << int(RightPixmap2ToolTipRole);
    QTest::newRow("right 3") << int(RightPixmap3Role) << int(RightPixmap3ToolTipRole);
    QTest::newRow("more right 1") << int(MoreRightPixmap1Role) << int(MoreRightPixmap1ToolTipRole);
    QTest::newRow("more right 2") << int(MoreRightPixmap2Role) << int(MoreRightPixmap2ToolTipRole);
    QTest::newRow("more right 3") << int(MoreRightPixmap3Role) << int(MoreRightPixmap3ToolTipRole);
}

void tst_ItemDataRole::shouldPairEachPixmapRoleWithItsToolTipRole()
{
    QFETCH(int, pixmap);
    QFETCH(int, toolTip);
    // The fuzz in tst_ItemViewsLifetime.cpp writes tool tips at role + 27, so it relies on this
    // distance too.
    QCOMPARE(toolTip, pixmap + 27);
}

QTEST_GUILESS_MAIN(tst_ItemDataRole)
#include "tst_ItemDataRole.moc"
