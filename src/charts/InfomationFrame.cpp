/*
 * Builds one legend entry, two labels side by side, entirely in the constructor. Nothing keeps a
 * pointer to the labels, so another text or colour takes a new frame.
 */
#include "charts/InfomationFrame.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace TalvoGUIToolkit {

namespace {

constexpr int kSwatchWidth = 15;
constexpr int kSwatchHeight = 10;

} // namespace

CInfomationFrame::CInfomationFrame(const QString& text, const unsigned int& colour, QWidget* parent)
    : QFrame(parent)
    , m_pLayout(new QHBoxLayout)
{
    int red = 0;
    int green = 0;
    int blue = 0;
    QColor(colour).getRgb(&red, &green, &blue);

    auto* swatch = new QLabel(this);
    swatch->setFixedSize(kSwatchWidth, kSwatchHeight);
    // 0xFF336699 becomes rgb(51, 102, 153).
    swatch->setStyleSheet(QString::asprintf("background-color: rgb(%d, %d, %d);", red, green, blue));
    auto* label = new QLabel(text, this);

    // The order of these calls puts the swatch before the name.
    m_pLayout->addWidget(swatch);
    m_pLayout->addWidget(label);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    setLayout(m_pLayout);
}

CInfomationFrame::~CInfomationFrame() = default;

} // namespace TalvoGUIToolkit
