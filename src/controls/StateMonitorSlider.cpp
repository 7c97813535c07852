/*
 * Shows a percentage as text and in a CFancyFrame, with a title before them. SetInit must come
 * first: it builds the labels, the frame and the layout once, in a row or a column. A set m_pFrame
 * marks that this has happened, and until then the other methods change nothing. Updates then pass
 * one bounded value to both the state label and the frame.
 */
#include "controls/StateMonitorSlider.h"

#include "Label/Label.h"
#include "controls/FancyFrame.h"

#include <QtWidgets/QBoxLayout>

namespace TalvoGUIToolkit {

namespace {

constexpr int kHorizontalLeftMargin = 10;
constexpr int kHorizontalSpacing = 20;
constexpr int kVerticalSpacing = 7;
constexpr int kVerticalLabelHeight = 17;

} // namespace

CStateMonitorSlider::CStateMonitorSlider(QWidget* parent)
    : CWidget(parent)
{
}

CStateMonitorSlider::~CStateMonitorSlider() = default;

void CStateMonitorSlider::SetInit(InitStyle style)
{
    // A second layout on the widget would be refused.
    if (m_pFrame)
        return;
    QBoxLayout* layout = nullptr;
    switch (style) {
    case HorizontalStyle:
        layout = new QHBoxLayout(this);
        layout->setContentsMargins(kHorizontalLeftMargin, 0, 0, 0);
        layout->setSpacing(kHorizontalSpacing);
        break;
    case VerticalStyle:
        layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(kVerticalSpacing);
        break;
    default:
        // Nothing has been created yet, so a later call with a known style still works.
        return;
    }
    m_pTitleLabel = new CLabel(this);
    m_pFrame = new CFancyFrame(this);
    m_pStateLabel = new CLabel(this);
    if (style == VerticalStyle) {
        m_pTitleLabel->setObjectName(QStringLiteral("m_pTitleLabel"));
        m_pStateLabel->setObjectName(QStringLiteral("m_pStateLabel"));
        for (CLabel* label : {m_pTitleLabel, m_pStateLabel}) {
            label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
            label->setFixedHeight(kVerticalLabelHeight);
        }
        // The frame takes the height the labels leave: of 200 pixels, two labels of 17 and two
        // gaps of 7 leave it 152.
        m_pFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    }
    layout->addWidget(m_pTitleLabel);
    layout->addWidget(m_pFrame);
    layout->addWidget(m_pStateLabel);
}

void CStateMonitorSlider::SetTitle(const QString& title)
{
    // A title given before SetInit is dropped, not kept for later.
    if (m_pTitleLabel)
        m_pTitleLabel->setText(title);
}

void CStateMonitorSlider::HideTitle()
{
    if (m_pTitleLabel)
        m_pTitleLabel->hide();
}

CFancyFrame* CStateMonitorSlider::GetFrame()
{
    return m_pFrame;
}

void CStateMonitorSlider::SetGradientParams(QVector<GradientParam>& params)
{
    if (m_pFrame)
        m_pFrame->SetGradientParams(params);
}

void CStateMonitorSlider::OnUpdateStateMonitor(int v)
{
    if (!m_pFrame)
        return;
    // 130 shows as 100 %, -5 as 0 %.
    v = qBound(0, v, 100);
    m_pStateLabel->setText(QStringLiteral("%1 %").arg(v));
    m_pFrame->SetValue(v);
}

} // namespace TalvoGUIToolkit
