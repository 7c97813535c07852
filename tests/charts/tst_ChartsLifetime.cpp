/*
 * Fills two tables that put Qt chart widgets under stress: cases that delete a widget inside its
 * own signal or menu, and fuzz rows that feed setters extreme input. A case holds three callables:
 * one makes a parentless widget, one arms its deletion, and one plays the gesture that sets the
 * deletion off. A fuzz row holds a maker, which parents the widget to a host, and a list of steps
 * that draw their arguments from a random generator. The Add functions put these entries into maps
 * under unique names, and the test class at the end passes the maps to its base. No callable here
 * compares a result.
 */
#include "charts/HollowPieChart.h"
#include "charts/InfomationFrame.h"
#include "charts/PieChartContainer.h"
#include "charts/PieChartGroupBox.h"
#include "charts/PieChartStruct.h"
#include "charts/PieChartView.h"
#include "charts/PieChartWidget.h"
#include "charts/TitleInformationWidget.h"
#include "itemviews/TreeViewItem.h"
#include "itemviews/TreeViewModel.h"

#include "FuzzInput.h"
#include "LifetimeTable.h"
#include "InputGestures.h"
#include "SignalFuzz.h"

#include <QtCore/QPointer>
#include <QtCore/QRandomGenerator>
#include <QtCore/QTimer>
#include <QtGui/QStandardItemModel>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>

#include <cmath>
#include <functional>
#include <limits>

using namespace TalvoGUIToolkit;

