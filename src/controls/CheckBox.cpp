/*
 * Both constructors give the check box a style sheet of its own that sizes the indicator, so a
 * later setStyleSheet call on the same box replaces that size.
 */
#include "controls/CheckBox.h"

namespace TalvoGUIToolkit {

namespace {

constexpr int kIndicatorSize = 24;

QString IndicatorStyleSheet()
{
    return QStringLiteral("QCheckBox::indicator{width: %1px; height: %1px}").arg(kIndicatorSize);
}

} // namespace

CCheckBox::CCheckBox(QWidget* parent)
    : QCheckBox(parent)
{
    setStyleSheet(IndicatorStyleSheet());
}

CCheckBox::CCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent)
{
    setStyleSheet(IndicatorStyleSheet());
}

CCheckBox::~CCheckBox() = default;

} // namespace TalvoGUIToolkit
