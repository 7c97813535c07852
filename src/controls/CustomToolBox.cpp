/*
 * Stacks pages vertically, each a title button above its widget, and lets several be open at once.
 * The public class looks pages up in the private part's list, whose order is also the layout
 * order. The click handler only emits signals; a page opens or closes through
 * SetExpandOrCollapseIndex. A page leaves the list through RemoveItem or when its widget is
 * destroyed, and both ways end in RemovePage.
 */
#include "controls/CustomToolBox.h"

#include <QtCore/QPointer>

#include "controls/CustomToolBox_p.h"
#include "controls/ToolBoxButton.h"

#include <QtCore/QEvent>

namespace TalvoGUIToolkit {

CCustomToolBoxPrivate::CCustomToolBoxPrivate(CCustomToolBox* toolBox)
    : m_pToolBox(toolBox)
{
}

void CCustomToolBoxPrivate::OnButtonClicked()
{
    const QObject* button = sender();
    for (int index = 0; index < m_listPages.size(); ++index) {
        if (m_listPages.at(index).pButton != button)
            continue;
        // Read before the first signal, since a slot may expand or remove the page: the second
        // signal still carries the state from before any slot ran.
        const bool expanded = m_listPages.at(index).pButton->IsExpanded();
        // A slot may delete the tool box, and this with it.
        const QPointer<CCustomToolBox> guard(m_pToolBox);
        Q_EMIT m_pToolBox->SignalClickedItem(index);
        if (guard)
            Q_EMIT guard->SignalClickedItem(index, expanded);
        // Leaves without touching the list again, as the slots may have changed it or deleted this
        // object.
        return;
    }
}

void CCustomToolBoxPrivate::OnWidgetDestroyed(QObject* object)
{
    // Only the pointer is compared: the widget is already half destroyed.
    for (int index = 0; index < m_listPages.size(); ++index) {
        if (m_listPages.at(index).pWidget == object) {
            RemovePage(index);
            // InsertItem lists a widget once at most, so the search can end here, right after the
            // list has changed.
            return;
        }
    }
}

// Returns m_pLayout if it is set; otherwise takes over the tool box's layout and places the pages
// listed so far. The result is null when that layout is not a vertical box, and callers then skip
// the placing.
QVBoxLayout* CCustomToolBoxPrivate::Layout()
{
    if (m_pLayout)
        return m_pLayout;
    // QToolBox keeps a plain pointer to the layout it made, so that layout is reused, never deleted.
    if (!m_pToolBox->layout())
        new QVBoxLayout(m_pToolBox);
    m_pLayout = qobject_cast<QVBoxLayout*>(m_pToolBox->layout());
    if (!m_pLayout)
        return nullptr;
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    // The order must be ascending: page 2 goes to positions 4 and 5, which need the four items of
    // pages 0 and 1 in place.
    for (int index = 0; index < m_listPages.size(); ++index)
        PlaceInLayout(index);
    return m_pLayout;
}

void CCustomToolBoxPrivate::PlaceInLayout(int index)
{
    const Page& page = m_listPages.at(index);
    // Page 1 takes positions 2 and 3 and pushes later pages down by two. Inserting also makes the
    // tool box the widget's parent, and so its owner.
    m_pLayout->insertWidget(2 * index, page.pButton);
    m_pLayout->insertWidget(2 * index + 1, page.pWidget);
}

// Deletes the title button but not the page widget, which is either being destroyed already or
// kept by RemoveItem.
void CCustomToolBoxPrivate::RemovePage(int index)
{
    // Unlisted first, so that a layout taken over here never receives a widget being destroyed.
    const Page page = m_listPages.takeAt(index);
    if (QVBoxLayout* layout = Layout()) {
        layout->removeWidget(page.pWidget);
        layout->removeWidget(page.pButton);
    }
    delete page.pButton;
}

void CCustomToolBoxPrivate::UpdateTitleRoles()
{
    for (const Page& page : qAsConst(m_listPages)) {
        // Buttons that already have the role are skipped, which saves a repaint on the frequent
        // calls.
        if (page.pButton->backgroundRole() != QPalette::Window) {
            page.pButton->setBackgroundRole(QPalette::Window);
            page.pButton->update();
        }
    }
}

// Null for an index out of range, which turns the setters into no-ops and gives the getters their
// defaults. The pointer leads into the list and holds only until the list changes.
const CCustomToolBoxPrivate::Page* CCustomToolBoxPrivate::PageAt(int index) const
{
    return index >= 0 && index < m_listPages.size() ? &m_listPages.at(index) : nullptr;
}

CCustomToolBox::CCustomToolBox(QWidget* parent)
    : CToolBox(parent)
    , d_ptr(new CCustomToolBoxPrivate(this))
{
    Q_D(CCustomToolBox);
    d->Layout();
    setBackgroundRole(QPalette::Button);
}

// The page widgets die later, in QWidget's destructor; the private part, which receives their
// destroyed(), is gone by then.
CCustomToolBox::~CCustomToolBox() = default;

// Returns the index where the page landed, or -1 for a null or already listed widget. An index out
// of range appends: with three pages, -1, 3 and 7 all give 3. The widget starts hidden.
int CCustomToolBox::InsertItem(int index, QWidget* widget, const QIcon& icon, const QString& text)
{
    Q_D(CCustomToolBox);
    // A widget held by two pages would leave the second one dangling once it is destroyed.
    if (!widget || IndexOf(widget) >= 0)
        return -1;

    // A widget deleted elsewhere thus takes its title button and list entry with it.
    connect(widget, &QObject::destroyed, d, &CCustomToolBoxPrivate::OnWidgetDestroyed);
    widget->hide();

    auto* button = new CToolBoxButton(this);
    button->setObjectName(QStringLiteral("scc_CustomToolBox_toolboxbutton"));
    connect(button, &QAbstractButton::clicked, d, &CCustomToolBoxPrivate::OnButtonClicked);
    button->setText(text);
    button->setIcon(icon);

    if (index < 0 || index >= d->m_listPages.size())
        index = d->m_listPages.size();
    // Asked before the page is listed: taking a replaced layout over places the listed pages.
    const bool laidOut = d->Layout() != nullptr;
    d->m_listPages.insert(index, {button, widget});
    if (laidOut)
        d->PlaceInLayout(index);

    button->show();
    d->UpdateTitleRoles();
    // Called last, when list and layout agree on the index, so that an override can already query
    // the page.
    itemInserted(index);
    return index;
}

int CCustomToolBox::InsertItem(int index, QWidget* widget, const QString& text)
{
    return InsertItem(index, widget, QIcon(), text);
}

int CCustomToolBox::AddItem(QWidget* widget, const QString& text)
{
    return InsertItem(-1, widget, QIcon(), text);
}

int CCustomToolBox::AddItem(QWidget* widget, const QIcon& icon, const QString& text)
{
    return InsertItem(-1, widget, icon, text);
}

// The widget survives, hidden and still a child of the tool box. An unknown index does nothing and
// skips itemRemoved.
void CCustomToolBox::RemoveItem(int index)
{
    Q_D(CCustomToolBox);
    const CCustomToolBoxPrivate::Page* page = d->PageAt(index);
    if (!page)
        return;
    // Copied out because `page` points into the list and dangles once RemovePage has taken the
    // entry.
    QWidget* widget = page->pWidget;
    // Otherwise a widget removed and inserted again would carry this connection twice.
    disconnect(widget, &QObject::destroyed, d, &CCustomToolBoxPrivate::OnWidgetDestroyed);
    // Already the box's child, setParent alone leaves it shown outside the layout.
    widget->setParent(this);
    widget->hide();
    d->RemovePage(index);
    itemRemoved(index);
}

int CCustomToolBox::GetItemCount() const
{
    Q_D(const CCustomToolBox);
    return d->m_listPages.size();
}

void CCustomToolBox::SetExpandOrCollapseIndex(int index, bool expand)
{
    Q_D(CCustomToolBox);
    const CCustomToolBoxPrivate::Page* page = d->PageAt(index);
    // Asking for the current state emits nothing, so a slot that repeats the same request does not
    // loop.
    if (!page || page->pButton->IsExpanded() == expand)
        return;
    page->pWidget->setVisible(expand);
    page->pButton->SetExpanded(expand);
    d->UpdateTitleRoles();
    // Emitted last, when the page and its title already have the new state.
    Q_EMIT SignalExpandOrCollapse(index, expand);
}

void CCustomToolBox::SetExpandOrCollapseWidget(QWidget* widget, bool expand)
{
    const int index = IndexOf(widget);
    if (index < 0) {
        qWarning("CCustomToolBox::SetExpandOrCollapseWidget: widget not contained in tool box");
        return;
    }
    SetExpandOrCollapseIndex(index, expand);
}

bool CCustomToolBox::IsExpanded(int index) const
{
    Q_D(const CCustomToolBox);
    const CCustomToolBoxPrivate::Page* page = d->PageAt(index);
    return page && page->pButton->IsExpanded();
}

QWidget* CCustomToolBox::GetWidget(int index) const
{
    Q_D(const CCustomToolBox);
    const CCustomToolBoxPrivate::Page* page = d->PageAt(index);
    return page ? page->pWidget : nullptr;
}

bool CCustomToolBox::IsItemEnabled(int index) const
{
    Q_D(const CCustomToolBox);
    const CCustomToolBoxPrivate::Page* page = d->PageAt(index);
    return page && page->pButton->isEnabled();
}

bool CCustomToolBox::IsItemVisible(int index) const
{
    Q_D(const CCustomToolBox);
    const CCustomToolBoxPrivate::Page* page = d->PageAt(index);
    // Tests isHidden, not isVisible, so that a title counts as visible even while the tool box
    // itself is not shown.
    return page && !page->pButton->isHidden();
}

int CCustomToolBox::IndexOf(QWidget* widget) const
{
    Q_D(const CCustomToolBox);
    if (!widget)
        return -1;
    for (int index = 0; index < d->m_listPages.size(); ++index) {
        if (d->m_listPages.at(index).pWidget == widget)
            return index;
    }
    return -1;
}

// Title and page widget switch together; IsItemEnabled reads the title alone.
void CCustomToolBox::SetItemEnabled(int index, bool enabled)
{
    Q_D(CCustomToolBox);
    if (const CCustomToolBoxPrivate::Page* page = d->PageAt(index)) {
        page->pButton->setEnabled(enabled);
        page->pWidget->setEnabled(enabled);
    }
}

void CCustomToolBox::SetItemVisible(int index, bool visible)
{
    Q_D(CCustomToolBox);
    if (const CCustomToolBoxPrivate::Page* page = d->PageAt(index)) {
        page->pButton->setVisible(visible);
        // The title keeps its expanded state while hidden, so showing the item again brings back
        // an open page and leaves a collapsed one closed.
        page->pWidget->setVisible(visible && page->pButton->IsExpanded());
    }
}

// Leaves the page widget alone, so an open page stays on screen without its title. IsItemVisible
// then reports false, as it looks at the title only.
void CCustomToolBox::SetItemTitleVisible(int index, bool visible)
{
    Q_D(CCustomToolBox);
    if (const CCustomToolBoxPrivate::Page* page = d->PageAt(index))
        page->pButton->setVisible(visible);
}

void CCustomToolBox::SetItemText(int index, const QString& text)
{
    Q_D(CCustomToolBox);
    if (const CCustomToolBoxPrivate::Page* page = d->PageAt(index))
        page->pButton->setText(text);
}

QString CCustomToolBox::GetItemText(int index) const
{
    Q_D(const CCustomToolBox);
    const CCustomToolBoxPrivate::Page* page = d->PageAt(index);
    return page ? page->pButton->text() : QString();
}

void CCustomToolBox::SetItemIcon(int index, const QIcon& icon)
{
    Q_D(CCustomToolBox);
    if (const CCustomToolBoxPrivate::Page* page = d->PageAt(index))
        page->pButton->setIcon(icon);
}

QIcon CCustomToolBox::GetItemIcon(int index) const
{
    Q_D(const CCustomToolBox);
    const CCustomToolBoxPrivate::Page* page = d->PageAt(index);
    return page ? page->pButton->icon() : QIcon();
}

void CCustomToolBox::SetItemToolTip(int index, const QString& toolTip)
{
    Q_D(CCustomToolBox);
    if (const CCustomToolBoxPrivate::Page* page = d->PageAt(index))
        page->pButton->setToolTip(toolTip);
}

QString CCustomToolBox::GetItemToolTip(int index) const
{
    Q_D(const CCustomToolBox);
    const CCustomToolBoxPrivate::Page* page = d->PageAt(index);
    return page ? page->pButton->toolTip() : QString();
}

void CCustomToolBox::changeEvent(QEvent* event)
{
    Q_D(CCustomToolBox);
    // The title roles are checked again on a style change, before the base class handles the
    // event.
    if (event->type() == QEvent::StyleChange)
        d->UpdateTitleRoles();
    CToolBox::changeEvent(event);
}

} // namespace TalvoGUIToolkit

#include "moc_CustomToolBox.cpp"
