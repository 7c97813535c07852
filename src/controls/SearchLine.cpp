/*
 * Builds a line edit with two child buttons in a layout inside its frame and keeps the text clear
 * of them. Each text change first updates the clear button and, when reading right to left, the
 * layout, then hands the filter signal to the pending-emit helper. Events and SetTextAndSignal run
 * through that helper, so host slots are not called while Qt's line edit is still working on its
 * text. Return, Enter and the search button meet in one signal, which raises the search signal in
 * turn.
 */
#include "controls/SearchLine.h"

#include "Button/PushButton.h"
#include "Widgets/ArbaricSetting.h"
#include "controls/PendingEmits_p.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStyle>

namespace TalvoGUIToolkit {

namespace {

// Exactly a button and its two vertical margins: 3 + 24 + 3.
constexpr int kHeight = 30;
constexpr int kButtonSize = 24;
constexpr int kButtonSpacing = 1;
// The buttons sit 3 pixels from the top and bottom and 2 from their edge; the text keeps 57 pixels
// free for them (2 + 24 + 1 + 24 + 6) and 5 at the other end.
constexpr int kButtonEdgeMargin = 2;
constexpr int kButtonVerticalMargin = 3;
constexpr int kTextButtonsMargin = 57;
constexpr int kTextFarMargin = 5;
constexpr char kSeparatorColor[] = "#e5e5e5";

// Painting and text changes ask this anew, while Init sets margins and alignment only once, so the
// direction has to be settled before the field is built.
bool ReadsRightToLeft()
{
    return ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::RightToLeft;
}

CPushButton* CreateButton(QWidget* parent, const char* objectName)
{
    auto* button = new CPushButton(parent);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setFixedSize(kButtonSize, kButtonSize);
    // Without its own cursor a button would inherit the line edit's text cursor.
    button->setCursor(Qt::ArrowCursor);
    return button;
}

} // namespace

CSearchLine::CSearchLine(QWidget* parent)
    : QLineEdit(parent)
    , m_pPendingEmits(std::make_unique<CPendingEmits>(this, CPendingEmits::Outside::Queue))
{
    Init();
}

// Defined here, where CPendingEmits is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
CSearchLine::~CSearchLine() = default;

void CSearchLine::Init()
{
    // A second run would add another pair of buttons and double each connection.
    if (m_pClearButton)
        return;
    setFixedHeight(kHeight);

    m_pClearButton = CreateButton(this, "ptr_clear_button_");
    m_pClearButton->hide();
    m_pSearchButton = CreateButton(this, "ptr_search_button_");
    m_pSearchButton->setToolTip(tr("Search"));

    auto* layout = new QHBoxLayout;
    layout->setSpacing(kButtonSpacing);
    layout->addStretch();
    layout->addWidget(m_pClearButton);
    layout->addWidget(m_pSearchButton);

    if (!ReadsRightToLeft()) {
        layout->setContentsMargins(0, kButtonVerticalMargin, kButtonEdgeMargin, kButtonVerticalMargin);
        setTextMargins(kTextFarMargin, 0, kTextButtonsMargin, 0);
        setLayoutDirection(Qt::LeftToRight);
    } else {
        // AlignAbsolute keeps the text at the right edge even when OnTextChanged turns the layout
        // direction, which would otherwise mirror AlignRight to the left.
        setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        layout->setContentsMargins(kButtonEdgeMargin, kButtonVerticalMargin, 0, kButtonVerticalMargin);
        setTextMargins(kTextButtonsMargin, 0, kTextFarMargin, 0);
    }

    setLayout(layout);
    setPlaceholderText(tr("Search"));

    // Slots run in the order they are connected: the text is cleared, the button hidden, then the
    // clear signal handed over.
    connect(m_pClearButton, &QAbstractButton::clicked, this, &QLineEdit::clear);
    connect(m_pClearButton, &QAbstractButton::clicked, m_pClearButton, &QWidget::hide);
    // After the filter change that clear() raised, which waits until Qt's setter is done.
    connect(m_pClearButton, &QAbstractButton::clicked, this,
            [this] { m_pPendingEmits->Emit([this] { Q_EMIT SignalClearBtnClicked(); }); });
    connect(m_pSearchButton, &QAbstractButton::clicked, this, &CSearchLine::SignalSearchButtonClicked);
    // Connected ahead of the filter signal, so the clear button already matches the text when a
    // host slot hears of the change.
    connect(this, &QLineEdit::textChanged, this, &CSearchLine::OnTextChanged);
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_pPendingEmits->Emit([this, text] { Q_EMIT SignalFilterChanged(text); }); });
    connect(this, &CSearchLine::SignalSearchButtonClicked, this, &CSearchLine::SignalSearch);
    // Right to left, the buttons go where the text margins leave room before anything is typed.
    OnTextChanged(text());
}

