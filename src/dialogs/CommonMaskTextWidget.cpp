/*
 * Builds the guide's text box, a title and a text above a row of buttons, and passes each button's
 * click on as a signal of its own. It knows nothing of steps: CCommonMask fills the labels,
 * chooses which buttons show and reacts to the signals.
 */
#include "dialogs/CommonMaskTextWidget.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace TalvoGUIToolkit {

namespace {

constexpr int kTextWidth = 360;

QLabel* WrappedLabel(const QString& name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    // With the width fixed and wrapping on, longer text makes the label taller, never wider.
    label->setFixedWidth(kTextWidth);
    return label;
}

QPushButton* Button(const QString& name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

CCommonMaskTextWidget::CCommonMaskTextWidget(QWidget* parent)
    : QWidget(parent)
    , ptr_title_(WrappedLabel(QStringLiteral("ptr_title_"), this))
    , ptr_text_(WrappedLabel(QStringLiteral("ptr_text_"), this))
    , ptr_next_(Button(QStringLiteral("ptr_next_"), tr("Next"), this))
    , ptr_ignore_(Button(QStringLiteral("ptr_ignore_"), tr("Ignore"), this))
    , ptr_got_it_(Button(QStringLiteral("ptr_got_it_"), tr("Got it"), this))
{
    auto* layout = new QVBoxLayout(this);
    // Ties the box to its size hint, so it resizes by itself when a text changes or a button is
    // shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(ptr_title_);
    layout->addWidget(ptr_text_);
    auto* buttons = new QHBoxLayout;
    // The leading stretch pushes the buttons to the far end; hidden ones take no room, so those
    // left stay there.
    buttons->addStretch();
    buttons->addWidget(ptr_next_);
    buttons->addWidget(ptr_ignore_);
    buttons->addWidget(ptr_got_it_);
    layout->addLayout(buttons);

    connect(ptr_next_, &QPushButton::clicked, this, &CCommonMaskTextWidget::SignalNextClicked);
    connect(ptr_ignore_, &QPushButton::clicked, this, &CCommonMaskTextWidget::SignalIgnoreClicked);
    connect(ptr_got_it_, &QPushButton::clicked, this, &CCommonMaskTextWidget::SignalGotItClicked);
}

CCommonMaskTextWidget::~CCommonMaskTextWidget() = default;

} // namespace TalvoGUIToolkit
