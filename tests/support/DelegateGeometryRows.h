/*
 * Feeds data-driven Qt tests with expected rectangles and hit results for item delegates, as two
 * hand-computed tables. Both fillers take the same path: declare the QTest columns, build a local
 * vector of plain structs, then copy into QTest the rows whose family mask meets the caller's
 * family. Nothing here runs a delegate; the test function has to fetch the columns by the same
 * names and types, lay out the cell and compare. Pixmaps are made while the rows are built, so a
 * QGuiApplication must exist before the parts table is filled. The numbers hang on the shared cell
 * and pixmap sizes, so a changed size means recomputing the rows.
 */
#ifndef TALVO_TESTS_DELEGATEGEOMETRYROWS_H
#define TALVO_TESTS_DELEGATEGEOMETRYROWS_H

// The geometry tables of the table delegates of both families: the places of a cell's pixmaps and
// button and what a point hits there, and the place of its tag. Each row names the families it
// holds for; a test program adds the rows of its own family, so that what the families share is
// written once and what differs stands side by side.

#include "itemviews/ItemDataRole.h"

#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QRect>
#include <QtCore/QVariant>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtGui/QPixmap>
#include <QtTest/QTest>

using RoleData = QMap<int, QVariant>;
using RoleRects = QMap<int, QRect>;
using Hits = QVector<QPair<QPoint, int>>;
using Roles = QVector<int>;
// QTest::addColumn and QFETCH take only types known to QMetaType. The macro must stand at global
// scope, and the aliases spare it the commas of the template arguments, which the preprocessor
// would read as separate macro arguments.
Q_DECLARE_METATYPE(RoleData)
Q_DECLARE_METATYPE(RoleRects)
Q_DECLARE_METATYPE(Hits)
Q_DECLARE_METATYPE(Roles)

