/*
 * Presents one text through a radio button, a line edit or a label placed in one row, with the
 * show option choosing the visible one. Typing, the Return keys and the host all change the text
 * through SetText, which copies it to the three children. A click on the radio button or focus in
 * the line edit only emits SignalSelected with the id; the selected state itself changes in
 * SetSelected. The children's widths come from the frame's width less the left and right widths.
 */
#include "controls/RadioEditComb.h"

#include "Label/Label.h"
#include "Widgets/GuiFunctions_p.h"
#include "Widgets/ToolTip.h"
#include "controls/RadioButton.h"
#include "controls/ValidateLineEdit.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStyle>

namespace TalvoGUIToolkit {

namespace {

constexpr int kChildMinimumWidth = 90;
constexpr int kSpacerHeight = 20;

} // namespace

CRadioEditComb::CRadioEditComb(QWidget* parent)
    : CFrame(parent, Qt::WindowFlags())
{
    Init();
}

CRadioEditComb::CRadioEditComb(const QString& text, QWidget* parent)
    : CRadioEditComb(parent)
{
    SetText(text);
}

// The widths are set in the initialiser list because Init() reads them for the spacers; SetText
// needs the children that Init() creates.
CRadioEditComb::CRadioEditComb(const QString& text, QWidget* parent, int leftWidth, int rightWidth)
    : CFrame(parent, Qt::WindowFlags())
    , m_nLeftWidth(leftWidth)
    , m_nRightWidth(rightWidth)
{
    Init();
    SetText(text);
}

CRadioEditComb::~CRadioEditComb() = default;

void CRadioEditComb::SetShowOption(ShowOption option)
{
    // ShowAll is ignored, so a single shown child cannot be turned back into all three by this
    // call.
    if (option == m_eShowOption || option == ShowAll)
        return;
    m_eShowOption = option;
    if (!ShownChild())
        return;
    m_pRadioButton->setVisible(option == ShowRadioButton);
    m_pLineEdit->setVisible(option == ShowLineEdit);
    m_pLabel->setVisible(option == ShowLabel);
    FitShownChild();
}

void CRadioEditComb::SetText(const QString& text)
{
    if (text == m_strText)
        return;
    // Stored before the children are touched: if the line edit reports the change, OnSetText comes
    // back here with the same text and stops at the test above.
    m_strText = text;
    // setText() would move the cursor to the end and clear undo while the user types.
    if (m_pLineEdit->text() != text)
        m_pLineEdit->setText(text);
    m_pLabel->SetText(text);
    m_pRadioButton->setText(text);
}

QString CRadioEditComb::GetText() const
{
    return m_strText;
}

void CRadioEditComb::SetId(int id)
{
    m_nId = id;
}

int CRadioEditComb::GetId() const
{
    return m_nId;
}

void CRadioEditComb::SetSelected(bool selected, bool restyle)
{
    m_bSelected = selected;
    // setChecked() does not emit clicked, so selecting from code does not raise SignalSelected.
    m_pRadioButton->setChecked(selected);
    if (!restyle)
        return;
    setObjectName(selected ? QStringLiteral("SelectRadioEditComb") : QStringLiteral("RadioEditComb"));
    // A style sheet rule that selects on the object name is applied again only when the widget is
    // polished anew.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

bool CRadioEditComb::IsSelected() const
{
    return m_bSelected;
}

void CRadioEditComb::ShowTooltip(const QString& text)
{
    // The line edit's position is relative to this frame, so the frame does the mapping to the
    // screen.
    CToolTip::ShowText(mapToGlobal(m_pLineEdit->pos()), text, nullptr, QRect());
}

void CRadioEditComb::SetFocus()
{
    if (QWidget* child = ShownChild())
        child->setFocus();
}

void CRadioEditComb::SetMaxLength(int length)
{
    m_pLineEdit->setMaxLength(length);
}

const QValidator* CRadioEditComb::Validator() const
{
    return m_pLineEdit->validator();
}

void CRadioEditComb::SetLRMargins(int left, int right)
{
    // Bounded before the comparison, so a request that is cut to the present values counts as no
    // change.
    left = BoundedLength(left);
    right = BoundedLength(right);
    if (left == m_nLeftWidth && right == m_nRightWidth)
        return;
    m_nLeftWidth = left;
    m_nRightWidth = right;
    FitShownChild();
}

void CRadioEditComb::SetSubWidgetFixedSize(const QSize& requested)
{
    const QSize size(BoundedExtent(requested.width()), BoundedExtent(requested.height()));
    setFixedSize(size);
    // A frame 200 wide with widths of 10 and 20 leaves 170; widths larger than the frame give 0
    // and not a negative size.
    const int childWidth = qMax(0, size.width() - m_nLeftWidth - m_nRightWidth);
    const QList<QWidget*> children = {m_pLineEdit, m_pRadioButton, m_pLabel};
    // Hidden children are sized too, so that they already fit when SetShowOption shows them.
    for (QWidget* child : children) {
        child->setFixedHeight(size.height());
        child->setFixedWidth(childWidth);
    }
}

bool CRadioEditComb::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->inherits("QLineEdit")) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The filter runs before the line edit handles the key, so GetText() is current by the
        // time Return leads to editingFinished.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select)
            SetText(m_pLineEdit->text());
    }
    return CFrame::eventFilter(watched, event);
}

