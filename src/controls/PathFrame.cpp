/*
 * Builds a path line with a button beside it and keeps the line, the tool tip and the signal in
 * step after a choice. The setters store what the dialog will need; a click on the button runs
 * showPopup(), which passes it to CPathDialog::Exec. The line edit itself holds the current path,
 * and GetDirectory() reads it back from there.
 */
#include "controls/PathFrame.h"

#include "Button/PushButton.h"
#include "controls/LineEdit.h"
#include "controls/PathDialog.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHBoxLayout>

namespace TalvoGUIToolkit {

namespace {

constexpr int kHeight = 30;
constexpr int kButtonWidth = 60;

} // namespace

CPathFrame::CPathFrame(QWidget* parent)
    : QFrame(parent)
{
    setFixedHeight(kHeight);
    auto* layout = new QHBoxLayout(this);
    // No spacing and no margins, so the line and the button touch and both fill the fixed height.
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    m_pPathEdit = new CLineEdit(this);
    m_pPathEdit->setFixedHeight(kHeight);
    m_pPathEdit->setReadOnly(true);
    m_pPathEdit->setStyleSheet(QStringLiteral("font-size:13px; color:#333333;"));

    m_pPathSelBtn = new CPushButton(tr("Browse"), this);
    m_pPathSelBtn->setStyleSheet(QStringLiteral("font-size:13px; color:#666666;"));
    m_pPathSelBtn->setFixedSize(kButtonWidth, kHeight);

    layout->addWidget(m_pPathEdit);
    layout->addWidget(m_pPathSelBtn);
    connect(m_pPathSelBtn, &QAbstractButton::clicked, this, &CPathFrame::showPopup);
}

CPathFrame::~CPathFrame() = default;

void CPathFrame::SetFileMode(QFileDialog::FileMode mode)
{
    m_eFileMode = mode;
    // SetDirectory leaves the tool tip alone, so a folder set before this call appears in it and
    // one set afterwards does not.
    setToolTip(m_pPathEdit->text());
}

void CPathFrame::SetTitle(const QString& title)
{
    m_strTitle = title;
}

void CPathFrame::SetFilter(const QString& filter)
{
    m_strFilter = filter;
}

void CPathFrame::SetDirectory(const QString& directory)
{
    m_strDirectory = directory;
    m_pPathEdit->setText(directory);
}

QString CPathFrame::GetDirectory()
{
    return m_pPathEdit->text();
}

CPushButton* CPathFrame::GetPathSelBtn() const
{
    return m_pPathSelBtn;
}

// The empty body leaves the press accepted; QFrame's handling would ignore it and let it travel on
// to the parent.
void CPathFrame::mousePressEvent(QMouseEvent*)
{
}

void CPathFrame::keyPressEvent(QKeyEvent* event)
{
    // Returning keeps the event accepted, so Space does not reach the parent either.
    if (event->key() == Qt::Key_Space)
        return;
    QFrame::keyPressEvent(event);
}

void CPathFrame::showPopup()
{
    const QString start = m_pPathEdit->text().isEmpty() ? m_strDirectory : m_pPathEdit->text();
    if (m_eFileMode == QFileDialog::Directory && m_strTitle.isEmpty())
        m_strTitle = tr("Select Directory");
    const QStringList chosen = CPathDialog::Exec(this, m_eFileMode, m_strTitle, start, m_strFilter);
    if (chosen.isEmpty())
        return;
    // Two files "/a/x" and "/a/y" give "/a/x; /a/y"; a single path is shown unchanged.
    const QString shown = chosen.join(QStringLiteral("; "));
    m_pPathEdit->clear();
    m_pPathEdit->setText(shown);
    setToolTip(shown);
    // Emitted last, so a slot that calls GetDirectory() already reads the new text.
    Q_EMIT SignalTextChanged(shown);
}

} // namespace TalvoGUIToolkit