namespace DelegateGeometryRows {

using namespace TalvoGUIToolkit;

// Bit flags, so that a row for both families is simply the two bits together (1 | 2 = 3) and one
// AND picks the rows for a caller. A further family would need the next free bit, 4.
enum Family { Normal = 1, Adaptable = 2, Both = Normal | Adaptable };

// Tied to the cell height by the centring (24 - 16) / 2 = 4, which the helper for the expected
// rectangles has as a literal. Changing either constant alone makes the expected places wrong.
constexpr int kPixmapSide = 16;
// Cells of the geometry table are this high: a 16 px pixmap sits 4 px below the top.
constexpr int kCellHeight = 24;

// Makes a square pixmap of one colour. The side can be given because one row needs a pixmap of
// another size: 20 px in a cell 24 high at y 10 is expected at 10 + (24 - 20) / 2 = 12.
inline QPixmap Filled(const QColor& colour, int side = kPixmapSide)
{
    // QPixmap needs a running QGuiApplication, so this cannot be used to set up a static object
    // before main.
    QPixmap pixmap(side, side);
    // A new QPixmap has undefined contents until it is filled.
    pixmap.fill(colour);
    return pixmap;
}

// The standard pixmap of the parts table. The colour plays no part in the expected values, which
// are places and roles only.
inline QPixmap Pix()
{
    return Filled(Qt::red);
}

// One row of the parts table, filled by position from a braced list. Moving or inserting a field
// shifts the values in every row, so the rows have to change with it.
struct PartsRow
{
    // Shown by QTest in its output and usable to pick a single row on the command line, so it
    // should stay unique within the table. The rows give string literals, so the pointer stays
    // valid.
    const char* name;
    // A mask of Family bits. Where the families place or hit things differently, there are two
    // rows with similar data and one bit each.
    int families;
    // "table", "more" or "tree": the family's table delegate or one of its two subclasses.
    QString delegate;
    // Rectangles and hit points share this cell's coordinates, origin included: with the cell at x
    // 30, a pixmap 11 px in is expected at x 41.
    QRect cell;
    // The cell's values by role; a role left out has no value. Some rows put text under a pixmap
    // role on purpose, to pin down what a value that is not a pixmap does to its neighbours.
    RoleData data;
    // The margin set, or -1 for the delegate's own.
    int margin;
    // Swaps the side the layout starts from but not the order of the pixmaps: with margin 4 the
    // first two go from 4 and 23 to 159 and 178. For the Normal family a right alignment is
    // swapped as well, which brings them back to 4 and 23.
    bool readRightToLeft;
    // Set only in "tree" rows, where the pixmaps otherwise sit at the right. It takes them from
    // 159 and 178 to 4 and 23 for Normal, and to 11 and 30 for Adaptable.
    bool optionRightToLeft;
    // Every pixmap role and the button not listed here have no place.
    RoleRects rects;
    // Points with the role expected under them, NoneRole where nothing is hit. Both edges of a
    // rectangle count as inside: a 16 px pixmap at 11 is hit at 11 and at 26, but not at 27.
    Hits hits;
    // Roles given to AddHidePixmapRole.
    Roles hidden;
};

// Columns delegate, cell, data, margin, readRightToLeft, optionRightToLeft, rects, hits, hidden.
inline void AddPartsRows(Family family)
{
    // The columns must be declared before the first row is added, and in the order in which the
    // rows are streamed at the end of this function, because QTest matches values to columns by
    // position and checks their types.
    QTest::addColumn<QString>("delegate");
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<RoleData>("data");
    // The rows with -1 are all Adaptable and expect a margin of 16. Rows for Normal or for both
    // families set 4 or 10 themselves, so they do not depend on a default.
    QTest::addColumn<int>("margin");
    QTest::addColumn<bool>("readRightToLeft");
    QTest::addColumn<bool>("optionRightToLeft");
    // The test has to look at the roles missing from this map too, since a missing role is itself
    // an expectation: that pixmap or button has no place.
    QTest::addColumn<RoleRects>("rects");
    // Kept apart from the rectangles because the two can disagree. For Normal, a first pixmap
    // placed at 4 beside a first more pixmap is not hit at x 8 but at x 170, while Adaptable hits
    // it where it is placed. Where the third and the first more pixmap share a place, the third is
    // expected.
    QTest::addColumn<Hits>("hits");
    // What hiding does depends on the side. From the left, the third pixmap closes up to 42, the
    // place of the hidden second; from the right, the hidden second keeps its place at 166 and is
    // still hit. In "more" rows a hidden first more pixmap still takes room on the right: 199 - 3
    // * 20 = 139.
    QTest::addColumn<Roles>("hidden");

    // QRect::right() is x + width - 1, so the right edge of this cell is 199, not 200. The
    // expected places counted from the right start from 199.
    const QRect cell(0, 0, 200, kCellHeight);
    // One value for all the rows; copies of a QPixmap share their pixels, so repeating it costs
    // little.
    const QVariant pix = Pix();
    // From the right, the room is one pixmap plus one margin for each pixmap: with margin 4, two
    // start at 199 - 2 * 20 = 159, and with margin 16 at 199 - 2 * 32 = 135. In a cell 30 wide
    // that would give 29 - 40 = -11, so the start is held at the margin, 4.
    const QVariant right = uint(Qt::AlignRight);
    // Expected place of a standard pixmap in a cell with its top at 0. The next x is the right
    // edge of the one before plus the margin, and that edge is x + 15: from 4 with margin 4 comes
    // 19 + 4 = 23, and from 11 with margin 16 comes 26 + 16 = 42.
    const auto at = [](int x) { return QRect(x, 4, kPixmapSide, kPixmapSide); };
    // The button is expected at 110 x 30 and centred by default, even when the cell is lower: in
    // 200 x 24 it starts at (200 - 110) / 2 = 45 and (24 - 30) / 2 = -3. Aligned left or right it
    // keeps 15 px from the edge, as in 300 - 110 - 15 = 175; top and bottom have no such gap.
    const QVariant go = QStringLiteral("Go");

    // A first pixmap starts at the margin for Normal and 11 px in for Adaptable; without a visible
    // first, the next starts one margin in for both. A value that is not a pixmap gets an empty
    // rectangle at mid-height, 12. Its right edge is x - 1, so from the left the second lands at 3
    // + 4 = 7, or at 10 + 16 = 26 for Adaptable. From the right it takes no room, and the one real
    // pixmap stands at 199 - 20 = 179.
    const QVector<PartsRow> rows{
        {"table: two on the left, margin 4", Normal, "table", cell, RoleData{{RightPixmap1Role, pix}, {RightPixmap2Role, pix}},
         4, false, false, RoleRects{{RightPixmap1Role, at(4)}, {RightPixmap2Role, at(23)}},
         Hits{{{10, 10}, RightPixmap1Role}, {{25, 10}, RightPixmap2Role}, {{21, 10}, NoneRole}, {{100, 10}, NoneRole}}, {}},
        {"table: two on the left, the first 11 px in, margin 16 by default", Adaptable, "table", cell,
         RoleData{{RightPixmap1Role, pix}, {RightPixmap2Role, pix}}, -1, false, false,
         RoleRects{{RightPixmap1Role, at(11)}, {RightPixmap2Role, at(42)}},
         Hits{{{11, 10}, RightPixmap1Role}, {{26, 10}, RightPixmap1Role}, {{27, 10}, NoneRole}, {{8, 10}, NoneRole},
              {{42, 10}, RightPixmap2Role}},
         {}},
        {"table: margin 10", Normal, "table", cell, RoleData{{RightPixmap1Role, pix}, {RightPixmap2Role, pix}}, 10, false,
         false, RoleRects{{RightPixmap1Role, at(10)}, {RightPixmap2Role, at(35)}}, Hits{{{36, 10}, RightPixmap2Role}}, {}},
        {"table: a 20 px first pixmap 11 px into a moved cell", Adaptable, "table", QRect(30, 10, 200, kCellHeight),
         RoleData{{RightPixmap1Role, Filled(Qt::red, 20)}}, -1, false, false, RoleRects{{RightPixmap1Role, QRect(41, 12, 20, 20)}},
         Hits{{{41, 12}, RightPixmap1Role}, {{40, 12}, NoneRole}}, {}},
        {"table: third and first more at one place, third more at the right end", Normal, "table", cell,
         RoleData{{RightPixmap1Role, pix}, {RightPixmap2Role, pix}, {RightPixmap3Role, pix}, {MoreRightPixmap1Role, pix},
                  {MoreRightPixmap3Role, pix}},
         4, false, false,
         RoleRects{{RightPixmap1Role, at(4)}, {RightPixmap2Role, at(23)}, {RightPixmap3Role, at(42)},
                   {MoreRightPixmap1Role, at(42)}, {MoreRightPixmap3Role, at(179)}},
         Hits{{{45, 10}, RightPixmap3Role}, {{190, 10}, MoreRightPixmap3Role}, {{45, 2}, NoneRole}}, {}},
        {"table: third and first more at one place, no third more", Adaptable, "table", cell,
         RoleData{{RightPixmap1Role, pix}, {RightPixmap2Role, pix}, {RightPixmap3Role, pix}, {MoreRightPixmap1Role, pix},
                  {MoreRightPixmap3Role, pix}},
         4, false, false,
         RoleRects{{RightPixmap1Role, at(11)}, {RightPixmap2Role, at(30)}, {RightPixmap3Role, at(49)},
                   {MoreRightPixmap1Role, at(49)}},
         Hits{{{49, 10}, RightPixmap3Role}, {{190, 10}, NoneRole}, {{12, 10}, RightPixmap1Role}}, {}},
        {"table: only the second, one margin in", Both, "table", cell, RoleData{{RightPixmap2Role, pix}}, 4, false, false,
         RoleRects{{RightPixmap2Role, at(4)}}, Hits{{{5, 10}, RightPixmap2Role}}, {}},
        {"table: a non-pixmap first takes a margin on the left", Normal, "table", cell,
         RoleData{{RightPixmap1Role, QStringLiteral("x")}, {RightPixmap2Role, pix}}, 4, false, false,
         RoleRects{{RightPixmap1Role, QRect(4, 12, 0, 0)}, {RightPixmap2Role, at(7)}},
         Hits{{{4, 12}, NoneRole}, {{8, 10}, RightPixmap2Role}}, {}},
        {"table: a non-pixmap first takes its offset on the left", Adaptable, "table", cell,
         RoleData{{RightPixmap1Role, QStringLiteral("x")}, {RightPixmap2Role, pix}}, -1, false, false,
         RoleRects{{RightPixmap1Role, QRect(11, 12, 0, 0)}, {RightPixmap2Role, at(26)}},
         Hits{{{11, 12}, NoneRole}, {{26, 10}, RightPixmap2Role}}, {}},
        {"table: a hidden second lets the third close up", Adaptable, "table", cell,
         RoleData{{RightPixmap1Role, pix}, {RightPixmap2Role, pix}, {RightPixmap3Role, pix}}, -1, false, false,
         RoleRects{{RightPixmap1Role, at(11)}, {RightPixmap3Role, at(42)}},
         Hits{{{42, 10}, RightPixmap3Role}, {{12, 10}, RightPixmap1Role}}, Roles{RightPixmap2Role}},
        {"table: a hidden second is not hit", Adaptable, "table", cell,
         RoleData{{RightPixmap1Role, pix}, {RightPixmap2Role, pix}}, -1, false, false, RoleRects{{RightPixmap1Role, at(11)}},
         Hits{{{45, 10}, NoneRole}, {{12, 10}, RightPixmap1Role}}, Roles{RightPixmap2Role}},
        {"table: a hidden first lets the second start one margin in", Adaptable, "table", cell,
         RoleData{{RightPixmap1Role, pix}, {RightPixmap2Role, pix}}, -1, false, false, RoleRects{{RightPixmap2Role, at(16)}},
         Hits{{{12, 10}, NoneRole}, {{16, 10}, RightPixmap2Role}}, Roles{RightPixmap1Role}},
        {"table: a hidden second keeps its place on the right", Adaptable, "table", cell,
         RoleData{{RightPixmap1Role, pix}, {RightPixmap2Role, pix}, {PixmapAlignmentRole, right}}, -1, false, false,
         RoleRects{{RightPixmap1Role, at(135)}, {RightPixmap2Role, at(166)}},
         Hits{{{170, 10}, RightPixmap2Role}, {{140, 10}, RightPixmap1Role}}, Roles{RightPixmap2Role}},
        {"table: laid out from the right", Both, "table", cell,
         RoleData{{RightPixmap1Role, pix}, {RightPixmap2Role, pix}, {PixmapAlignmentRole, right}}, 4, false, false,
         RoleRects{{RightPixmap1Role, at(159)}, {RightPixmap2Role, at(178)}},
         Hits{{{160, 10}, RightPixmap1Role}, {{190, 10}, RightPixmap2Role}, {{8, 10}, NoneRole}}, {}},
        {"table: a non-pixmap takes no room on the right", Both, "table", cell,
         RoleData{{RightPixmap1Role, QStringLiteral("x")}, {RightPixmap2Role, pix}, {PixmapAlignmentRole, right}}, 4, false,
         false, RoleRects{{RightPixmap2Role, at(179)}}, Hits{{{180, 10}, RightPixmap2Role}}, {}},
        {"table: from the right, held inside a narrow cell", Both, "table", QRect(0, 0, 30, kCellHeight),
         RoleData{{RightPixmap1Role, pix}, {RightPixmap2Role, pix}, {PixmapAlignmentRole, right}}, 4, false, false,
         RoleRects{{RightPixmap1Role, at(4)}, {RightPixmap2Role, at(23)}}, Hits{}, {}},
        {"table: reading right to left lays out from the right", Both, "table", cell,
         RoleData{{RightPixmap1Role, pix}, {RightPixmap2Role, pix}}, 4, true, false,
         RoleRects{{RightPixmap1Role, at(159)}, {RightPixmap2Role, at(178)}}, Hits{{{160, 10}, RightPixmap1Role}}, {}},
        {"table: reading right to left mirrors a right alignment", Normal, "table", cell,
         RoleData{{RightPixmap1Role, pix}, {RightPixmap2Role, pix}, {PixmapAlignmentRole, right}}, 4, true, false,
         RoleRects{{RightPixmap1Role, at(4)}, {RightPixmap2Role, at(23)}}, Hits{{{10, 10}, RightPixmap1Role}}, {}},
        {"table: neither side places nothing", Both, "table", cell,
         RoleData{{RightPixmap1Role, pix}, {ButtonTextRole, go}, {PixmapAlignmentRole, uint(Qt::AlignHCenter)}}, 4, false,
         false, RoleRects{{ButtonTextRole, QRect(45, -3, 110, 30)}},
         Hits{{{10, 10}, NoneRole}, {{50, 10}, ButtonTextRole}}, {}},
        {"table: button in the middle of 300 x 40", Both, "table", QRect(0, 0, 300, 40), RoleData{{ButtonTextRole, go}}, 4,
         false, false, RoleRects{{ButtonTextRole, QRect(95, 5, 110, 30)}},
         Hits{{{100, 10}, ButtonTextRole}, {{50, 10}, NoneRole}, {{204, 34}, ButtonTextRole}}, {}},
        {"table: button right and bottom", Both, "table", QRect(0, 0, 300, 40),
         RoleData{{ButtonTextRole, go}, {Qt::TextAlignmentRole, int(Qt::AlignRight | Qt::AlignBottom)}}, 4, false, false,
         RoleRects{{ButtonTextRole, QRect(175, 10, 110, 30)}},
         Hits{{{284, 39}, ButtonTextRole}, {{285, 39}, NoneRole}}, {}},
        {"table: button left and top of a moved cell", Both, "table", QRect(20, 30, 300, 40),
         RoleData{{ButtonTextRole, go}, {Qt::TextAlignmentRole, int(Qt::AlignLeft | Qt::AlignTop)}}, 4, false, false,
         RoleRects{{ButtonTextRole, QRect(35, 30, 110, 30)}}, Hits{{{35, 30}, ButtonTextRole}, {{34, 30}, NoneRole}}, {}},
        {"table: first more moves the first pixmap's hit into its square", Normal, "table", cell,
         RoleData{{RightPixmap1Role, pix}, {MoreRightPixmap1Role, pix}}, 4, false, false,
         RoleRects{{RightPixmap1Role, at(4)}, {MoreRightPixmap1Role, at(23)}},
         Hits{{{170, 10}, RightPixmap1Role}, {{8, 10}, NoneRole}, {{25, 10}, MoreRightPixmap1Role}}, {}},
        {"table: the first pixmap is hit at its place beside the first more", Adaptable, "table", cell,
         RoleData{{RightPixmap1Role, pix}, {MoreRightPixmap1Role, pix}}, 4, false, false,
         RoleRects{{RightPixmap1Role, at(11)}, {MoreRightPixmap1Role, at(30)}},
         Hits{{{170, 10}, NoneRole}, {{12, 10}, RightPixmap1Role}, {{31, 10}, MoreRightPixmap1Role}}, {}},

        {"more: more pixmaps after the third", Normal, "more", cell,
         RoleData{{RightPixmap1Role, pix}, {RightPixmap2Role, pix}, {RightPixmap3Role, pix}, {MoreRightPixmap1Role, pix},
                  {MoreRightPixmap2Role, pix}},
         4, false, false,
         RoleRects{{RightPixmap1Role, at(4)}, {RightPixmap2Role, at(23)}, {RightPixmap3Role, at(42)},
                   {MoreRightPixmap1Role, at(61)}, {MoreRightPixmap2Role, at(80)}},
         Hits{{{62, 10}, MoreRightPixmap1Role}, {{81, 10}, MoreRightPixmap2Role}, {{77, 10}, NoneRole},
              {{170, 10}, RightPixmap1Role}, {{8, 10}, NoneRole}},
         {}},
        {"more: more pixmaps after the third, the first at its place", Adaptable, "more", cell,
         RoleData{{RightPixmap1Role, pix}, {RightPixmap2Role, pix}, {RightPixmap3Role, pix}, {MoreRightPixmap1Role, pix},
                  {MoreRightPixmap2Role, pix}},
         4, false, false,
         RoleRects{{RightPixmap1Role, at(11)}, {RightPixmap2Role, at(30)}, {RightPixmap3Role, at(49)},
                   {MoreRightPixmap1Role, at(68)}, {MoreRightPixmap2Role, at(87)}},
         Hits{{{68, 10}, MoreRightPixmap1Role}, {{87, 10}, MoreRightPixmap2Role}, {{85, 10}, NoneRole},
              {{170, 10}, NoneRole}, {{12, 10}, RightPixmap1Role}},
         {}},
        {"more: a hidden first more lets the second follow the base pixmaps", Adaptable, "more", cell,
         RoleData{{RightPixmap1Role, pix}, {MoreRightPixmap1Role, pix}, {MoreRightPixmap2Role, pix}}, 4, false, false,
         RoleRects{{RightPixmap1Role, at(11)}, {MoreRightPixmap2Role, at(30)}}, Hits{{{30, 10}, MoreRightPixmap2Role}},
         Roles{MoreRightPixmap1Role}},
        {"more: only a second more", Both, "more", cell, RoleData{{MoreRightPixmap2Role, pix}}, 4, false, false,
         RoleRects{{MoreRightPixmap2Role, at(4)}}, Hits{{{4, 4}, MoreRightPixmap2Role}}, {}},
        {"more: the right side makes room for the more pixmaps", Normal, "more", cell,
         RoleData{{RightPixmap1Role, pix}, {RightPixmap2Role, pix}, {MoreRightPixmap1Role, pix}, {MoreRightPixmap2Role, pix},
                  {PixmapAlignmentRole, right}},
         4, false, false,
         RoleRects{{RightPixmap1Role, at(119)}, {RightPixmap2Role, at(138)}, {MoreRightPixmap1Role, at(157)},
                   {MoreRightPixmap2Role, at(176)}},
         Hits{{{120, 10}, NoneRole}, {{170, 10}, RightPixmap1Role}, {{140, 10}, RightPixmap2Role},
              {{158, 10}, MoreRightPixmap1Role}, {{190, 10}, MoreRightPixmap2Role}},
         {}},
        {"more: the right side makes room for the more pixmaps, each hit at its place", Adaptable, "more", cell,
         RoleData{{RightPixmap1Role, pix}, {RightPixmap2Role, pix}, {MoreRightPixmap1Role, pix}, {MoreRightPixmap2Role, pix},
                  {PixmapAlignmentRole, right}},
         4, false, false,
         RoleRects{{RightPixmap1Role, at(119)}, {RightPixmap2Role, at(138)}, {MoreRightPixmap1Role, at(157)},
                   {MoreRightPixmap2Role, at(176)}},
         Hits{{{120, 10}, RightPixmap1Role}, {{170, 10}, MoreRightPixmap1Role}, {{140, 10}, RightPixmap2Role},
              {{190, 10}, MoreRightPixmap2Role}},
         {}},
        {"more: a hidden first more still narrows the right side", Adaptable, "more", cell,
         RoleData{{RightPixmap1Role, pix}, {MoreRightPixmap1Role, pix}, {MoreRightPixmap2Role, pix},
                  {PixmapAlignmentRole, right}},
         4, false, false, RoleRects{{RightPixmap1Role, at(139)}, {MoreRightPixmap2Role, at(158)}},
         Hits{{{140, 10}, RightPixmap1Role}, {{160, 10}, MoreRightPixmap2Role}, {{180, 10}, NoneRole}},
         Roles{MoreRightPixmap1Role}},
        {"more: third more at the right of a left layout", Normal, "more", cell, RoleData{{MoreRightPixmap3Role, pix}}, 4,
         false, false, RoleRects{{MoreRightPixmap3Role, at(178)}}, Hits{{{178, 10}, MoreRightPixmap3Role}}, {}},
        {"more: third more at the left of a right layout", Normal, "more", cell,
         RoleData{{MoreRightPixmap3Role, pix}, {PixmapAlignmentRole, right}}, 4, false, false,
         RoleRects{{MoreRightPixmap3Role, at(5)}}, Hits{{{5, 10}, MoreRightPixmap3Role}}, {}},
        {"more: the third more has no place", Adaptable, "more", cell, RoleData{{MoreRightPixmap3Role, pix}}, 4, false,
         false, RoleRects{}, Hits{{{178, 10}, NoneRole}, {{5, 10}, NoneRole}}, {}},
        {"more: first pixmap hit in its square at 165 of 200", Normal, "more", cell,
         RoleData{{RightPixmap1Role, pix}, {MoreRightPixmap1Role, pix}}, 4, false, false,
         RoleRects{{RightPixmap1Role, at(4)}, {MoreRightPixmap1Role, at(23)}},
         Hits{{{165, 4}, RightPixmap1Role}, {{188, 27}, RightPixmap1Role}, {{189, 10}, NoneRole}, {{164, 10}, NoneRole},
              {{8, 10}, NoneRole}, {{25, 10}, MoreRightPixmap1Role}},
         {}},
        {"more: first pixmap hit in its square at 159 of 170", Normal, "more", QRect(0, 0, 170, kCellHeight),
         RoleData{{RightPixmap1Role, pix}, {MoreRightPixmap1Role, pix}}, 4, false, false,
         RoleRects{{RightPixmap1Role, at(4)}, {MoreRightPixmap1Role, at(23)}},
         Hits{{{159, 10}, RightPixmap1Role}, {{158, 10}, NoneRole}, {{8, 10}, NoneRole}}, {}},
        {"more: first pixmap hit at its place in 150", Normal, "more", QRect(0, 0, 150, kCellHeight),
         RoleData{{RightPixmap1Role, pix}, {MoreRightPixmap1Role, pix}}, 4, false, false,
         RoleRects{{RightPixmap1Role, at(4)}, {MoreRightPixmap1Role, at(23)}},
         Hits{{{8, 10}, RightPixmap1Role}, {{140, 10}, NoneRole}}, {}},
        {"more: button after the more pixmaps", Both, "more", QRect(0, 0, 300, 40), RoleData{{ButtonTextRole, go}}, 4, false,
         false, RoleRects{{ButtonTextRole, QRect(95, 5, 110, 30)}}, Hits{{{100, 10}, ButtonTextRole}}, {}},

        {"tree: at the right whatever the role", Both, "tree", cell,
         RoleData{{RightPixmap1Role, pix}, {RightPixmap2Role, pix}, {PixmapAlignmentRole, uint(Qt::AlignLeft)}}, 4, false,
         false, RoleRects{{RightPixmap1Role, at(159)}, {RightPixmap2Role, at(178)}},
         Hits{{{160, 10}, RightPixmap1Role}, {{8, 10}, NoneRole}}, {}},
        {"tree: at the left of a right-to-left option", Normal, "tree", cell,
         RoleData{{RightPixmap1Role, pix}, {RightPixmap2Role, pix}}, 4, false, true,
         RoleRects{{RightPixmap1Role, at(4)}, {RightPixmap2Role, at(23)}}, Hits{{{8, 10}, RightPixmap1Role}}, {}},
        {"tree: at the left of a right-to-left option, the first 11 px in", Adaptable, "tree", cell,
         RoleData{{RightPixmap1Role, pix}, {RightPixmap2Role, pix}}, 4, false, true,
         RoleRects{{RightPixmap1Role, at(11)}, {RightPixmap2Role, at(30)}}, Hits{{{12, 10}, RightPixmap1Role}}, {}},
    };
    for (const PartsRow& row : rows) {
        // A row is kept when it shares a bit with the caller's family. Pass a single family: Both
        // would let in the Normal and the Adaptable rows together, and these expect different
        // results from like data.
        if (row.families & family) {
            // The stream order has to follow the column order above. QTest copies the values, so
            // the local vector may go away when the function returns.
            QTest::newRow(row.name) << row.delegate << row.cell << row.data << row.margin << row.readRightToLeft
                                    << row.optionRightToLeft << row.rects << row.hits << row.hidden;
        }
    }
}

// One row of the tag table, filled by position like the parts rows. The cell is not a field, since
// all the rows assume the same one; the test has to use exactly that cell.
struct TagRow
{
    const char* name;
    // Without an offset, Normal centres a tag at its own width, while Adaptable does so only when
    // TagKeepWidthRole is true. Most cases therefore come as a row for each family.
    int families;
    // Sizes and offsets are in pixels. A false TagKeepWidthRole is expected to act like a missing
    // one, so the value counts and not the presence of the role.
    RoleData data;
    // Given in the same coordinates as the cell, so the cell's origin is already added: a left
    // offset of 5 gives x 10 + 5 = 15.
    QRect tag;
};

// Columns data and tag (the painted rectangle, empty for none) for a cell at (10, 5), 100 x 30.
inline void AddTagRows(Family family)
{
    // Fewer columns than in the parts table, so the two fillers belong in the data functions of
    // two separate tests.
    QTest::addColumn<RoleData>("data");
    QTest::addColumn<QRect>("tag");

    // Centring uses whole-number division: width 41 gives 10 + (100 - 41) / 2 = 39, and height 11
    // gives 5 + (30 - 11) / 2 = 14. Adaptable without a kept width takes the offset off both
    // sides, 100 - 2 * 10 = 80, so an offset of 60 leaves nothing. A kept width is cut at the
    // cell's right edge: offset 70 leaves 30 of 40. A tag wider than the cell is also cut only
    // there, so offset 5 gives 95 and not 90. Heights above 30 are cut to 30.
    const QVector<TagRow> rows{
        {"centred", Normal, RoleData{{TagWidthRole, 40}, {TagHeightRole, 10}}, QRect(40, 15, 40, 10)},
        {"without offset, the whole cell from its left edge", Adaptable, RoleData{{TagWidthRole, 40}, {TagHeightRole, 10}},
         QRect(10, 15, 100, 10)},
        {"kept, centred", Adaptable, RoleData{{TagWidthRole, 40}, {TagHeightRole, 10}, {TagKeepWidthRole, true}},
         QRect(40, 15, 40, 10)},
        {"odd room rounds down", Normal, RoleData{{TagWidthRole, 41}, {TagHeightRole, 11}}, QRect(39, 14, 41, 11)},
        {"kept, odd room rounds down", Adaptable,
         RoleData{{TagWidthRole, 41}, {TagHeightRole, 11}, {TagKeepWidthRole, true}}, QRect(39, 14, 41, 11)},
        {"at its left offset", Normal, RoleData{{TagWidthRole, 40}, {TagHeightRole, 10}, {TagLeftRole, 5}},
         QRect(15, 15, 40, 10)},
        {"offset 10, the cell less 10 on each side", Adaptable,
         RoleData{{TagWidthRole, 40}, {TagHeightRole, 10}, {TagLeftRole, 10}}, QRect(20, 15, 80, 10)},
        {"a false keep insets too", Adaptable,
         RoleData{{TagWidthRole, 40}, {TagHeightRole, 10}, {TagLeftRole, 10}, {TagKeepWidthRole, false}},
         QRect(20, 15, 80, 10)},
        {"kept at its left offset", Adaptable,
         RoleData{{TagWidthRole, 40}, {TagHeightRole, 10}, {TagLeftRole, 5}, {TagKeepWidthRole, true}},
         QRect(15, 15, 40, 10)},
        {"kept, cut at the right edge", Adaptable,
         RoleData{{TagWidthRole, 40}, {TagHeightRole, 10}, {TagLeftRole, 70}, {TagKeepWidthRole, true}},
         QRect(80, 15, 30, 10)},
        {"offset past the middle paints nothing", Adaptable,
         RoleData{{TagWidthRole, 40}, {TagHeightRole, 10}, {TagLeftRole, 60}}, QRect()},
        {"kept, offset past the right edge paints nothing", Adaptable,
         RoleData{{TagWidthRole, 40}, {TagHeightRole, 10}, {TagLeftRole, 120}, {TagKeepWidthRole, true}}, QRect()},
        {"wider than the cell", Both, RoleData{{TagWidthRole, 150}, {TagHeightRole, 10}}, QRect(10, 15, 100, 10)},
        {"wider than the cell, with offset", Both, RoleData{{TagWidthRole, 150}, {TagHeightRole, 10}, {TagLeftRole, 5}},
         QRect(15, 15, 95, 10)},
        {"higher than the cell", Normal, RoleData{{TagWidthRole, 40}, {TagHeightRole, 40}}, QRect(40, 5, 40, 30)},
        {"kept, higher than the cell", Adaptable,
         RoleData{{TagWidthRole, 40}, {TagHeightRole, 40}, {TagKeepWidthRole, true}}, QRect(40, 5, 40, 30)},
        {"one pixel lower than the cell", Normal, RoleData{{TagWidthRole, 40}, {TagHeightRole, 29}}, QRect(40, 5, 40, 29)},
        {"no size paints nothing", Both, RoleData{{TagWidthRole, QStringLiteral("wide")}}, QRect()},
    };
    for (const TagRow& row : rows) {
        // The same mask test as for the parts rows, with the same need for a single family:
        // "centred" and its Adaptable counterpart have equal data but expect different rectangles.
        if (row.families & family)
            QTest::newRow(row.name) << row.data << row.tag;
    }
}

} // namespace DelegateGeometryRows

#endif // TALVO_TESTS_DELEGATEGEOMETRYROWS_H