void CSearchLine::HideSearchBtn(bool hide)
{
    if (hide == m_bSearchBtnHidden)
        return;
    m_bSearchBtnHidden = hide;
    if (hide) {
        disconnect(m_pSearchButton, &QAbstractButton::clicked, this, &CSearchLine::SignalSearchButtonClicked);
        m_pSearchButton->hide();
    } else {
        // Restores the connection Init made; UniqueConnection keeps a click from signalling twice.
        connect(m_pSearchButton, &QAbstractButton::clicked, this, &CSearchLine::SignalSearchButtonClicked,
                Qt::UniqueConnection);
        m_pSearchButton->show();
    }
}

void CSearchLine::SetOutBorders(int left, int top, int right, int bottom)
{
    // Zero still writes a rule, a negative width none: (0, -1, -1, 2) gives a left rule of 0px and
    // a bottom rule of 2px.
    QString rules;
    if (left >= 0)
        rules += QStringLiteral("QLineEdit { border-left: %1px;}").arg(left);
    if (right >= 0)
        rules += QStringLiteral("QLineEdit { border-right: %1px;}").arg(right);
    if (top >= 0)
        rules += QStringLiteral("QLineEdit { border-top: %1px;}").arg(top);
    if (bottom >= 0)
        rules += QStringLiteral("QLineEdit { border-bottom: %1px;}").arg(bottom);
    if (!rules.isEmpty())
        setStyleSheet(rules);
    style()->polish(this);
}

void CSearchLine::SetPlaceholderText(const QString& text)
{
    setPlaceholderText(text);
}

CPushButton* CSearchLine::GetClearButton()
{
    return m_pClearButton;
}

bool CSearchLine::event(QEvent* event)
{
    return m_pPendingEmits->Run(event, [this, event] { return QLineEdit::event(event); });
}

void CSearchLine::SetTextAndSignal(const QString& text)
{
    // There is no event to pass on here, so the helper gets null and the setter reports itself as
    // handled.
    m_pPendingEmits->Run(nullptr, [this, &text] {
        setText(text);
        return true;
    });
}

void CSearchLine::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The base class is skipped and the event stays accepted, so Qt does not offer the key to
        // the parent, such as a dialog with a default button.
        Q_EMIT SignalSearchButtonClicked();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CSearchLine::paintEvent(QPaintEvent* event)
{
    // The base paints first, otherwise the field's background would cover the separator.
    QLineEdit::paintEvent(event);
    if (!m_pClearButton->isVisible())
        return;
    // The line falls into the one-pixel gap between the two buttons.
    const QRect clear = m_pClearButton->geometry();
    QPainter painter(this);
    painter.setPen(QColor(QLatin1String(kSeparatorColor)));
    if (!ReadsRightToLeft())
        painter.drawLine(QPoint(clear.right() + 1, clear.top()), QPoint(clear.right() + 1, clear.bottom()));
    else
        painter.drawLine(QPoint(clear.left() - 1, clear.bottom()), QPoint(clear.left() - 1, clear.top()));
}

void CSearchLine::OnTextChanged(const QString& text)
{
    m_pClearButton->setVisible(!text.isEmpty());
    if (!ReadsRightToLeft())
        return;
    // The buttons stay at the left edge whichever way the text runs.
    auto* buttons = qobject_cast<QBoxLayout*>(layout());
    if (!buttons)
        return;
    // Two reversals cancel out: a right-to-left widget mirrors a left-to-right box, and a
    // left-to-right widget holds a reversed box. Both put the search button leftmost, at 2 to 25,
    // and the clear button from 27, leaving pixel 26 for the separator. Empty text takes the
    // second branch.
    if (text.isRightToLeft()) {
        setLayoutDirection(Qt::RightToLeft);
        buttons->setDirection(QBoxLayout::LeftToRight);
    } else {
        setLayoutDirection(Qt::LeftToRight);
        buttons->setDirection(QBoxLayout::RightToLeft);
    }
}

} // namespace TalvoGUIToolkit
