/*
 * Stacks a chart over a label and passes slices and draw style on to the chart, text to the label.
 * Both are children of this widget, which deletes them with itself.
 */
#include "charts/PieChartContainer.h"

#include "charts/PieChartWidget.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace TalvoGUIToolkit {

namespace {

constexpr int kLabelHeight = 24;

} // namespace

CPieChartContainer::CPieChartContainer(QWidget* parent)
    : QWidget(parent)
    , m_pPieChartWidget(new CPieChartWidget(this))
{
    m_pInformationLabel = new QLabel(this);
    m_pInformationLabel->setAlignment(Qt::AlignHCenter);
    // With the label's height fixed, the chart takes up any change in the container's height.
    m_pInformationLabel->setFixedHeight(kLabelHeight);
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->addWidget(m_pPieChartWidget);
    m_pLayout->addWidget(m_pInformationLabel);
}

CPieChartContainer::~CPieChartContainer() = default;

void CPieChartContainer::PrepareElements(const QList<PieChartStruct>& elements)
{
    m_pPieChartWidget->PrepareElements(elements);
}

void CPieChartContainer::SetDrawStyle(const DrawStyle& style)
{
    m_pPieChartWidget->SetDrawStyle(style);
}

void CPieChartContainer::SetInformationLabelText(const QString& text)
{
    m_pInformationLabel->setText(text);
}

} // namespace TalvoGUIToolkit