namespace {

using namespace LifetimeTable;

// The ring chart.

QList<PieChartStruct> RingSlices()
{
    // The values 3 and 1 split the ring into 75% and 25%. The slice click case aims at a fixed
    // point, so a change here can move another slice under it.
    return {{QStringLiteral("Online"), 0xFF43A047u, 3}, {QStringLiteral("Offline"), 0xFFE53935u, 1}};
}

// A ring of 180 x 180 in the style, with a clickable content number.
std::function<QWidget*()> Ring(CHollowPieChart::DrawStyle style)
{
    // The style is captured by copy because the factory runs after Ring() has returned.
    return [style] {
        auto* chart = new CHollowPieChart;
        chart->resize(180, 180);
        chart->SetDrawStyle(style);
        chart->SetContentNum(QStringLiteral("12"));
        chart->SetContent(QStringLiteral("Cameras"));
        chart->PrepareElements(RingSlices());
        return chart;
    };
}

// A left click at an offset from the centre, after a paint that records the ring.
std::function<void(QWidget*)> ClickRing(const QPoint& offset)
{
    return [offset](QWidget* chart) {
        // grab() paints synchronously, even for a widget that was never shown, so the click needs
        // no turn of the event loop first. The pixmap itself is dropped.
        chart->grab();
        // QRect::center() rounds down: for 180 x 180 it gives (89, 89), and the added (1, 1) makes
        // that (90, 90), the middle of the widget.
        QTest::mouseClick(chart, Qt::LeftButton, Qt::NoModifier, chart->rect().center() + QPoint(1, 1) + offset);
    };
}

// Each case makes its own chart, since the chart is expected to be gone once its signal has been
// emitted. The draw style and the click offset together select the signal under test.
void AddRingCases(QMap<QString, Case>& cases)
{
    cases["ring, number style click, SignalMouseClicked"] = {
        Ring(CHollowPieChart::NumberCaptionStyle), DeleteOn<CHollowPieChart>(&CHollowPieChart::SignalMouseClicked),
        ClickRing(QPoint())};
    // The centre also passes the unrecorded ring's radius 0, so both signals come from one release.
    cases["ring, number style click at the centre, SignalClickedException"] = {
        Ring(CHollowPieChart::LargeNumberCaptionStyle),
        DeleteOn<CHollowPieChart>(&CHollowPieChart::SignalClickedException), ClickRing(QPoint())};
    // The offset (-30, 60) turns into the point (60, 150), about 67 pixels from the centre (the
    // root of 900 + 3600) and still inside the widget. It depends on the 180 x 180 size, so a
    // resize in Ring() needs a new offset.
    cases["ring, slice click, SignalClickedException"] = {
        Ring(CHollowPieChart::ClickableRingStyle),
        DeleteOn<CHollowPieChart>(&CHollowPieChart::SignalClickedException), ClickRing(QPoint(-30, 60))};
}

// Values a host may hand in for a slice: fractions, zero and negatives, limits, infinities, NaN.
double HostileDouble(QRandomGenerator& random)
{
    // The extremes matter in sums as well as alone: two slices of max() add up to infinity, and
    // infinity plus minus infinity is NaN, so a total can go bad even where no single value is
    // NaN.
    static const double kValues[] = {0, 1, -1, 1.7, 12.5, 0.001, 0.005, -0.005, 1e-300, 1e300, -1e300,
                                     std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
                                     std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity(), std::nan("")};
    // bounded() excludes its upper limit, so the element count gives indexes 0 to 16. The cast to
    // int selects one overload; a plain size_t would be ambiguous.
    return kValues[random.bounded(int(sizeof(kValues) / sizeof(kValues[0])))];
}

// Texts that strain layout and number parsing: a null string, two very long ones, an extreme
// integer, and digits that fit no integer type.
QString HostileText(QRandomGenerator& random)
{
    switch (random.bounded(5)) {
    case 0:
        return QString();
    case 1:
        return QString(100000, QLatin1Char('|'));
    case 2:
        // Wide characters, followed by two ASCII symbols that end up far beyond the visible width.
        return QString(20000, QChar(0x4E2D)) + QStringLiteral("|%");
    case 3:
        return QString::number(FuzzInput::Hostile(random));
    default:
        // Twenty nines exceed the largest unsigned 64-bit value, 18446744073709551615, so a
        // conversion of this text to an integer fails although each character is a digit.
        return QStringLiteral("99999999999999999999");
    }
}

QList<PieChartStruct> HostileSlices(QRandomGenerator& random)
{
    QList<PieChartStruct> slices;
    // One list in four has 5000 slices; the others have 0 to 5, so empty lists come up regularly.
    const int count = random.bounded(4) == 0 ? 5000 : random.bounded(6);
    for (int i = 0; i < count; ++i) {
        // Index 0 satisfies the modulo test, so even a list of one slice carries a 3000-character
        // name. A list of 5000 carries 715 of them.
        slices.append({i % 7 == 0 ? QString(3000, QLatin1Char('W')) : QString::number(i), FuzzInput::HostileUnsigned(random),
                       HostileDouble(random)});
    }
    return slices;
}

// The maker starts from a filled chart in a known style, so the first step already meets elements
// to draw or clear. The host owns the chart, so nothing here deletes it.
void AddRingFuzzRows(QMap<QString, FuzzRow>& rows)
{
    rows["ring chart"] = {
        [](QWidget* host) -> QWidget* {
            auto* chart = new CHollowPieChart(host);
            chart->setGeometry(10, 10, 300, 200);
            chart->SetDrawStyle(CHollowPieChart::NumberCaptionStyle);
            chart->SetContentNum(QStringLiteral("12"));
            chart->PrepareElements(RingSlices());
            // A child added to a parent that is already visible stays hidden until it is shown
            // explicitly.
            chart->show();
            return chart;
        },
        {Set<CHollowPieChart>([](CHollowPieChart* c, QRandomGenerator& r) { c->SetTitle(HostileText(r)); }),
         Set<CHollowPieChart>([](CHollowPieChart* c, QRandomGenerator& r) { c->SetContent(HostileText(r)); }),
         Set<CHollowPieChart>([](CHollowPieChart* c, QRandomGenerator& r) { c->SetContentNum(HostileText(r)); }),
         Set<CHollowPieChart>([](CHollowPieChart* c, QRandomGenerator& r) {
             // Mostly the styles, the limits and other values now and then.
             const int style = r.bounded(2) ? r.bounded(10) : FuzzInput::Hostile(r);
             c->SetDrawStyle(CHollowPieChart::DrawStyle(style));
             // update() only queues a repaint, which runs later from the event loop. The grab()
             // step at the end of this list paints within the call, whatever state the other steps
             // have left.
             c->update();
         }),
         Set<CHollowPieChart>([](CHollowPieChart* c, QRandomGenerator& r) { c->PrepareElements(HostileSlices(r)); }),
         Set<CHollowPieChart>([](CHollowPieChart* c, QRandomGenerator&) { c->ClearAllElements(); }),
         Set<CHollowPieChart>([](CHollowPieChart* c, QRandomGenerator& r) {
             // Zero to three entries, so the list may be empty, hold duplicates, or name items
             // that do not exist.
             QVector<int> items;
             for (int i = r.bounded(4); i > 0; --i)
                 items.append(FuzzInput::Hostile(r));
             c->SetExceptionItems(items);
         }),
         Set<CHollowPieChart>([](CHollowPieChart* c, QRandomGenerator& r) {
             // The clamp keeps sizes that Qt can allocate: -5 becomes 0 and a million becomes
             // 2000. A size of 0 is kept on purpose in the range, as it leaves no area to draw in.
             c->resize(qBound(0, FuzzInput::Hostile(r), 2000), qBound(0, FuzzInput::Hostile(r), 2000));
         }),
         Set<CHollowPieChart>([](CHollowPieChart* c, QRandomGenerator&) { c->grab(); })}};
}

// The pie chart widget, its container, the legend strip and the group box.

// No user gesture makes these widgets emit: they declare no signals.
QString HostilePieText(QRandomGenerator& random)
{
    // A third of the texts are null and a third are far wider than the widgets; the rest are
    // ordinary captions with an extreme number in them.
    switch (random.bounded(3)) {
    case 0:
        return QString();
    case 1:
        return QString(2000, QLatin1Char('W'));
    default:
        return QStringLiteral("Camera %1").arg(FuzzInput::Hostile(random));
    }
}

// Empty, short or long lists (a long one makes hundreds of legend entries) of hostile slices.
QList<PieChartStruct> HostilePieSlices(QRandomGenerator& random)
{
    // The counts cover no slice, a single one that fills the pie, small lists and one long list,
    // each with equal chance.
    static const int counts[] = {0, 1, 2, 7, 400};
    const int count = counts[random.bounded(int(sizeof(counts) / sizeof(counts[0])))];
    QList<PieChartStruct> slices;
    for (int i = 0; i < count; ++i)
        slices.append(PieChartStruct{HostilePieText(random), FuzzInput::HostileUnsigned(random), HostileDouble(random)});
    return slices;
}

// The three styles often, any int now and then.
DrawStyle HostileDrawStyle(QRandomGenerator& random)
{
    // bounded(-1, 3) gives -1, 0, 1 or 2, so even the frequent branch steps one below the first
    // style.
    return DrawStyle(random.bounded(2) ? random.bounded(-1, 3) : FuzzInput::Hostile(random));
}

// Shared by the pie widget rows. Width and height are clamped separately, so one may be 0 while
// the other is 2000.
void HostilePieResize(QWidget* widget, QRandomGenerator& random)
{
    widget->resize(qBound(0, FuzzInput::Hostile(random), 2000), qBound(0, FuzzInput::Hostile(random), 2000));
}

// The makers of the charts set only a geometry and leave the slices to the steps, so a style or
// size change may reach a widget that has no elements yet.
void AddPieWidgetFuzzRows(QMap<QString, FuzzRow>& rows)
{
    rows.insert(QStringLiteral("CPieChartWidget"),
        {[](QWidget* host) {
             auto* chart = new CPieChartWidget(host);
             chart->setGeometry(10, 10, 400, 300);
             return chart;
         },
         {Set<CPieChartWidget>([](CPieChartWidget* w, QRandomGenerator& r) { w->PrepareElements(HostilePieSlices(r)); }),
          Set<CPieChartWidget>([](CPieChartWidget* w, QRandomGenerator&) { w->ClearAllElements(); }),
          Set<CPieChartWidget>([](CPieChartWidget* w, QRandomGenerator& r) {
              // Half the draws give 0 to 2, the other half an arbitrary integer cast to the enum.
              w->SetTextDrawType(DrawType(r.bounded(2) ? r.bounded(3) : FuzzInput::Hostile(r)));
          }),
          Set<CPieChartWidget>([](CPieChartWidget* w, QRandomGenerator& r) { w->SetDrawStyle(HostileDrawStyle(r)); }),
          Set<CPieChartWidget>([](CPieChartWidget* w, QRandomGenerator& r) { HostilePieResize(w, r); })}});
    rows.insert(QStringLiteral("CPieChartContainer"),
        {[](QWidget* host) {
             auto* container = new CPieChartContainer(host);
             container->setGeometry(10, 10, 400, 300);
             return container;
         },
         {Set<CPieChartContainer>([](CPieChartContainer* w, QRandomGenerator& r) { w->PrepareElements(HostilePieSlices(r)); }),
          Set<CPieChartContainer>([](CPieChartContainer* w, QRandomGenerator& r) { w->SetDrawStyle(HostileDrawStyle(r)); }),
          Set<CPieChartContainer>([](CPieChartContainer* w, QRandomGenerator& r) {
              w->SetInformationLabelText(HostilePieText(r));
          }),
          Set<CPieChartContainer>([](CPieChartContainer* w, QRandomGenerator& r) { HostilePieResize(w, r); })}});
    rows.insert(QStringLiteral("CTitleInformationWidget"),
        {[](QWidget* host) {
             auto* strip = new CTitleInformationWidget(host);
             strip->setGeometry(10, 10, 600, 60);
             return strip;
         },
         {Set<CTitleInformationWidget>([](CTitleInformationWidget* w, QRandomGenerator& r) {
              QList<TitleBar> titles;
              // The strip takes names and colours only, so the value drawn for each slice is
              // dropped. A list of 400 slices gives 400 titles.
              for (const PieChartStruct& slice : HostilePieSlices(r))
                  titles.append(TitleBar{slice.name, slice.colour});
              w->LayoutElements(titles);
          }),
          Set<CTitleInformationWidget>([](CTitleInformationWidget* w, QRandomGenerator& r) { HostilePieResize(w, r); })}});
    rows.insert(QStringLiteral("CInfomationFrame"),
        {[](QWidget* host) {
             // Text and colour are passed at construction, before a step's generator is at hand.
             // The local generator has a fixed seed, so each entry starts out the same, and only
             // its size varies afterwards.
             QRandomGenerator random(7);
             auto* entry = new CInfomationFrame(HostilePieText(random), FuzzInput::HostileUnsigned(random), host);
             entry->move(10, 10);
             return entry;
         },
         {Set<CInfomationFrame>([](CInfomationFrame* w, QRandomGenerator& r) { HostilePieResize(w, r); })}});
    rows.insert(QStringLiteral("CPieChartGroupBox"),
        {[](QWidget* host) {
             auto* box = new CPieChartGroupBox(host);
             box->setGeometry(10, 10, 500, 400);
             return box;
         },
         {Set<CPieChartGroupBox>([](CPieChartGroupBox* w, QRandomGenerator& r) { w->PrepareElements(HostilePieSlices(r)); }),
          Set<CPieChartGroupBox>([](CPieChartGroupBox* w, QRandomGenerator& r) { w->SetDrawStyle(HostileDrawStyle(r)); }),
          Set<CPieChartGroupBox>([](CPieChartGroupBox* w, QRandomGenerator& r) {
              w->SetInformationLabelText(HostilePieText(r));
          }),
          Set<CPieChartGroupBox>([](CPieChartGroupBox* w, QRandomGenerator& r) { w->SetModuleText(HostilePieText(r)); }),
          Set<CPieChartGroupBox>([](CPieChartGroupBox* w, QRandomGenerator& r) {
              static const int sides[] = {0, 1, 64};
              // A side of 0 makes the pixmap null, which happens for 5 of the 9 pairs, such as 0 x
              // 64. fill() does nothing on a null pixmap, so the box also receives icons without
              // any pixels.
              QPixmap icon(sides[r.bounded(3)], sides[r.bounded(3)]);
              // QColor built from a QRgb ignores the alpha bits, so the icon is opaque whatever
              // number is drawn.
              icon.fill(QColor(QRgb(FuzzInput::HostileUnsigned(r))));
              w->SetModulePixmap(icon);
          }),
          Set<CPieChartGroupBox>([](CPieChartGroupBox* w, QRandomGenerator& r) { w->SetStyle(FuzzInput::Hostile(r)); }),
          Set<CPieChartGroupBox>([](CPieChartGroupBox* w, QRandomGenerator& r) { HostilePieResize(w, r); })}});
}

// The pie chart item view.

constexpr int kPieColorRole = Qt::UserRole + 1;

// What a host's model may hold where the view reads a value or a colour.
QVariant HostilePieData(QRandomGenerator& random)
{
    // Draws 6 to 9 fall through to the default, so four in ten results are extreme integers. The
    // same data goes into both roles, so a colour may turn up as a number and a number as a colour
    // text.
    switch (random.bounded(10)) {
    case 0:
        return QVariant();
    case 1:
        return std::numeric_limits<double>::quiet_NaN();
    case 2:
        return random.bounded(2) ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
    case 3:
        return random.bounded(2) ? std::numeric_limits<double>::max() : std::numeric_limits<double>::denorm_min();
    case 4:
        // The letters z are no hex digits, so this looks like a colour name but does not parse as
        // one.
        return QStringLiteral("#zz00ff");
    case 5:
        // The padding to six digits keeps the text a valid colour: 0xff becomes #0000ff, not #ff.
        return QStringLiteral("#%1").arg(random.generate() & 0xffffff, 6, 16, QLatin1Char('0'));
    default:
        return FuzzInput::Hostile(random);
    }
}

// A flat model of the tree-view item type or a two-level tree, parented to the view.
QAbstractItemModel* NewPieModel(QObject* parent, QRandomGenerator& random)
{
    // 1 to 11 rows, so a new model is not empty; later steps empty it.
    const int rows = random.bounded(1, 12);
    if (random.bounded(2)) {
        auto* model = new CTreeViewModel(parent);
        for (int column = 0; column < 3; ++column)
            model->setHeaderData(column, Qt::Horizontal, QStringLiteral("Column %1").arg(column));
        QList<CTreeViewItem*> items;
        for (int row = 0; row < rows; ++row) {
            auto* item = new CTreeViewItem;
            for (int column = 0; column < 3; ++column) {
                item->SetData(column, Qt::DisplayRole, random.bounded(-2, 20));
                // Only the flat model starts with odd colours. The tree below starts with valid
                // ones and gets bad data from the setData() step.
                item->SetData(column, kPieColorRole, HostilePieData(random));
            }
            items.append(item);
        }
        model->insertRows(0, items);
        return model;
    }
    auto* model = new QStandardItemModel(parent);
    for (int row = 0; row < rows; ++row) {
        auto* item = new QStandardItem;
        item->setData(random.bounded(-2, 20), Qt::DisplayRole);
        item->setData(QStringLiteral("#3050d0"), kPieColorRole);
        // Zero to three children hang under column 0 of each row. The items of column 1 have none,
        // so a walk down the tree can end there.
        for (int child = random.bounded(4); child > 0; --child) {
            auto* childItem = new QStandardItem;
            childItem->setData(random.bounded(0, 9), Qt::DisplayRole);
            childItem->setData(QStringLiteral("#e04040"), kPieColorRole);
            item->appendRow({childItem, new QStandardItem(QStringLiteral("2"))});
        }
        model->appendRow({item, new QStandardItem(QStringLiteral("1"))});
    }
    return model;
}

// An index of the model at some depth, or an invalid one.
QModelIndex SomePieIndex(const QAbstractItemModel* model, QRandomGenerator& random)
{
    // A null model is accepted and gives an invalid index, so callers may pass on what
    // SomePieModel() returns without a check.
    if (!model || random.bounded(8) == 0)
        return QModelIndex();
    QModelIndex index;
    do {
        const int rows = model->rowCount(index);
        // Stopping here returns the item reached so far. Without it, a childless item would be
        // replaced by an invalid index, and the walk could not end on a leaf in this way.
        if (rows == 0)
            break;
        // The column may be one past the last: with two columns it is 0, 1 or 2, and 2 gives an
        // invalid index, which ends the loop. After a valid index the walk goes one level deeper
        // with a chance of one in three.
        index = model->index(random.bounded(rows), random.bounded(model->columnCount(index) + 1), index);
    } while (index.isValid() && random.bounded(3) == 0);
    return index;
}

// Some model among those parented to the view, the view's own or another.
QAbstractItemModel* SomePieModel(CPieChartView* view, QRandomGenerator& random)
{
    // setModel() does not delete the previous model, so replaced models stay among the view's
    // children and can be drawn again.
    const QList<QAbstractItemModel*> models = view->findChildren<QAbstractItemModel*>(QString(), Qt::FindDirectChildrenOnly);
    // The view's own model may be null after a step has unset or deleted it, so the result may be
    // null too.
    if (models.isEmpty() || random.bounded(3) == 0)
        return view->model();
    return models.at(random.bounded(models.size()));
}

// Each index draws its own model, so one call can mix up to 39 indexes of several models, with
// duplicates and invalid ones among them.
void ChartSomeIndexes(CPieChartView* view, QRandomGenerator& random)
{
    QList<QModelIndex> indexes;
    for (int i = random.bounded(40); i > 0; --i)
        indexes.append(SomePieIndex(SomePieModel(view, random), random));
    view->ReDrawChart(indexes, random.bounded(2));
}

// A right press whose menu gets an entry or Escape from a timer.
void RunPieMenu(CPieChartView* view, QRandomGenerator& random)
{
    // The choice is -1, 0 or 1. -1 means Escape, and so does an entry number that the menu does
    // not have.
    const int choice = random.bounded(3) - 1;
    // The timer must be queued before the press, because the press may not return until the menu
    // closes. With the view as context, the callback is dropped if the view is destroyed first.
    QTimer::singleShot(0, view, [choice] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        if (choice < 0 || choice >= menu->actions().size())
            QTest::keyClick(menu, Qt::Key_Escape);
        else
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(choice)).center());
    });
    // A view resized to 0 may have an empty viewport, and bounded() needs a positive limit. With
    // qMax the limit is 1 and the coordinate 0.
    const QPoint point(random.bounded(qMax(1, view->viewport()->width())), random.bounded(qMax(1, view->viewport()->height())));
    QTest::mousePress(view->viewport(), Qt::RightButton, {}, point);
}

