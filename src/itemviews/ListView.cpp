#include "itemviews/ListView.h"

#include "Widgets/ArbaricSetting.h"
#include "controls/OverlayScrollBars_p.h"
#include "itemviews/AbstractItemViewDelegate.h"
#include "itemviews/DelegateHitTest_p.h"

#include <QtCore/QItemSelectionModel>
#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QScrollBar>

namespace TalvoGUIToolkit {

namespace {

// A list's bars show with any range; its vertical bar pages by half the range, sits a little off
// the right edge, and is 4 px short of the view while there is no horizontal bar.
const COverlayRules kRules{COverlayRules::RangeShow::Always, {4, 2}, {20, 10}, 14, 1, 4, false};

const char kFirstHoverIndex[] = "FirstHoverIndex";
const char kSecondHoverIndex[] = "SecondHoverIndex";

} // namespace

CListView::CListView(QWidget* parent)
    : QListView(parent)
    , m_pVerticalScrollBar(new QScrollBar(this))
    , m_pHorizontalScrollBar(new QScrollBar(this))
{
    const COverlayScrollBars overlay = Overlay();
    overlay.SetUp();
    overlay.Connect(this, &CListView::OnVerticalScrollBarValueChanged,
                    &CListView::OnVerticalScrollBarRangeChanged,
                    &CListView::OnHorizontalScrollBarValueChanged,
                    &CListView::OnHorizontalScrollBarRangeChanged);
    overlay.SetColorType(m_eColorType);
    if (ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::RightToLeft)
        m_eVerticalScrollBarLocation = LocationLeft;
}

CListView::~CListView() = default;

void CListView::setModel(QAbstractItemModel* model)
{
    QListView::setModel(model);
    Q_EMIT SignalModelChanged();
}

void CListView::SetColorType(ColorType type)
{
    m_eColorType = type;
    Overlay().SetColorType(type);
}

void CListView::SetVerticalScrollBarLocation(VerticalScrollBarLocation location)
{
    m_eVerticalScrollBarLocation = location;
}

bool CListView::event(QEvent* event)
{
    if (COverlayScrollBars::IsAreaEvent(event))
        Overlay().FollowAreaEvent(event, m_eVerticalScrollBarLocation == LocationLeft);
    return QListView::event(event);
}

bool CListView::eventFilter(QObject* watched, QEvent* event)
{
    Overlay().FilterBarEvent(watched, event);
    return QListView::eventFilter(watched, event);
}

bool CListView::viewportEvent(QEvent* event)
{
    // Qt's handling emits pressed, clicked and the like: a slot may delete the view.
    const QPointer<CListView> guard(this);
    const bool result = QListView::viewportEvent(event);
    if (!guard)
        return true;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = indexAt(mouse->pos());
        const CItemDataRole role = HitTest(mouse, index);
        if (event->type() != QEvent::MouseButtonRelease || mouse->button() != Qt::LeftButton)
            break;
        Q_EMIT SignalClicked(index);
        if (!guard)
            return true;
        if (role != NoneRole) {
            Q_EMIT SignalClicked(index, role);
            if (!guard)
                return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = indexAt(mouse->pos());
        const CItemDataRole role = HitTest(mouse, index);
        SetHoverIndexes(role == RightPixmap1Role ? index : QModelIndex(),
                        role == RightPixmap2Role ? index : QModelIndex());
        viewport()->update();
        Q_EMIT SignalMouseMove(index, role);
        if (!guard)
            return true;
        break;
    }
    default:
        break;
    }
    return result;
}

void CListView::OnVerticalScrollBarValueChanged(int value)
{
    Overlay().SetVerticalValue(value);
}

void CListView::OnVerticalScrollBarRangeChanged(int minimum, int maximum)
{
    Overlay().SetVerticalRange(minimum, maximum);
}

void CListView::OnHorizontalScrollBarValueChanged(int value)
{
    Overlay().SetHorizontalValue(value);
}

void CListView::OnHorizontalScrollBarRangeChanged(int minimum, int maximum)
{
    Overlay().SetHorizontalRange(minimum, maximum);
}

COverlayScrollBars CListView::Overlay() const
{
    return COverlayScrollBars(const_cast<CListView*>(this), m_pVerticalScrollBar, m_pHorizontalScrollBar,
                              kRules);
}

CItemDataRole CListView::HitTest(QMouseEvent* event, const QModelIndex& index)
{
    // The item's rectangle is cut at the viewport's right edge, where the delegate's parts end.
    const bool selected = selectionModel() && selectionModel()->isSelected(index);
    const QStyleOptionViewItem option =
        HitTestOption(viewOptions(), this, index, true, selected, viewport()->width());
    return CallOnMouseEvent<CAbstractItemViewDelegate>(event, this, option, index);
}

void CListView::SetHoverIndexes(const QModelIndex& first, const QModelIndex& second)
{
    QAbstractItemDelegate* delegate = itemDelegate();
    if (!delegate)
        return;
    delegate->setProperty(kFirstHoverIndex, QVariant::fromValue(first));
    delegate->setProperty(kSecondHoverIndex, QVariant::fromValue(second));
}

} // namespace TalvoGUIToolkit
