/*
 * Fills a designer form's content row with the host's widget and hands the window to a shader when
 * one is given. The constructor, SetContentWidget and SetContentMargin change only the stored
 * pointer or margins, then call ResetLayout, which brings the row in line with them. The shader
 * and the content widget are held through QPointer, so either may be deleted by the host first.
 */
#include "dialogs/FancyContainerWidget.h"

#include "Button/PushButton.h"
#include "controls/IconFontLoader.h"
#include "dialogs/AutoShader.h"
#include "Widgets/GuiFunctions_p.h"

#include "ui_AutoShadeContainer.h"

namespace TalvoGUIToolkit {

namespace {

const QChar kCloseGlyph(0xE6E7);

} // namespace

CFancyContainerWidget::CFancyContainerWidget(QWidget* parent, CAutoShader* shader)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_pUi(new ::Ui::AutoShadeContainer)
    , m_pShader(shader)
{
    // The form names the container only when it has no name yet.
    m_pUi->setupUi(this);
    m_pContentWidget = m_pUi->ptr_content_widget;
    ResetLayout();
    if (m_pShader)
        m_pShader->SetAutoShadeWidget(this);

    CUiSingleton<CIconFontLoader>::Instance().SetIcon(m_pUi->ptr_btn_close, kCloseGlyph, tr("Close"), false);
    connect(m_pUi->ptr_btn_close, &QPushButton::clicked, this, &CFancyContainerWidget::OnCloseBtnClicked);
}

CFancyContainerWidget::~CFancyContainerWidget() = default;

void CFancyContainerWidget::SetAutoShader(CAutoShader* shader)
{
    m_pShader = shader;
    if (m_pShader)
        m_pShader->SetAutoShadeWidget(this);
}

CAutoShader* CFancyContainerWidget::GetAutoShader() const
{
    return m_pShader;
}

void CFancyContainerWidget::SetCloseBtnVisible(bool visible)
{
    m_pUi->ptr_title_widget->setVisible(visible);
}

void CFancyContainerWidget::SetContentWidget(QWidget* widget)
{
    if (!widget)
        return;
    // Only the layout lets go here: the old widget keeps its parent and visibility. The form's own
    // widget is spared because GetUiWidget goes on handing it out.
    if (m_pContentWidget && m_pContentWidget != m_pUi->ptr_content_widget)
        m_pUi->ptr_content_layout->removeWidget(m_pContentWidget);
    m_pContentWidget = widget;
    ResetLayout();
}

void CFancyContainerWidget::SetContentMargin(int top, int left, int right, int bottom)
{
    // Bounded, so that the layout's sums of two margins stay inside int.
    m_nTopMargin = BoundedLength(top);
    m_nLeftMargin = BoundedLength(left);
    m_nRightMargin = BoundedLength(right);
    m_nBottomMargin = BoundedLength(bottom);
    ResetLayout();
}

QWidget* CFancyContainerWidget::GetUiWidget() const
{
    return m_pUi->ptr_content_widget;
}

void CFancyContainerWidget::OnCloseBtnClicked()
{
    close();
}

void CFancyContainerWidget::ResetLayout()
{
    // The index test keeps repeated calls, such as each change of margins, from adding the widget
    // twice. A deleted content widget reads as null and is skipped.
    if (m_pContentWidget && m_pUi->ptr_content_layout->indexOf(m_pContentWidget) < 0)
        m_pUi->ptr_content_layout->addWidget(m_pContentWidget);
    m_pUi->ptr_content_layout->setContentsMargins(m_nLeftMargin, m_nTopMargin, m_nRightMargin, m_nBottomMargin);
}

} // namespace TalvoGUIToolkit
