/*
 * Lays out one group's bar as hidden info button, title, stretch, host buttons and fold button,
 * and passes what happens on it on as signals. The bar keeps no folded state and acts on nothing
 * itself: CPictureGroup fills it through AddButton(), sets its look and answers the signals.
 * Clicks on host buttons meet in OnBtnClicked(), which finds the id again through m_mapButtons.
 */
#include "pictures/TitleBar.h"

#include "Button/PushButton.h"

#include <QtGui/QIcon>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace TalvoGUIToolkit {

namespace {
constexpr int kSpacing = 3;
constexpr int kSideMargin = 6;
const QSize kExInfoButtonSize(24, 24);
const QSize kExpandButtonSize(22, 22);
const QSize kHostButtonSize(32, 24);
} // namespace

CTitleBar::CTitleBar(const QString& title, unsigned int groupId, QWidget* parent)
    : QFrame(parent)
    , m_nGroupId(groupId)
    , m_pTitleLabel(new QLabel(title, this))
    , m_pLayout(new QHBoxLayout(this))
    , m_pExpandButton(new CPushButton(this))
    , m_pExInfoButton(new CPushButton(this))
{
    setObjectName(QStringLiteral("CTitleBar"));
    m_pTitleLabel->setObjectName(QStringLiteral("label"));
    m_pTitleLabel->setToolTip(title);
    m_pLayout->setSpacing(kSpacing);
    m_pLayout->setContentsMargins(kSideMargin, 0, kSideMargin, 0);

    m_pExInfoButton->setObjectName(QStringLiteral("m_pExInfoButton"));
    m_pExInfoButton->setMinimumSize(kExInfoButtonSize);
    m_pExInfoButton->setMaximumSize(kExInfoButtonSize);
    // While hidden it takes no room in the layout, so the title starts at the left margin.
    m_pExInfoButton->hide();
    m_pLayout->addWidget(m_pExInfoButton);
    connect(m_pExInfoButton, &CPushButton::SignalMouseEnter, this, &CTitleBar::SignalShowExInfo);
    connect(m_pExInfoButton, &CPushButton::SignalMouseLeave, this, &CTitleBar::SignalHideExInfo);

    m_pLayout->addWidget(m_pTitleLabel);
    // Takes the spare width, which keeps the buttons at the right end.
    m_pLayout->addItem(new QSpacerItem(6, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pExpandButton->setFixedSize(kExpandButtonSize);
    SetExpandState(true);
    m_pLayout->addWidget(m_pExpandButton);
    connect(m_pExpandButton, &QPushButton::clicked, this, &CTitleBar::SignalExpandBtnClicked);
}

CTitleBar::~CTitleBar() = default;

void CTitleBar::SetExpandState(bool expanded)
{
    m_pExpandButton->setObjectName(expanded ? QStringLiteral("m_pExpandButton") : QStringLiteral("m_pFoldButton"));
    m_pExpandButton->setToolTip(expanded ? tr("Shrink") : tr("Expand"));
}

void CTitleBar::OnBtnClicked()
{
    // The button pointer is looked up as a value; one without an entry gives id 0.
    Q_EMIT SignalBtnClicked(m_mapButtons.key(qobject_cast<QPushButton*>(sender()), 0), m_nGroupId);
}

void CTitleBar::mouseDoubleClickEvent(QMouseEvent*)
{
    // The base class is not called, so the event stays accepted and does not go on to the parent.
    Q_EMIT SignalDbClicked(m_nGroupId);
}

// Qt sends crossings also while it shows or hides the bar under the mouse, and goes on with it after: the
// signals follow once Qt has finished, queued with the bar as context.
void CTitleBar::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    // A bar destroyed first takes the queued call with it.
    QMetaObject::invokeMethod(this, &CTitleBar::SignalEnter, Qt::QueuedConnection);
}

void CTitleBar::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    QMetaObject::invokeMethod(this, &CTitleBar::SignalLeave, Qt::QueuedConnection);
}

void CTitleBar::AddButton(int id, const QString& text, const QString& tips, const QIcon& icon)
{
    auto* button = new CPushButton(this);
    button->setFixedSize(kHostButtonSize);
    if (!icon.isNull())
        button->setIcon(icon);
    if (!text.isEmpty())
        button->setText(text);
    if (!tips.isEmpty())
        button->setToolTip(tips);
    // Inserted right before the fold button, so host buttons stand in the order they were added.
    m_pLayout->insertWidget(m_pLayout->indexOf(m_pExpandButton), button);
    m_mapButtons.insert(id, button);
    connect(button, &QPushButton::clicked, this, &CTitleBar::OnBtnClicked);
}

} // namespace TalvoGUIToolkit
