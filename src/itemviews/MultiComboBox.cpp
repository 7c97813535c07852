/*
 * A read-only line that shows the texts of the checked items, with a separate pop-up list to check
 * them in. Items live in a standard model that the list displays; the line's text is rebuilt from
 * their check states after a click or when a checked item is added. A press on the line or a click
 * on the button opens the list below it, and the event filter on the list closes it at a press
 * outside.
 */
#include "itemviews/MultiComboBox.h"

#include "Button/PushButton.h"
#include "Core/Screens.h"
#include "itemviews/ListView.h"
#include "itemviews/StandardItemModel.h"

#include <QtCore/QPointer>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStyle>

namespace TalvoGUIToolkit {

namespace {

// The host's value has a role of its own, apart from the item's text and check state.
constexpr int kValueRole = Qt::UserRole + 1;
constexpr int kLineHeight = 30;
constexpr int kButtonSize = 24;
constexpr int kLayoutMargin = 3;
constexpr int kListMaximumHeight = 144;
constexpr int kItemHeight = 28;
constexpr int kListPadding = 4;

bool IsPress(const QEvent* event)
{
    // The second press of a quick pair arrives as a double click instead of a press, so both
    // count.
    return event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
}

} // namespace

CMultiComboBox::CMultiComboBox(QWidget* parent)
    : CLineEdit(parent)
    , m_pDrawDownBtn(new CPushButton(this))
    , m_pItemModel(new CStandardItemModel(this))
    , m_pListView(std::make_unique<CListView>())
    , m_strSeparator(QStringLiteral(","))
{
    setReadOnly(true);
    setFixedHeight(kLineHeight);

    // The button takes the reading direction itself.
    m_pDrawDownBtn->setFixedSize(kButtonSize, kButtonSize);
    m_pDrawDownBtn->setObjectName(QStringLiteral("ptr_drawdown_btn_"));
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(kLayoutMargin, kLayoutMargin, kLayoutMargin, kLayoutMargin);
    layout->addStretch();
    layout->addWidget(m_pDrawDownBtn);

    m_pListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pListView->setMaximumHeight(kListMaximumHeight);
    m_pListView->setFrameShadow(QFrame::Sunken);
    m_pListView->setFrameShape(QFrame::NoFrame);
    m_pListView->setObjectName(QStringLiteral("ptr_list_view_"));
    // The object name was set after construction, so the list is polished again for style rules
    // that select by name.
    style()->unpolish(m_pListView.get());
    style()->polish(m_pListView.get());
    m_pListView->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_pListView->setModel(m_pItemModel);
    m_pListView->hide();
    m_pListView->installEventFilter(this);

    connect(m_pDrawDownBtn, &QPushButton::clicked, this, &CMultiComboBox::OnButtonClicked);
    connect(m_pListView.get(), qOverload<const QModelIndex&>(&CListView::SignalClicked), this,
            &CMultiComboBox::OnItemClicked);
}

CMultiComboBox::~CMultiComboBox() = default;

void CMultiComboBox::AddItem(const QString& text, bool checked, const QVariant& value)
{
    auto* item = new QStandardItem(text);
    item->setCheckable(true);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    item->setData(value, kValueRole);
    m_pItemModel->appendRow(item);
    // The height follows the row count: 3 items give 3 * 28 + 4 = 88.
    m_nListHeight = m_pItemModel->rowCount() * kItemHeight + kListPadding;
    m_pListView->setFixedHeight(m_nListHeight);
    // An unchecked item adds nothing to the line, so the text stays as it is.
    if (checked)
        UpdateText();
}

void CMultiComboBox::ClearData()
{
    m_pItemModel->clear();
}

void CMultiComboBox::GetSelectItem(QVector<QVariant>& values)
{
    // Values are appended in row order; what the vector already holds stays.
    for (const QStandardItem* item : CheckedItems())
        values.append(item->data(kValueRole));
}

void CMultiComboBox::OnItemClicked(const QModelIndex& index)
{
    // An invalid index, from a click over no item, gives null: no signal is sent and the text is
    // just rebuilt.
    if (const QStandardItem* item = m_pItemModel->itemFromIndex(index)) {
        // A slot connected to the signal may delete this box, and UpdateText would then use a dead
        // object.
        const QPointer<CMultiComboBox> guard(this);
        Q_EMIT SignalItemClicked(item->checkState() == Qt::Checked, item->data(kValueRole));
        if (!guard)
            return;
    }
    UpdateText();
}

void CMultiComboBox::OnButtonClicked()
{
    const QPoint position = mapToGlobal(QPoint(0, height()));
    // Items that do not fit above the bottom of the screen scroll.
    const QRect screen = CScreens::AvailableGeometry(CScreens::ScreenNumber(this));
    // The room runs from the line's lower edge to the end of the screen; bottom() is the last row
    // inside, hence the + 1. With a last row of 1079 and the edge at 1000, 80 pixels remain, so a
    // list of 88 is cut to 80. Without a screen there is no limit.
    const int room = screen.isNull() ? QWIDGETSIZE_MAX : qMax(0, screen.bottom() + 1 - position.y());
    if (m_nListHeight < 0)
        m_pListView->setMaximumHeight(qMin(kListMaximumHeight, room));
    else
        m_pListView->setFixedHeight(qMin(m_nListHeight, room));
    m_pListView->move(position);
    m_pListView->show();
}

bool CMultiComboBox::event(QEvent* event)
{
    if (IsPress(event))
        OnButtonClicked();
    // The press still goes to the line edit after the list is opened.
    return CLineEdit::event(event);
}

bool CMultiComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // A pop-up gets every press, the ones outside it included, in its own coordinates.
    if (watched == m_pListView.get() && IsPress(event)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const bool inside = m_pListView->rect().contains(mouse->pos());
        // A press on the line closes the list; replayed to the line it would open it again.
        m_pListView->setAttribute(Qt::WA_NoMouseReplay, rect().contains(mapFromGlobal(mouse->globalPos())));
        // A press inside keeps the list open for the item to handle. The attribute above is set
        // anew at each press, so it does not linger from an earlier one.
        m_pListView->setVisible(inside);
    }
    return CLineEdit::eventFilter(watched, event);
}

void CMultiComboBox::resizeEvent(QResizeEvent* event)
{
    CLineEdit::resizeEvent(event);
    // The list is in no layout with the line, so its width is made to follow here.
    m_pListView->setFixedWidth(width());
}

void CMultiComboBox::UpdateText()
{
    QStringList texts;
    for (const QStandardItem* item : CheckedItems())
        texts.append(item->text());
    // With "A" and "C" checked the line reads "A,C" under the default separator; with nothing
    // checked it is empty.
    setText(texts.join(m_strSeparator));
}

// The pointers belong to the model and are valid only until their rows are removed, so callers use
// them at once.
QVector<const QStandardItem*> CMultiComboBox::CheckedItems() const
{
    QVector<const QStandardItem*> items;
    for (int row = 0; row < m_pItemModel->rowCount(); ++row) {
        const QStandardItem* item = m_pItemModel->item(row);
        if (item->checkState() == Qt::Checked)
            items.append(item);
    }
    return items;
}

} // namespace TalvoGUIToolkit
