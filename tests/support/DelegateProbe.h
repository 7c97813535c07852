#ifndef TALVO_TESTS_DELEGATEPROBE_H
#define TALVO_TESTS_DELEGATEPROBE_H

// What the table-delegate tests of both families share: a view of one cell, the delegates' layout
// opened for the test, painting into an image, and the checks of the geometry rows. A family is a
// struct naming its View, its delegates Table, More and Tree, and Hide(delegate, roles), which
// gives the roles to AddHidePixmapRole.

#include "DelegateGeometryRows.h"

#include "Widgets/ArbaricSetting.h"

#include <QtGui/QHelpEvent>
#include <QtGui/QHoverEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QStyleOptionViewItem>
#include <QtWidgets/QToolTip>

#include <functional>
#include <memory>

namespace DelegateGeometryRows {

// The delegate's layout, opened for the test.
template <class Delegate>
class Probe : public Delegate
{
public:
    using Delegate::Delegate;
    using Delegate::CheckMousePos;
    using Delegate::GetItemPixmapRect;
    using Delegate::ItemPixmapAlignment;
};

// A family's three delegates behind one interface of the test.
template <class Table>
struct AnyProbe
{
    std::function<QRect(CItemDataRole, const QStyleOptionViewItem&, const QModelIndex&)> pixmapRect;
    std::function<CItemDataRole(const QPoint&, const QStyleOptionViewItem&, const QModelIndex&)> hit;
    Table* delegate = nullptr;
};

template <class Table, class Delegate, class View>
AnyProbe<Table> MakeProbeOf(View* view)
{
    auto* probe = new Probe<Delegate>(view);
    AnyProbe<Table> any;
    any.delegate = probe;
    any.pixmapRect = [probe](CItemDataRole role, const QStyleOptionViewItem& option, const QModelIndex& index) {
        return probe->GetItemPixmapRect(role, option, index, probe->ItemPixmapAlignment(option, index));
    };
    any.hit = [probe](const QPoint& pos, const QStyleOptionViewItem& option, const QModelIndex& index) {
        return probe->CheckMousePos(pos, option, index);
    };
    return any;
}

// The family's delegate of the kind ("table", "more" or "tree"), a child of the view.
template <class Family>
AnyProbe<typename Family::Table> MakeProbe(const QString& kind, typename Family::View* view)
{
    using Table = typename Family::Table;
    if (kind == QLatin1String("more"))
        return MakeProbeOf<Table, typename Family::More>(view);
    if (kind == QLatin1String("tree"))
        return MakeProbeOf<Table, typename Family::Tree>(view);
    return MakeProbeOf<Table, Table>(view);
}

inline void Fill(QStandardItem* item, const RoleData& data)
{
    for (auto it = data.cbegin(); it != data.cend(); ++it)
        item->setData(it.value(), it.key());
}

inline QString Tip()
{
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

// The cell painted by the delegate on a white image of the size.
inline QImage Painted(const QAbstractItemDelegate& delegate, const QStyleOptionViewItem& option,
                      const QModelIndex& index, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    return image;
}

// The bounding rectangle of the pixels of the colour; empty when there are none.
inline QRect PixelsOf(const QImage& image, const QColor& colour)
{
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

// A view of one cell, 200 px wide unless the test says otherwise.
template <class View>
struct ShownView
{
    explicit ShownView(int columnWidth = 200)
        : view(new View)
    {
        model.appendRow(new QStandardItem(QStringLiteral("cell")));
        view->setModel(&model);
        view->setRootIsDecorated(false);
        view->header()->setStretchLastSection(false);
        view->resize(columnWidth + 100, 150);
        view->setColumnWidth(0, columnWidth);
    }

    bool Show()
    {
        view->show();
        return QTest::qWaitForWindowExposed(view.get());
    }

    QStandardItem* Item() const { return model.item(0); }
    QModelIndex Index() const { return model.index(0, 0); }
    QStyleOptionViewItem Option() const
    {
        QStyleOptionViewItem option;
        option.initFrom(view.get());
        option.rect = view->visualRect(Index());
        option.widget = view.get();
        return option;
    }

    QStandardItemModel model;
    std::unique_ptr<View> view;
};

// The check of a row of AddPartsRows: with a hand-built option without widget, every part has its
// place and a point hits the part drawn there.
template <class Family>
void CheckPartsRow()
{
    QFETCH(QString, delegate);
    QFETCH(QRect, cell);
    QFETCH(RoleData, data);
    QFETCH(int, margin);
    QFETCH(bool, readRightToLeft);
    QFETCH(bool, optionRightToLeft);
    QFETCH(RoleRects, rects);
    QFETCH(Hits, hits);
    QFETCH(Roles, hidden);
    typename Family::View view;
    const auto probe = MakeProbe<Family>(delegate, &view);
    if (margin >= 0)
        probe.delegate->SetPixmapMargin(margin);
    Family::Hide(probe.delegate, hidden);
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("cell")));
    Fill(model.item(0), data);
    const QModelIndex index = model.index(0, 0);
    QStyleOptionViewItem option;
    option.rect = cell;
    option.direction = optionRightToLeft ? Qt::RightToLeft : Qt::LeftToRight;
    if (readRightToLeft)
        ArbaricSetting::Instance().SetReadDirection(ArbaricSetting::RightToLeft);

    for (const CItemDataRole role : {RightPixmap1Role, RightPixmap2Role, RightPixmap3Role, MoreRightPixmap1Role,
                                     MoreRightPixmap2Role, MoreRightPixmap3Role}) {
        const QRect rect = probe.pixmapRect(role, option, index);
        QVERIFY2(rect == rects.value(role), qPrintable(QStringLiteral("role %1: (%2, %3, %4 x %5)")
                                                           .arg(role)
                                                           .arg(rect.x())
                                                           .arg(rect.y())
                                                           .arg(rect.width())
                                                           .arg(rect.height())));
    }
    QCOMPARE(probe.delegate->GetButtonRect(NoneRole, option, index), rects.value(ButtonTextRole));
    for (const auto& hit : std::as_const(hits))
        QCOMPARE(int(probe.hit(hit.first, option, index)), hit.second);
}

// The check of a row of AddTagRows: exactly the tag's rectangle of a cell at (10, 5), 100 x 30,
// is painted in the tag's colour.
template <class Family>
void CheckTagRow()
{
    QFETCH(RoleData, data);
    QFETCH(QRect, tag);
    ShownView<typename Family::View> shown;
    auto* delegate = new typename Family::Table(shown.view.get());
    Fill(shown.Item(), data);
    shown.Item()->setText(QString());
    shown.Item()->setData(QColor(Qt::green), TagColorRole);
    QStyleOptionViewItem option = shown.Option();
    option.rect = QRect(10, 5, 100, 30);
    // Painted with room beside the cell, where the next column would be
    const QImage image = Painted(*delegate, option, shown.Index(), QSize(130, 45));
    QCOMPARE(PixelsOf(image, Qt::green), tag);
}

// The check of a tool-tip row (columns delegate, data, x and tip): a tool-tip event at x, at any
// height, over a shown cell 200 px wide at the viewport's left edge shows the tip.
template <class Family>
void CheckToolTipRow(const Roles& hidden)
{
    QFETCH(QString, delegate);
    QFETCH(RoleData, data);
    QFETCH(int, x);
    QFETCH(QString, tip);
    ShownView<typename Family::View> shown;
    auto* itemDelegate = MakeProbe<Family>(delegate, shown.view.get()).delegate;
    Family::Hide(itemDelegate, hidden);
    shown.view->setItemDelegate(itemDelegate);
    Fill(shown.Item(), data);
    QVERIFY(shown.Show());
    const QStyleOptionViewItem option = shown.Option();
    QCOMPARE(option.rect.left(), 0);
    const QPoint pos(x, option.rect.bottom());
    QHelpEvent event(QEvent::ToolTip, pos, shown.view->viewport()->mapToGlobal(pos));
    QVERIFY(itemDelegate->helpEvent(&event, shown.view.get(), option, shown.Index()));
    QTRY_COMPARE(Tip(), tip);
}

// The family's more-pixmap delegate hits a first pixmap firstPixmapLeft px into its cell, answers
// NoneRole, false or nothing for a missing event, view or index and paints nothing without a
// painter; a table delegate without a view paints from its own templates.
template <class Family>
void CheckNullArguments(int firstPixmapLeft)
{
    ShownView<typename Family::View> shown;
    auto* delegate = new typename Family::More(shown.view.get());
    shown.Item()->setData(Pix(), RightPixmap1Role);
    const QStyleOptionViewItem option = shown.Option();
    const QPoint onPixmap(option.rect.left() + firstPixmapLeft + kPixmapSide / 2, option.rect.center().y());
    QMouseEvent press(QEvent::MouseButtonPress, onPixmap, Qt::LeftButton, Qt::LeftButton, {});
    QHelpEvent help(QEvent::ToolTip, onPixmap, onPixmap);
    QHoverEvent hover(QEvent::HoverMove, onPixmap, onPixmap);

    QCOMPARE(delegate->OnMouseEvent(&press, shown.view.get(), option, shown.Index()), RightPixmap1Role);
    QCOMPARE(delegate->OnMouseEvent(nullptr, shown.view.get(), option, shown.Index()), NoneRole);
    QCOMPARE(delegate->OnMouseEvent(&press, nullptr, option, shown.Index()), NoneRole);
    QCOMPARE(delegate->OnMouseEvent(&press, shown.view.get(), option, QModelIndex()), NoneRole);
    QVERIFY(!delegate->helpEvent(nullptr, shown.view.get(), option, shown.Index()));
    QVERIFY(!delegate->helpEvent(&help, nullptr, option, shown.Index()));
    delegate->OnHoverEvent(nullptr, shown.view.get(), option, shown.Index());
    delegate->OnHoverEvent(&hover, nullptr, option, shown.Index());
    delegate->paint(nullptr, option, shown.Index());
    typename Family::Table orphan(nullptr);
    shown.Item()->setData(45, ProgressRole);
    QVERIFY(!Painted(orphan, option, shown.Index(), QSize(200, 30)).isNull());
}

} // namespace DelegateGeometryRows

#endif // TALVO_TESTS_DELEGATEPROBE_H
