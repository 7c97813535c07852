/*
 * Builds a label that is edited in place, out of a stack with a display page and an edit page. The
 * constructor creates both pages through InitUI, then connects the three buttons, whose slots
 * switch between them. New content, from the host or a confirmed edit, goes through
 * SetDisplayContents, which stores it trimmed, picks the object name, fills the display edit and
 * has AdjustDisplayLabelWidth fit its size to the text. m_displayContents stays empty while the
 * default text is on screen.
 */
#include "controls/EditableLabel.h"

#include "Button/PushButton.h"
#include "controls/LineEdit.h"
#include "controls/TextEdit.h"

#include <QtCore/QTimer>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QStyle>

#include <cmath>

namespace TalvoGUIToolkit {

namespace {

constexpr char kDisplayDefaultName[] = "ptr_display_default_";
constexpr char kDisplayValidName[] = "ptr_display_valid_";
// Both indexes must match the order in which InitUI adds the pages to the stack.
constexpr int kDisplayPage = 0;
constexpr int kEditPage = 1;
constexpr int kLayoutSpacing = 6;
constexpr int kHorizontalSpacing = 10;
constexpr int kDisplayMaxWidth = 308;
constexpr int kRowHeight = 30;
constexpr int kButtonSize = 24;
constexpr int kMaxEditLength = 1024;
constexpr int kSpacerWidth = 10;
constexpr int kSpacerHeight = 20;

void SetFixedButton(CPushButton* button)
{
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMinimumSize(kButtonSize, kButtonSize);
    button->setMaximumSize(kButtonSize, kButtonSize);
}

void SetPageLayoutSpacing(QGridLayout* layout)
{
    layout->setSpacing(kLayoutSpacing);
    layout->setHorizontalSpacing(kHorizontalSpacing);
    layout->setVerticalSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
}

} // namespace

CEditableLabel::CEditableLabel(QWidget* parent)
    : QWidget(parent)
{
    InitUI();
    m_pStackWidget->setCurrentIndex(kDisplayPage);
    connect(m_pEditButton, &QPushButton::clicked, this, &CEditableLabel::OnEditClicked);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &CEditableLabel::OnConfirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &CEditableLabel::OnCancelClicked);
}

CEditableLabel::~CEditableLabel() = default;

void CEditableLabel::SetDefaultDisplayContent(const QString& text)
{
    m_defaultDisplayContent = text;
}

// Whitespace alone counts as no content: "  Bob " is stored as "Bob", while "   " becomes empty
// and brings up the default text. With showDisplay false the current page stays as it is;
// OnConfirmClicked passes that and switches the page itself.
void CEditableLabel::SetDisplayContents(const QString& text, bool showDisplay)
{
    m_displayContents = text.trimmed();
    if (showDisplay) {
        m_pDisplayEdit->show();
        m_pStackWidget->setCurrentIndex(kDisplayPage);
    }
    const bool hasContent = !m_displayContents.isEmpty();
    // The name is set before the text is measured, since polishing under the new name can change
    // the font that AdjustDisplayLabelWidth reads.
    SetDisplayObjectName(QLatin1String(hasContent ? kDisplayValidName : kDisplayDefaultName));
    const QString shown = hasContent ? m_displayContents : m_defaultDisplayContent;
    // Plain text: a name such as "<b>" is shown as typed.
    m_pDisplayEdit->setPlainText(shown);
    AdjustDisplayLabelWidth(shown);
}

QString CEditableLabel::GetDiaplayContents()
{
    return m_displayContents;
}

void CEditableLabel::OnEditClicked()
{
    m_pEdit->clear();
    if (!m_displayContents.isEmpty())
        m_pEdit->setText(m_displayContents);
    else
        m_pEdit->setPlaceholderText(m_defaultDisplayContent);
    // The edit page is still hidden here, so Qt remembers the request and gives the line edit the
    // focus when the page appears.
    m_pEdit->setFocus();
    // Hidden explicitly, so switching the page back is not enough: each way back to the display
    // page calls show() on the edit as well.
    m_pDisplayEdit->hide();
    m_pStackWidget->setCurrentIndex(kEditPage);
}

void CEditableLabel::OnConfirmClicked()
{
    const QString typed = m_pEdit->text();
    SetDisplayContents(typed, false);
    m_pDisplayEdit->show();
    m_pStackWidget->setCurrentIndex(kDisplayPage);
    // Emitted last, so a slot already finds the new content stored and the display page in front.
    // For " Bob " the slot gets the spaces too, while GetDiaplayContents answers "Bob".
    Q_EMIT SignalRestoreText(typed);
}

// Typing changes neither the stored content nor the display edit's text, so there is nothing to
// restore.
void CEditableLabel::OnCancelClicked()
{
    m_pDisplayEdit->show();
    m_pStackWidget->setCurrentIndex(kDisplayPage);
}