void AddPieViewCases(QMap<QString, Case>& cases)
{
    // The view declares no signals, and Qt's own view signals go on with the view after their emit
    // (a host deletes with deleteLater() from them). What the view's own code must survive: a host
    // deleting it while its context menu runs.
    cases.insert(QStringLiteral("PieView deleted while its menu runs"),
                 {[] {
                      auto* view = new CPieChartView;
                      // The fixed seed makes the case repeatable. Another seed might draw a model
                      // with a single row, which has no row 1 for the chart below.
                      QRandomGenerator random(7);
                      view->setModel(NewPieModel(view, random));
                      view->ReDrawChart({view->model()->index(0, 0), view->model()->index(1, 0)}, true);
                      view->resize(400, 250);
                      return view;
                  },
                  [](QWidget* widget, const std::function<void()>& deleteIt) {
                      // The deleter is captured by copy, as the reference parameter is gone by the
                      // time the timer fires. The popup test limits the deletion to a moment when
                      // a menu is open.
                      QTimer::singleShot(0, widget, [deleteIt] {
                          if (QApplication::activePopupWidget())
                              deleteIt();
                      });
                  },
                  [](QWidget* widget) {
                      auto* view = static_cast<CPieChartView*>(widget);
                      // The point (100, 100) lies well inside the 400 x 250 view.
                      QTest::mousePress(view->viewport(), Qt::RightButton, {}, QPoint(100, 100));
                  }});
}

