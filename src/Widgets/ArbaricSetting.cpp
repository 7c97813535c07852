/*
 * Keeps both settings as plain ints without checking them, and works out the tool tip offset from
 * the direction stored at the time of the call.
 */
#include "Widgets/ArbaricSetting.h"

#include <QtGui/QFont>
#include <QtGui/QFontMetrics>

namespace TalvoGUIToolkit {

namespace {
constexpr int kTipFontPointSize = 13;
}

ArbaricSetting::ArbaricSetting() = default;
ArbaricSetting::~ArbaricSetting() = default;

ArbaricSetting::ArbaricSetting(const ArbaricSetting& other)
    : CUiSingleton<ArbaricSetting>(other)
    , m_nReadDirection(other.m_nReadDirection)
    , m_nLanguageType(other.m_nLanguageType)
{
}

ArbaricSetting& ArbaricSetting::operator=(const ArbaricSetting& other)
{
    // Only the two values are taken over; the CUiSingleton base is left alone here, while the copy
    // constructor passes it on.
    m_nReadDirection = other.m_nReadDirection;
    m_nLanguageType = other.m_nLanguageType;
    return *this;
}

ArbaricSetting::ReadDirection ArbaricSetting::GetReadDirection()
{
    return static_cast<ReadDirection>(m_nReadDirection);
}

void ArbaricSetting::SetReadDirection(const ReadDirection& direction)
{
    m_nReadDirection = direction;
}

int ArbaricSetting::GetLanguangeType()
{
    return m_nLanguageType;
}

void ArbaricSetting::SetLanguageType(int type)
{
    m_nLanguageType = type;
}

QPoint ArbaricSetting::ArbaricTipPos(const QString& text)
{
    if (m_nReadDirection != RightToLeft)
        return QPoint(0, 0);
    // The width is measured in this fixed font, so the offset does not follow the font the tip is
    // drawn in.
    QFont font;
    font.setFamily(QStringLiteral("SegoeUI"));
    font.setPointSize(kTipFontPointSize);
    return QPoint(QFontMetrics(font).horizontalAdvance(text), 0);
}

} // namespace TalvoGUIToolkit
