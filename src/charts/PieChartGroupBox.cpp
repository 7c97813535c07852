/*
 * Frames a pie chart with a header and a legend, and shows or hides parts by draw style.
 * SetDrawStyle hands the style to the chart, keeps it in m_eDrawStyle for the frame and the
 * visibility rules, and lets m_istyle follow it. PrepareElements fills chart and legend from one
 * list, so their order agrees.
 */
#include "charts/PieChartGroupBox.h"

#include "charts/PieChartGroupBoxUi_p.h"

#include <QtGui/QPainter>

namespace TalvoGUIToolkit {

namespace {

const QColor kFrameColour(200, 200, 200);
// The header row is 34 px high; the line lies in the layout's gap under it.
constexpr int kHeaderLineY = 34;

} // namespace

CPieChartGroupBox::CPieChartGroupBox(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::PieChartGroupBoxUi)
{
    // Creates the child widgets, so it must run before anything else uses ui.
    ui->setupUi(this);
    ui->pPieChartWidget->SetDrawStyle(m_eDrawStyle);
    InitUi();
    update();
    FollowDrawStyle();
}

CPieChartGroupBox::~CPieChartGroupBox()
{
    delete ui;
}

void CPieChartGroupBox::PrepareElements(const QList<PieChartStruct>& elements)
{
    ui->pPieChartWidget->PrepareElements(elements);
    QList<TitleBar> titles;
    titles.reserve(elements.size());
    for (const PieChartStruct& element : elements)
        titles.append(TitleBar{element.name, element.colour});
    ui->pInfomationWidget->LayoutElements(titles);
}

void CPieChartGroupBox::SetDrawStyle(const DrawStyle& style)
{
    ui->pPieChartWidget->SetDrawStyle(style);
    m_eDrawStyle = style;
    InitUi();
    update();
    FollowDrawStyle();
}

void CPieChartGroupBox::SetInformationLabelText(const QString& text)
{
    // In other styles the text is dropped, not kept for a later switch to DrawRingStyle.
    if (m_eDrawStyle == DrawRingStyle)
        ui->pPieChartWidget->SetInformationLabelText(text);
}

void CPieChartGroupBox::SetModuleText(const QString& text)
{
    ui->pModuleLabel->setText(text);
}

void CPieChartGroupBox::SetModulePixmap(const QPixmap& pixmap)
{
    ui->pIconLabel->setPixmap(pixmap);
}

int CPieChartGroupBox::GetStyle() const
{
    return m_istyle;
}

void CPieChartGroupBox::SetStyle(int style)
{
    // Changes only what GetStyle returns; the next SetDrawStyle within the range of
    // FollowDrawStyle overwrites it.
    m_istyle = style;
}

void CPieChartGroupBox::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    QPen pen;
    pen.setColor(kFrameColour);
    painter.setPen(pen);
    // Leaves one pixel free on each side: at width 100 the outline runs from x 1 to 98.
    painter.drawRect(QRect(1, 1, width() - 3, height() - 3));
    if (m_eDrawStyle == DrawRingStyle)
        painter.drawLine(1, kHeaderLineY, width() - 3, kHeaderLineY);
}

void CPieChartGroupBox::InitUi()
{
    const bool titleOnly = m_eDrawStyle == DrawLegendPieStyle || m_eDrawStyle == DrawGaugeStyle;
    ui->pIconLabel->setVisible(!titleOnly);
    ui->pModuleLabel->setAlignment(titleOnly ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    ui->pInfomationWidget->setVisible(!titleOnly);
}

void CPieChartGroupBox::FollowDrawStyle()
{
    // Relies on the order of the enum's values; a style outside the range leaves m_istyle as it
    // was.
    if (m_eDrawStyle >= DrawRingStyle && m_eDrawStyle <= DrawGaugeStyle)
        m_istyle = m_eDrawStyle;
}

} // namespace TalvoGUIToolkit
