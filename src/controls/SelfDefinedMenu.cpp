/*
 * Builds a tree of frameless menu windows: AddItems turns entries into model rows and creates a
 * child menu, one layer deeper, for an entry with children. Mouse input passes from the view to
 * the delegate, which signals back with the row's layer. OnMouseMove then opens and hides
 * submenus, while OnMouseRelease only records an id, which mouseReleaseEvent reports after the
 * chain has closed. While a menu is shown it also filters the application's events, to hide itself
 * on a press elsewhere.
 */
#include "controls/SelfDefinedMenu.h"

#include "Widgets/GuiFunctions_p.h"
#include "controls/SelfDefinedMenuDelegate.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtGui/QCursor>
#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QStandardItemModel>

#include <algorithm>

namespace TalvoGUIToolkit {

using SelfDefinedMenuGeneralDef::StructItemParams;
using SelfDefinedMenuGeneralDef::StructUiParams;

namespace {
constexpr char kLayerProperty[] = "layer";
// The host's main window; the pointer leaving it for empty space closes the menus.
constexpr char kMainWindowClass[] = "zorvel::CMainWindow";
// Added to x - width when a menu does not fit: a submenu then keeps a 2-pixel gap (with the default
// spacing) to the left of its parent; a top menu ends 15 pixels right of x.
constexpr int kSubMenuFlipOffset = -6;
constexpr int kTopMenuFlipOffset = 16;
} // namespace

QPointer<QWidget> CSelfDefinedMenu::ptr_client_;

CSelfDefinedMenu::CSelfDefinedMenu(QWidget* parent)
    : QListView(parent)
{
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    hide();
    // Layer 0 marks a top menu; AddItems overwrites it for the submenus it creates.
    setProperty(kLayerProperty, 0);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMouseTracking(true);
    // The row under the pointer is highlighted from hover events, which not every style asks for.
    viewport()->setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    setModel(new QStandardItemModel(this));
    // The delegate keeps its own copy of the parameters, so SetUiParams has to hand changes on to
    // it.
    auto* delegate = new CSelfDefinedMenuDelegate(m_uiParams, this);
    setItemDelegate(delegate);
    connect(delegate, &CSelfDefinedMenuDelegate::SignalMouseMove, this, &CSelfDefinedMenu::OnMouseMove);
    connect(delegate, &CSelfDefinedMenuDelegate::SingalMouseRelease, this, &CSelfDefinedMenu::OnMouseRelease);
    // The application event filter is installed while the menu is shown (see event()).
}

CSelfDefinedMenu::~CSelfDefinedMenu()
{
    // The application object may already be gone when a menu is destroyed late.
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

void CSelfDefinedMenu::SetUiParams(StructUiParams params)
{
    // The rows' rectangles are sums of these: each is kept within a widget's size either way.
    for (int* length : {&params.nItemHeight, &params.nIconWidth, &params.nIconHeight, &params.nArrowWidth,
                        &params.nArrowHeight, &params.nLeftMargin, &params.nArrowRightMargin,
                        &params.nTextRightMargin, &params.nIconTextSpacing, &params.nTextArrowSpacing,
                        &params.nMaxWidth, &params.nTextExtraWidth, &params.nExtraHeight, &params.nExtraWidth,
                        &params.nSubMenuSpacing})
        *length = BoundedLength(*length);
    m_uiParams = params;
    if (auto* delegate = qobject_cast<CSelfDefinedMenuDelegate*>(itemDelegate()))
        delegate->SetUiParams(params);
    for (CSelfDefinedMenu* subMenu : qAsConst(m_subMenus)) {
        if (subMenu)
            subMenu->SetUiParams(params);
    }
    viewport()->update();
}

void CSelfDefinedMenu::AddItems(QList<StructItemParams> items)
{
    auto* itemModel = qobject_cast<QStandardItemModel*>(model());
    if (items.isEmpty() || !itemModel)
        return;

    // Runs before the rows are appended: RowItems still returns only the old rows, so no entry is
    // counted twice, and the size hints below can use the new width().
    AdjustViewSize(RowItems() + items);
    const int layer = property(kLayerProperty).toInt();
    for (const StructItemParams& entry : qAsConst(items)) {
        auto* item = new QStandardItem;
        item->setData(entry.strItemText, Qt::DisplayRole);
        item->setData(entry.strItemText, Qt::ToolTipRole);
        item->setData(entry.pixItemIcon, Qt::DecorationRole);
        item->setData(layer, SelfDefinedMenuLayerRole);
        item->setData(entry.nItemId, SelfDefinedMenuIdRole);
        CSelfDefinedMenu* subMenu = nullptr;
        if (!entry.listSubItems.isEmpty()) {
            item->setData(m_uiParams.pixArrow, SelfDefinedMenuArrowRole);
            subMenu = new CSelfDefinedMenu(this);
            // Must precede the submenu's AddItems, which stamps the layer on each row; the mouse
            // slots ignore rows whose layer differs from their menu's.
            subMenu->setProperty(kLayerProperty, layer + 1);
            // The host only reaches the menu it created: choices made below are relayed upwards.
            connect(subMenu, qOverload<int>(&CSelfDefinedMenu::SingalMouseRelease), this,
                    qOverload<int>(&CSelfDefinedMenu::SingalMouseRelease));
            subMenu->AddItems(entry.listSubItems);
        }
        // Appended for plain entries too, as null, so that an index in m_subMenus equals the row
        // number. OnMouseMove and RowItems look submenus up by row.
        m_subMenus.append(subMenu);
        item->setSizeHint(QSize(width(), m_uiParams.nItemHeight));
        itemModel->appendRow(item);
    }
}

void CSelfDefinedMenu::MoveToPos(int x, int y)
{
    x = BoundedLength(x);
    y = BoundedLength(y);
    const auto* parentMenu = qobject_cast<const CSelfDefinedMenu*>(parentWidget());
    const int parentWidth = parentMenu ? parentMenu->width() : 0;
    const int flipOffset = parentMenu ? kSubMenuFlipOffset : kTopMenuFlipOffset;

    const QWidget* client = ptr_client_.data();
    const QWidget* clientWindow = client ? client->window() : nullptr;
    // Example for a submenu 200 wide whose parent is 150 wide with its left edge at 1000: x is
    // 1154 with the default spacing, and the flipped position is 1154 - 200 - 150 - 6 = 798, so
    // the submenu ends at 997. Without a client window the position is used as given.
    if (clientWindow && x + width() > clientWindow->geometry().right())
        move(x - width() - parentWidth + flipOffset, y);
    else
        move(x, y);
}

bool CSelfDefinedMenu::event(QEvent* e)
{
    // Hidden menus stay out of the application's event path: hosts often create one per right-click.
    if (QCoreApplication* app = QCoreApplication::instance()) {
        if (e->type() == QEvent::Show)
            app->installEventFilter(this);
        else if (e->type() == QEvent::Hide)
            app->removeEventFilter(this);
    }
    return QListView::event(e);
}

// Each visible menu of a chain filters for itself. A press inside a submenu keeps its ancestors
// open, because ContainsInTree also searches downwards; a press on the parent hides the submenu,
// whose own tree does not contain the point.
bool CSelfDefinedMenu::eventFilter(QObject* watched, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        if (!ContainsInTree(QCursor::pos()))
            Hide();
        break;
    case QEvent::Leave:
        // The class is matched by its exact name, so no host header is needed. topLevelAt returns
        // null when the pointer is over no window of this application; moving from the main window
        // onto a menu therefore keeps the menus open.
        if (qstrcmp(watched->metaObject()->className(), kMainWindowClass) == 0
            && !QGuiApplication::topLevelAt(QCursor::pos()))
            Hide();
        break;
    default:
        break;
    }
    return QListView::eventFilter(watched, e);
}

void CSelfDefinedMenu::AdjustViewSize(QList<StructItemParams> items)
{
    if (items.isEmpty()) {
        setFixedSize(0, 0);
        return;
    }

    const StructUiParams& p = m_uiParams;
    const QFontMetrics metrics(p.font);
    int widest = 0;
    // With the default parameters, a text 100 pixels wide with an icon and a submenu needs 100 + 4
    // + 16, then 4 + 24 for the icon and 20 + 0 + 24 for the arrow: 192. If that is the widest of
    // three entries, the menu becomes 196 wide and 28 * 3 + 4 = 88 high. The delegate's paint
    // subtracts the same parts, so both have to change together.
    for (const StructItemParams& entry : qAsConst(items)) {
        int entryWidth = metrics.horizontalAdvance(entry.strItemText) + p.nTextExtraWidth + p.nLeftMargin;
        if (!entry.pixItemIcon.isNull())
            entryWidth += p.nIconTextSpacing + p.nIconWidth;
        if (entry.listSubItems.isEmpty())
            entryWidth += p.nTextRightMargin;
        else
            entryWidth += p.nTextArrowSpacing + p.nArrowRightMargin + p.nArrowWidth;
        widest = qMax(widest, entryWidth);
    }
    setFixedSize(widest > p.nMaxWidth ? p.nMaxWidth : widest + p.nExtraWidth,
                 p.nItemHeight * items.size() + p.nExtraHeight);
}

void CSelfDefinedMenu::OnMouseMove(int layer, const QModelIndex& index)
{
    if (layer != property(kLayerProperty).toInt() || !index.isValid() || index.model() != model())
        return;

    const int row = index.row();
    int visibleRow = -1;
    // Hidden rows take no space, so only visible ones count towards y: with row 1 hidden, row 3
    // has visibleRow 2 and its submenu starts 2 * 28 = 56 pixels below the menu's top at the
    // default height.
    for (int r = 0; r <= row; ++r) {
        if (!isRowHidden(r))
            ++visibleRow;
    }
    const QRect rect = geometry();
    const int x = rect.right() + 1 + m_uiParams.nSubMenuSpacing;
    const int y = rect.top() + m_uiParams.nItemHeight * visibleRow;

    CSelfDefinedMenu* rowMenu = m_subMenus.value(row);
    // Also runs for a plain row, where rowMenu is null, so moving onto one closes whichever
    // submenu was open.
    for (CSelfDefinedMenu* subMenu : qAsConst(m_subMenus)) {
        if (subMenu && subMenu != rowMenu)
            subMenu->Hide();
    }
    // A hidden menu must not open a submenu, which would be left on screen without its parent.
    if (rowMenu && isVisible()) {
        rowMenu->MoveToPos(x, y);
        rowMenu->raise();
        rowMenu->show();
    }
    // The submenu is a window of its own and may take the activation when shown, so this menu asks
    // for it after the show.
    activateWindow();
}

// Runs inside the view's own release handling, so it only notes the id; closing and emitting wait
// for mouseReleaseEvent. Rows with a submenu carry arrow data and are no choice: clicking one
// leaves the menus open.
void CSelfDefinedMenu::OnMouseRelease(int layer, const QModelIndex& index)
{
    if (layer != property(kLayerProperty).toInt() || !index.isValid() || index.model() != model()
        || index.data(SelfDefinedMenuArrowRole).isValid())
        return;

    m_releasedId = index.data(SelfDefinedMenuIdRole).toInt();
}

void CSelfDefinedMenu::mouseReleaseEvent(QMouseEvent* e)
{
    // Cleared first so that a release which hits no plain entry cannot report an earlier choice.
    // The base call below reaches the delegate, whose signal makes OnMouseRelease fill the value
    // before the call returns.
    m_releasedId.reset();
    QListView::mouseReleaseEvent(e);
    if (!m_releasedId)
        return;
    // Copied to a local because the member is cleared before the signal goes out; nothing of this
    // object is needed once slots run.
    const int id = *m_releasedId;
    m_releasedId.reset();
    CloseChain();
    // Last: a slot may delete this menu or the whole chain.
    Q_EMIT SingalMouseRelease(id);
}

// Submenus are windows, which Qt does not hide along with their parent widget, so each is hidden
// explicitly, deepest first.
void CSelfDefinedMenu::Hide()
{
    for (CSelfDefinedMenu* subMenu : qAsConst(m_subMenus)) {
        if (subMenu)
            subMenu->Hide();
    }
    hide();
}

void CSelfDefinedMenu::CloseChain()
{
    for (CSelfDefinedMenu* subMenu : qAsConst(m_subMenus)) {
        if (subMenu)
            subMenu->Hide();
    }
    close();
    // The layer decides where the walk upwards ends, not the parent's type: a top menu that
    // happens to have another menu as parent widget does not close it.
    if (property(kLayerProperty).toInt() != 0) {
        if (auto* parentMenu = qobject_cast<CSelfDefinedMenu*>(parentWidget()))
            parentMenu->CloseChain();
    }
}

bool CSelfDefinedMenu::ContainsInTree(const QPoint& globalPos) const
{
    // A menu is a window, so its geometry is already in global coordinates. Hidden submenus are
    // skipped below because they keep the geometry of their last showing.
    if (geometry().contains(globalPos))
        return true;
    return std::any_of(m_subMenus.cbegin(), m_subMenus.cend(), [&globalPos](const CSelfDefinedMenu* subMenu) {
        return subMenu && subMenu->isVisible() && subMenu->ContainsInTree(globalPos);
    });
}

// Rebuilds the entries from the model so that a second AddItems call can size the menu over old
// and new rows alike. The submenu entries are needed for that too: a non-empty list makes
// AdjustViewSize reserve room for the arrow.
QList<StructItemParams> CSelfDefinedMenu::RowItems() const
{
    QList<StructItemParams> items;
    const QAbstractItemModel* rows = model();
    for (int row = 0; rows && row < rows->rowCount(); ++row) {
        const QModelIndex index = rows->index(row, 0);
        StructItemParams entry;
        entry.pixItemIcon = index.data(Qt::DecorationRole).value<QPixmap>();
        entry.strItemText = index.data(Qt::DisplayRole).toString();
        entry.nItemId = index.data(SelfDefinedMenuIdRole).toInt();
        if (const CSelfDefinedMenu* subMenu = m_subMenus.value(row))
            entry.listSubItems = subMenu->RowItems();
        items.append(entry);
    }
    return items;
}

} // namespace TalvoGUIToolkit
