#include "pictures/PicBaseLabel.h"

#include "Widgets/GuiFunctions.h"

namespace TalvoGUIToolkit {

namespace {
constexpr int kAnimationFrameCount = 8;
const char kAnimationFramePath[] = ":/Merrin/Pictrue/Images/Public/Control/Pictrue/Animation%1.png";
} // namespace

CPicBaseLabel::CPicBaseLabel(QWidget* parent)
    : QFrame(parent)
{
}

CPicBaseLabel::~CPicBaseLabel() = default;

void CPicBaseLabel::PutPicture(unsigned int lsh, QString path)
{
    m_nLsh = lsh;
    m_strPicPath = path;
}

void CPicBaseLabel::SetSelected(bool selected)
{
    m_bSelected = selected;
}

bool CPicBaseLabel::IsSelected()
{
    return m_bSelected;
}

void CPicBaseLabel::SetTips(const QString& tips)
{
    m_strTips = tips;
}

unsigned int CPicBaseLabel::GetLsh()
{
    return m_nLsh;
}

QString CPicBaseLabel::GetPicPath()
{
    return m_strPicPath;
}

void CPicBaseLabel::SetAnimationState(int state)
{
    // The remainder keeps the sign of the state, as the frames were numbered for.
    const int frame = state == 0 ? m_nAnimationFrame : kAnimationFrameCount - state % kAnimationFrameCount;
    // Lists set the same state on many cells again and again: only a change repaints.
    if ((state != 0) == m_bAnimation && frame == m_nAnimationFrame)
        return;
    m_bAnimation = state != 0;
    if (frame != m_nAnimationFrame) {
        m_nAnimationFrame = frame;
        m_pixAnimation = QStringCovertPixmap(QString::fromLatin1(kAnimationFramePath).arg(frame));
    }
    update();
}

void CPicBaseLabel::SetPicTitle(const QString&)
{
}

void CPicBaseLabel::AddRowTexts(const QStringList&, const QStringList&)
{
}

} // namespace TalvoGUIToolkit