void CEditableLabel::InitUI()
{
    m_pMainLayout = new QGridLayout(this);
    m_pMainLayout->setObjectName(QStringLiteral("ptr_main_layout_"));
    m_pMainLayout->setSpacing(0);
    m_pMainLayout->setContentsMargins(0, 0, 0, 0);

    m_pStackWidget = new QStackedWidget(this);
    m_pStackWidget->setObjectName(QStringLiteral("ptr_stack_widget_"));
    m_pStackWidget->setLineWidth(0);

    m_pDisplayPage = new QWidget;
    m_pDisplayPage->setObjectName(QStringLiteral("ptr_display_page_"));
    m_pDisplayLayout = new QGridLayout(m_pDisplayPage);
    m_pDisplayLayout->setObjectName(QStringLiteral("ptr_display_layout_"));
    SetPageLayoutSpacing(m_pDisplayLayout);

    m_pDisplayEdit = new CTextEdit(m_pDisplayPage);
    m_pDisplayEdit->setObjectName(QLatin1String(kDisplayDefaultName));
    m_pDisplayEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pDisplayEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Read-only first: setReadOnly() would give back mouse selection.
    m_pDisplayEdit->setReadOnly(true);
    m_pDisplayEdit->setTextInteractionFlags(Qt::NoTextInteraction);
    m_pDisplayEdit->setFrameShape(QFrame::NoFrame);
    m_pDisplayEdit->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    m_pDisplayEdit->setEnabled(false);
    m_pDisplayEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_pDisplayEdit->setMaximumWidth(kDisplayMaxWidth);
    m_pDisplayEdit->setMinimumHeight(kRowHeight);
    m_pDisplayLayout->addWidget(m_pDisplayEdit, 0, 0);

    m_pEditButton = new CPushButton(m_pDisplayPage);
    m_pEditButton->setObjectName(QStringLiteral("ptr_edit_btn_"));
    SetFixedButton(m_pEditButton);
    m_pDisplayLayout->addWidget(m_pEditButton, 0, 1);
    // This spacer takes the spare width of the row, which keeps the edit button right beside the
    // text instead of at the far edge.
    m_pDisplayLayout->addItem(new QSpacerItem(kSpacerWidth, kSpacerHeight, QSizePolicy::Expanding, QSizePolicy::Minimum),
                              0, 2);
    m_pStackWidget->addWidget(m_pDisplayPage);

    m_pEditPage = new QWidget;
    m_pEditPage->setObjectName(QStringLiteral("ptr_edit_page_"));
    m_pEditLayout = new QGridLayout(m_pEditPage);
    m_pEditLayout->setObjectName(QStringLiteral("ptr_edit_layout_"));
    SetPageLayoutSpacing(m_pEditLayout);

    m_pEdit = new CLineEdit(m_pEditPage);
    m_pEdit->setObjectName(QStringLiteral("ptr_edit_"));
    m_pEdit->setMaxLength(kMaxEditLength);
    m_pEdit->setMinimumSize(0, kRowHeight);
    m_pEdit->setMaximumSize(QWIDGETSIZE_MAX, kRowHeight);
    m_pEditLayout->addWidget(m_pEdit, 0, 0);

    m_pConfirmButton = new CPushButton(m_pEditPage);
    m_pConfirmButton->setObjectName(QStringLiteral("ptr_confirm_btn_"));
    SetFixedButton(m_pConfirmButton);
    m_pEditLayout->addWidget(m_pConfirmButton, 0, 1);
    m_pCancelButton = new CPushButton(m_pEditPage);
    m_pCancelButton->setObjectName(QStringLiteral("ptr_cancel_btn_"));
    SetFixedButton(m_pCancelButton);
    m_pEditLayout->addWidget(m_pCancelButton, 0, 2);
    m_pStackWidget->addWidget(m_pEditPage);

    m_pMainLayout->addWidget(m_pStackWidget, 0, 0);

    SetDisplayObjectName(QLatin1String(kDisplayDefaultName));
    m_pTextLayout = std::make_unique<QTextLayout>();
    m_pTextLayout->setFont(m_pDisplayEdit->font());
}

// Gives the edit the width its text needs on one line, capped by what the page leaves beside the
// button. With a page 300 wide, a button of 24 and a document margin of 4, available is 300 - 24 +
// 1 = 277: a text 100.3 wide gets ceil(108.3) = 109, one 400 wide gets 277 and wraps.
void CEditableLabel::AdjustDisplayLabelWidth(const QString& text)
{
    // The display layout's horizontal and vertical spacings differ, so spacing() reads -1 here.
    const int available = qMax(0, m_pDisplayPage->width() - m_pEditButton->width() - m_pDisplayLayout->spacing());

    // A style sheet may have given the display edit another font since the last time.
    m_pTextLayout->setFont(m_pDisplayEdit->font());
    m_pTextLayout->setText(text);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    m_pTextLayout->setTextOption(option);
    m_pTextLayout->beginLayout();
    QTextLine line = m_pTextLayout->createLine();
    // Without wrapping, the line holds the whole text even at width 0, and naturalTextWidth then
    // reports its full length.
    line.setLineWidth(0);
    const qreal natural = line.naturalTextWidth();
    m_pTextLayout->endLayout();
    const int needed = int(std::ceil(natural + 2 * m_pDisplayEdit->document()->documentMargin()));
    // From the first call on, this replaces the maximum width set in InitUI.
    m_pDisplayEdit->setFixedWidth(qMin(needed, available));
    m_pTextLayout->clearLayout();

    // The document wraps to the new width only once the edit has been resized.
    QTimer::singleShot(0, this, [this] {
        // A hidden edit has not laid its document out yet (it would read 0 high): lay it out at the
        // width its viewport has, as the edit does itself once shown.
        QTextDocument* document = m_pDisplayEdit->document();
        document->setTextWidth(m_pDisplayEdit->width() - 2 * m_pDisplayEdit->frameWidth());
        // Replaces the minimum height from InitUI as well, so the height follows the number of
        // wrapped lines.
        m_pDisplayEdit->setFixedHeight(int(document->size().height()));
    });
}

void CEditableLabel::SetDisplayObjectName(const QString& name)
{
    // Style sheets select on the name; a new name needs a new polish.
    m_pDisplayEdit->setObjectName(name);
    m_pDisplayEdit->style()->unpolish(m_pDisplayEdit);
    m_pDisplayEdit->style()->polish(m_pDisplayEdit);
    m_pDisplayEdit->update();
}

} // namespace TalvoGUIToolkit
