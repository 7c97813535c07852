/*
 * Draws an idle cell and keeps its number label and close button in step with the state held by
 * the base class. A number change arrives through the base's signal and is written to the label,
 * while closing is only reported by signal with the cell's id. Painting goes from the dark fill to
 * the border and then the base class.
 */
#include "WidgetLayout/SilenceWidget.h"

#include <QtGui/QPainter>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpacerItem>

namespace TalvoGUIToolkit {

namespace {

constexpr int kNumberLabelSize = 44;
constexpr int kCloseButtonSize = 26;
// The cell's dark fill with a slightly lighter inside 2 pixels in from the edges.
constexpr QRgb kOuterColor = 0xff1a1a1a;
constexpr QRgb kInnerColor = 0xff222222;
constexpr int kInnerInset = 2;

} // namespace

CSilenceWidget::CSilenceWidget(QWidget* parent)
    : CGUIBaseWidget(parent, true, false)
{
    ptr_title_label_ = new QLabel(this);
    ptr_title_label_->setObjectName(QStringLiteral("ptr_title_label_"));
    ptr_title_label_->setFixedSize(kNumberLabelSize, kNumberLabelSize);
    // A direct connection updates the label before the emitting call returns.
    connect(this, &CGUIBaseWidget::SignalTileNumberChanged, this, &CSilenceWidget::OnChangeTitleNum,
            static_cast<Qt::ConnectionType>(Qt::UniqueConnection | Qt::DirectConnection));
    ptr_title_label_->show();

    ptr_close_button_ = new QPushButton(this);
    ptr_close_button_->setObjectName(QStringLiteral("ptr_close_button_"));
    ptr_close_button_->setFixedSize(kCloseButtonSize, kCloseButtonSize);
    // Starts the button in line with the base's flag; SetShutdownEnabled relies on the two
    // agreeing when it skips an unchanged value.
    ptr_close_button_->setVisible(m_bShutdownEnabled);
    ptr_close_button_->setCursor(Qt::ArrowCursor);
    connect(ptr_close_button_.data(), &QPushButton::clicked, this, [this]() { OnClosePlayWnd(true); });

    auto* layout = new QGridLayout(this);
    layout->setAlignment(Qt::AlignCenter);
    layout->setContentsMargins(2, 2, 4, 2);
    layout->setSpacing(0);
    layout->addWidget(ptr_title_label_, 0, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(ptr_close_button_, 0, 2, Qt::AlignRight | Qt::AlignTop);
    // The stretching spacers in column 1 and row 1 take up the spare room, which holds the label
    // and the button in the top corners.
    layout->addItem(new QSpacerItem(10, 10, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    layout->addItem(new QSpacerItem(10, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0, 1, 3);

    // Comes after the connection above, so that a change signalled by this call reaches the label.
    SetTileNumber(0);
}

CSilenceWidget::~CSilenceWidget() = default;

WidgetType CSilenceWidget::WidgetTypes()
{
    return WIDGET_TYPE_SILENCE;
}

// Does not hide or delete the cell; whoever receives the signal decides what happens to it.
void CSilenceWidget::ClosePlayWnd()
{
    Q_EMIT SignalSilenceWidgetClosed(m_layoutElement.id);
}

QPixmap CSilenceWidget::GetWidgetPixmap()
{
    return grab();
}

void CSilenceWidget::ShowTileNumber(bool show)
{
    if (ptr_title_label_)
        ptr_title_label_->setVisible(show);
}

void CSilenceWidget::SetShutdownEnabled(bool enabled)
{
    if (!ptr_close_button_ || enabled == m_bShutdownEnabled)
        return;
    m_bShutdownEnabled = enabled;
    ptr_close_button_->setVisible(enabled);
}

void CSilenceWidget::OnChangeTitleNum(int, int)
{
    // The arguments are ignored and the member is read, so it must hold the new number before the
    // signal is emitted. 7 is shown as "07" and 123 as "123".
    if (ptr_title_label_)
        ptr_title_label_->setText(QString::asprintf("%02d", m_nTileNumber));
}

void CSilenceWidget::paintEvent(QPaintEvent* event)
{
    {
        // The block ends this painter before the border and base painting, which may need their
        // own on the same cell. In a cell of 100 x 80 the inner fill covers 96 x 76, leaving the
        // outer colour as a 2-pixel frame.
        QPainter painter(this);
        painter.fillRect(rect(), QColor(kOuterColor));
        painter.fillRect(rect().adjusted(kInnerInset, kInnerInset, -kInnerInset, -kInnerInset), QColor(kInnerColor));
    }
    PaintBorder(false);
    CGUIBaseWidget::paintEvent(event);
}

} // namespace TalvoGUIToolkit
