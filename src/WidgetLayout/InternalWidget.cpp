/*
 * Implements a grid cell whose only content is a number label: the base's tile-number signal sets
 * the text and ShowTileNumber() only the visibility, so a number set while the label is hidden is
 * there once it shows.
 */
#include "WidgetLayout/InternalWidget.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpacerItem>

namespace TalvoGUIToolkit {

namespace {

constexpr int kNumberLabelSize = 44;

} // namespace

CInternalWidget::CInternalWidget(QWidget* parent, bool isEdge)
    : CGUIBaseWidget(parent, false, false)
    , m_bEdge(isEdge)
{
    setMouseTracking(true);

    ptr_label_ = new QLabel(this);
    ptr_label_->setObjectName(QStringLiteral("ptr_label_"));
    ptr_label_->setFixedSize(kNumberLabelSize, kNumberLabelSize);
    ptr_label_->hide();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignTop);
    layout->addWidget(ptr_label_);
    // The expanding spacer takes the width left over, which keeps the label at the left edge.
    layout->addSpacerItem(new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Preferred));

    // Direct, so the text has changed by the time the emit returns.
    connect(this, &CGUIBaseWidget::SignalTileNumberChanged, this, &CInternalWidget::OnChangeTitleNum,
            static_cast<Qt::ConnectionType>(Qt::UniqueConnection | Qt::DirectConnection));
}

CInternalWidget::~CInternalWidget() = default;

WidgetType CInternalWidget::WidgetTypes()
{
    return WIDGET_TYPE_INTERNAL;
}

void CInternalWidget::ClosePlayWnd()
{
}

QPixmap CInternalWidget::GetWidgetPixmap()
{
    return grab();
}

void CInternalWidget::ShowTileNumber(bool show)
{
    if (m_bEdge || !ptr_label_)
        return;
    ptr_label_->setVisible(show);
}

void CInternalWidget::OnChangeTitleNum(int, int)
{
    // Reads the member, not the arguments, so the number must be stored before the signal is
    // emitted; 7 shows as "07".
    if (ptr_label_)
        ptr_label_->setText(QString::asprintf("%02d", m_nTileNumber));
}

} // namespace TalvoGUIToolkit