// The steps share the view's child models as their state: some add, swap or delete models, others
// edit them, and the rest use the view afterwards. A step must therefore cope with a null model
// and with a chart whose indexes have gone stale.
void AddPieViewFuzzRows(QMap<QString, FuzzRow>& rows)
{
    using V = CPieChartView;
    rows.insert(
        QStringLiteral("PieView"),
        {[](QWidget* host) {
             auto* view = new CPieChartView(host);
             QRandomGenerator random(11);
             view->setModel(NewPieModel(view, random));
             ChartSomeIndexes(view, random);
             view->resize(400, 250);
             return view;
         },
         {Set<V>([](V* w, QRandomGenerator& r) { ChartSomeIndexes(w, r); }),
          Set<V>([](V* w, QRandomGenerator& r) { w->setModel(r.bounded(4) ? NewPieModel(w, r) : nullptr); }),
          Set<V>([](V* w, QRandomGenerator& r) { w->setModel(SomePieModel(w, r)); }),
          Set<V>([](V* w, QRandomGenerator& r) {
              // The host's model goes away under the chart. Qt's selection model goes later: until
              // then it warns about every call.
              delete SomePieModel(w, r);
              // Objects released with deleteLater() are destroyed here by event type, since
              // processEvents() alone may leave them pending.
              QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
              QCoreApplication::processEvents();
          }),
          Set<V>([](V* w, QRandomGenerator& r) {
              QAbstractItemModel* model = SomePieModel(w, r);
              // This runs before the null check without harm to the flow: a null model gives an
              // invalid index, and the parent of an invalid index is invalid as well.
              const QModelIndex parent = SomePieIndex(model, r).parent();
              if (model)
                  model->removeRows(FuzzInput::Hostile(r), r.bounded(1, 4), parent);
          }),
          Set<V>([](V* w, QRandomGenerator& r) {
              QAbstractItemModel* model = SomePieModel(w, r);
              const QModelIndex index = SomePieIndex(model, r);
              if (index.isValid())
                  const_cast<QAbstractItemModel*>(index.model())
                      ->setData(index, HostilePieData(r), r.bounded(2) ? Qt::DisplayRole : kPieColorRole);
          }),
          Set<V>([](V* w, QRandomGenerator& r) {
              // Each branch draws its own model, so the second may meet a different type than the
              // first rejected, and some rounds clear nothing.
              if (auto* model = qobject_cast<QStandardItemModel*>(SomePieModel(w, r)))
                  model->clear();
              else if (auto* flat = qobject_cast<CTreeViewModel*>(SomePieModel(w, r)))
                  flat->Clear();
          }),
          Set<V>([](V* w, QRandomGenerator& r) {
              if (w->model())
                  w->model()->insertRows(FuzzInput::Hostile(r), r.bounded(1, 3));
          }),
          Set<V>([](V* w, QRandomGenerator& r) { w->setRootIndex(SomePieIndex(w->model(), r)); }),
          Set<V>([](V* w, QRandomGenerator& r) { w->setCurrentIndex(SomePieIndex(w->model(), r)); }),
          Set<V>([](V* w, QRandomGenerator& r) {
              // Qt's selection model warns about a call between the deletion of a model and the
              // view's delayed reset.
              if (!w->model())
                  return;
              w->setSelectionMode(r.bounded(2) ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
              if (r.bounded(2))
                  w->selectAll();
              else
                  w->clearSelection();
          }),
          Set<V>([](V* w, QRandomGenerator& r) {
              // A scroll bar clamps the value to its own range, so extreme numbers mostly jump to
              // one of the ends.
              w->horizontalScrollBar()->setValue(FuzzInput::Hostile(r));
              w->verticalScrollBar()->setValue(FuzzInput::Hostile(r));
          }),
          Set<V>([](V* w, QRandomGenerator& r) { w->scrollTo(SomePieIndex(w->model(), r)); }),
          Set<V>([](V* w, QRandomGenerator& r) {
              w->indexAt(QPoint(FuzzInput::Hostile(r), FuzzInput::Hostile(r)));
              // The index may belong to a model that the view does not show.
              w->visualRect(SomePieIndex(SomePieModel(w, r), r));
          }),
          Set<V>([](V* w, QRandomGenerator& r) { RunPieMenu(w, r); }),
          Set<V>([](V* w, QRandomGenerator& r) {
              w->resize(qBound(0, FuzzInput::Hostile(r), 2000), qBound(0, FuzzInput::Hostile(r), 1500));
          })}});
}

// Map keys are the test names: a second entry under the same name would replace the first without
// notice.
QMap<QString, Case> Cases()
{
    QMap<QString, Case> cases;
    AddRingCases(cases);
    AddPieViewCases(cases);
    return cases;
}

QMap<QString, FuzzRow> FuzzRows()
{
    QMap<QString, FuzzRow> rows;
    AddRingFuzzRows(rows);
    AddPieWidgetFuzzRows(rows);
    AddPieViewFuzzRows(rows);
    return rows;
}

} // namespace

// Both overrides build their tables afresh on each call, so no widget or model is shared through
// them.
class tst_ChartsLifetime : public LifetimeTableTest
{
    Q_OBJECT

protected:
    // The leading :: is needed: a plain Cases() would find this member first and call itself
    // without end.
    QMap<QString, Case> Cases() const override { return ::Cases(); }
    QMap<QString, FuzzRow> FuzzRows() const override { return ::FuzzRows(); }
};

// With QtWidgets included, the macro creates a QApplication, which the widgets need. The class has
// Q_OBJECT in a source file, so the moc output must be included after its definition.
QTEST_MAIN(tst_ChartsLifetime)
#include "tst_ChartsLifetime.moc"