void CRadioEditComb::mousePressEvent(QMouseEvent* event)
{
    // The mode decides, not the spot: while the label is shown, a press on the frame's empty
    // margin counts as well.
    if (m_eShowOption == ShowLabel) {
        // A slot may delete the composite.
        const QPointer<CRadioEditComb> guard(this);
        Q_EMIT SignalMousePressLabel();
        if (!guard)
            return;
    }
    CFrame::mousePressEvent(event);
}

void CRadioEditComb::OnSetSelected()
{
    // A lone radio button unchecks itself when clicked while checked.
    if (sender() == m_pRadioButton)
        m_pRadioButton->setChecked(true);
    // m_bSelected is not changed here; whoever receives the signal decides and calls SetSelected.
    Q_EMIT SignalSelected(m_nId);
}

void CRadioEditComb::OnSetText(const QString& text)
{
    SetText(text);
}

void CRadioEditComb::Init()
{
    m_pLayout = new QHBoxLayout;
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    // The left gap is fixed, whereas the spacer added last may grow and take up spare width.
    m_pLayout->addItem(new QSpacerItem(m_nLeftWidth, kSpacerHeight, QSizePolicy::Fixed, QSizePolicy::Minimum));

    m_pRadioButton = new CRadioButton(this);
    m_pRadioButton->setMinimumWidth(kChildMinimumWidth);
    m_pLayout->addWidget(m_pRadioButton);
    connect(m_pRadioButton, &QAbstractButton::clicked, this, &CRadioEditComb::OnSetSelected);

    m_pLineEdit = new CValidateLineEdit(this);
    m_pLineEdit->setMinimumWidth(kChildMinimumWidth);
    // Needed for eventFilter() to see the Return keys, which go to the line edit and not to this
    // frame.
    m_pLineEdit->installEventFilter(this);
    m_pLayout->addWidget(m_pLineEdit);
    // Entering the line edit counts as choosing this entry, just like a click on the radio button.
    connect(m_pLineEdit, &CLineEdit::SignalFocusIn, this, &CRadioEditComb::OnSetSelected);
    connect(m_pLineEdit, &CValidateLineEdit::SignalTextChanged, this, &CRadioEditComb::OnSetText);
    connect(m_pLineEdit, &QLineEdit::editingFinished, this, &CRadioEditComb::SignalEditingFinished);

    m_pLabel = new CLabel(this);
    m_pLabel->setMinimumWidth(kChildMinimumWidth);
    m_pLayout->addWidget(m_pLabel);

    m_pLayout->addItem(new QSpacerItem(m_nRightWidth, kSpacerHeight, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // The layout was created without a parent; from here on the frame owns it and arranges the
    // children.
    setLayout(m_pLayout);
}

QWidget* CRadioEditComb::ShownChild() const
{
    switch (m_eShowOption) {
    case ShowRadioButton: return m_pRadioButton;
    case ShowLineEdit: return m_pLineEdit;
    case ShowLabel: return m_pLabel;
    // Options without a single child of their own, such as ShowAll, give null, which the callers
    // test for.
    default: return nullptr;
    }
}

void CRadioEditComb::FitShownChild()
{
    // Replaces the initial minimum of 90, for the shown child only; SetShowOption calls this again
    // for the next one.
    if (QWidget* child = ShownChild())
        child->setMinimumWidth(qMax(0, width() - m_nLeftWidth - m_nRightWidth));
}

} // namespace TalvoGUIToolkit
