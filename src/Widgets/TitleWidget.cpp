/*
 * Lays out a title bar as a row of icon, title and appended items. The title calls forward to the
 * CTitleLabel, which stores and paints the content, while the layout calls forward to the
 * CHBoxLayout.
 */
#include "Widgets/TitleWidget.h"

#include "Widgets/HBoxLayout.h"
#include "Widgets/TitleLabel.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QLabel>

namespace TalvoGUIToolkit {

CTitleWidget::CTitleWidget(QWidget* parent)
    : CFancyTitle(parent)
    , m_pIconLabel(new QLabel(this))
    , m_pTitleLabel(new CTitleLabel(this))
    , m_pHBoxLayout(new CHBoxLayout(this))
{
    m_pIconLabel->setObjectName(QStringLiteral("pIconLabel"));
    m_pTitleLabel->setObjectName(QStringLiteral("pTitleLabel"));
    // Hidden until SetTitleIcon gets a pixmap that is not null.
    m_pIconLabel->hide();

    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The title takes the row's spare width, which pushes items appended without a stretch of
    // their own to the far end.
    policy.setHorizontalStretch(1);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(m_pTitleLabel->sizePolicy().hasHeightForWidth());
    m_pTitleLabel->setSizePolicy(policy);

    // The order of insertion is the order in the row, so the icon and title go in before a caller
    // can append anything.
    m_pHBoxLayout->AddWidget(m_pIconLabel);
    m_pHBoxLayout->AddWidget(m_pTitleLabel);
}

CTitleWidget::~CTitleWidget() = default;

void CTitleWidget::SetTitle(const QString& title)
{
    m_pTitleLabel->SetTitleText(title);
}

QString CTitleWidget::GetTitle() const
{
    return m_pTitleLabel->GetTitleText();
}

void CTitleWidget::SetTitlePixmap(const QPixmap& pixmap)
{
    // The stored title is kept, so a null pixmap brings it back.
    m_pTitleLabel->setPixmap(pixmap);
}

void CTitleWidget::SetTitlePixmapAlignment(Qt::Alignment alignment)
{
    // Applies to the text title as well, since the label reads one alignment for both.
    m_pTitleLabel->setAlignment(alignment);
}

void CTitleWidget::SetTitleIcon(const QPixmap& pixmap)
{
    m_pIconLabel->setVisible(!pixmap.isNull());
    m_pIconLabel->setPixmap(pixmap);
}

void CTitleWidget::AddWidget(QWidget* widget)
{
    m_pHBoxLayout->AddWidget(widget);
}

void CTitleWidget::AddLayout(QLayout* layout)
{
    m_pHBoxLayout->AddLayout(layout);
}

void CTitleWidget::SetLayoutContentsMargins(int left, int top, int right, int bottom)
{
    m_pHBoxLayout->SetLayoutContentsMargins(left, top, right, bottom);
}

void CTitleWidget::SetLayoutSpacing(int spacing)
{
    m_pHBoxLayout->SetLayoutSpacing(spacing);
}

} // namespace TalvoGUIToolkit
