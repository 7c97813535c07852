/*
 * Stacks a search line above one item view and raises the view's presses and clicks again as the
 * container's own signals. The constructor makes the layout and hands the view to SetView, which
 * creates the search line on first use and can later swap the view. The line is looked up by
 * object name when needed, while the view sits in a guarded pointer that turns null once it is
 * destroyed. Hiding the container clears the search text.
 */
#include "itemviews/FilterViewContainer.h"

#include "controls/LocationViewWidget.h"

#include <QtCore/QPersistentModelIndex>
#include <QtCore/QSignalBlocker>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

namespace TalvoGUIToolkit {

namespace {

// SearchLine finds the line by this name; without it SetView would add another line at each call.
const char kSearchLineName[] = "CLocationViewWidget";
constexpr int kSearchLinePosition = 0;
constexpr int kViewPosition = 1;

} // namespace

CFilterViewContainer::CFilterViewContainer(QAbstractItemView* view, bool editLabelVisible, QWidget* parent,
                                           Qt::WindowFlags flags)
    : CWidget(parent, flags)
    , m_bEditLabelVisible(editLabelVisible)
{
    auto* layout = new QBoxLayout(QBoxLayout::TopToBottom, this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    // The layout has to exist by now, since SetView casts layout() without testing it.
    SetView(view);
}

CFilterViewContainer::~CFilterViewContainer() = default;

void CFilterViewContainer::SetView(QAbstractItemView* view)
{
    if (!view)
        return;
    auto* layout = static_cast<QBoxLayout*>(this->layout());
    CLocationViewWidget* line = SearchLine();
    if (!line) {
        line = new CLocationViewWidget(this);
        line->setObjectName(QString::fromLatin1(kSearchLineName));
        layout->insertWidget(kSearchLinePosition, line);
    }
    line->SetView(view);
    line->setVisible(m_bEditLabelVisible);

    if (m_pView) {
        // Setting the same view again keeps it, but its old connections go first, or each press
        // would be forwarded twice.
        disconnect(m_pView, nullptr, this, nullptr);
        if (m_pView != view)
            delete m_pView;
    }
    m_pView = view;
    view->setParent(this);
    view->setAttribute(Qt::WA_MacShowFocusRect, false);
    layout->insertWidget(kViewPosition, view);
    view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(view, &QAbstractItemView::pressed, this,
            [this](const QModelIndex& index) { Forward(&CFilterViewContainer::SignalPressed, index); });
    connect(view, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { Forward(&CFilterViewContainer::SignalClicked, index); });
}

QAbstractItemView* CFilterViewContainer::View()
{
    return m_pView;
}

void CFilterViewContainer::ClearFilterText()
{
    CLocationViewWidget* line = SearchLine();
    // There is no line until SetView has been given a view that is not null.
    if (!line)
        return;
    // An empty search moves the view's current item away; the one the user reached stays, unannounced.
    const QPersistentModelIndex current = m_pView ? m_pView->currentIndex() : QModelIndex();
    {
        const QSignalBlocker blocker(m_pView ? m_pView->selectionModel() : nullptr);
        line->ClearFilterText();
        if (m_pView && current.isValid() && m_pView->currentIndex() != current)
            m_pView->setCurrentIndex(current);
    }
    // The view missed its selection model's signals while they were blocked, so it repaints as a
    // whole.
    if (m_pView)
        m_pView->viewport()->update();
}

void CFilterViewContainer::SetEditLabelVisible(bool visible)
{
    m_bEditLabelVisible = visible;
    if (CLocationViewWidget* line = SearchLine())
        line->setVisible(visible);
}

void CFilterViewContainer::hideEvent(QHideEvent* event)
{
    ClearFilterText();
    CWidget::hideEvent(event);
}

void CFilterViewContainer::mousePressEvent(QMouseEvent* event)
{
    auto* combo = qobject_cast<QComboBox*>(parentWidget());
    if (!combo) {
        event->ignore();
        return;
    }
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_ComboBoxArrow;
    // The event's position is relative to the container, so it goes through global coordinates to
    // the combo box's own.
    const QStyle::SubControl hit = combo->style()->hitTestComplexControl(
        QStyle::CC_ComboBox, &option, combo->mapFromGlobal(event->globalPos()), combo);
    // Qt replays the press that closed a pop-up to the widget below, which would open the list
    // again. An editable combo box suppresses this only over its arrow, so a press in its text
    // field still gets there.
    if ((combo->isEditable() && hit == QStyle::SC_ComboBoxArrow) || (!combo->isEditable() && hit != QStyle::SC_None))
        setAttribute(Qt::WA_NoMouseReplay);
    hide();
}

CLocationViewWidget* CFilterViewContainer::SearchLine() const
{
    return findChild<CLocationViewWidget*>(QString::fromLatin1(kSearchLineName), Qt::FindDirectChildrenOnly);
}

void CFilterViewContainer::Forward(void (CFilterViewContainer::*signal)(const QModelIndex&),
                                   const QModelIndex& index)
{
    // Qt goes on with the view after its signal: the container's waits for the event loop.
    const QPersistentModelIndex item(index);
    // With the container as context, the queued call is dropped if the container is destroyed
    // first.
    QMetaObject::invokeMethod(
        this,
        [this, signal, item] {
            if (item.isValid())
                Q_EMIT(this->*signal)(item);
        },
        Qt::QueuedConnection);
}

} // namespace TalvoGUIToolkit
