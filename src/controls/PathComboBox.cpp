/*
 * Puts a file dialog in the place of a combo box's list. The setters store what showPopup() later
 * hands to CPathDialog::Exec, and the paths that come back replace the items. The mouse and key
 * handlers filter what reaches QComboBox, whose own handling then calls showPopup().
 */
#include "controls/PathComboBox.h"

#include "controls/PathDialog.h"

#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QStyle>

namespace TalvoGUIToolkit {

namespace {

constexpr int kHeight = 30;
constexpr int kDropDownWidth = 60;
constexpr int kArrowSize = 24;

} // namespace

CPathComboBox::CPathComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // Each arg() call fills the lowest-numbered marker left, wherever it occurs, so the order of
    // the calls matters: %1 becomes 30, %2 60 and every %3 24.
    setStyleSheet(QStringLiteral("QComboBox{height: %1px;}QComboBox::drop-down{width:%2px;}"
                                 "QComboBox::down-arrow{width: %3px; height:%3px;}"
                                 "QComboBox::down-arrow:hover{width: %3px; height:%3px;}"
                                 "QComboBox::down-arrow:disabled{width: %3px; height:%3px;}"
                                 "QComboBox::down-arrow:off{width: %3px; height:%3px;}")
                      .arg(kHeight)
                      .arg(kDropDownWidth)
                      .arg(kArrowSize));
}

CPathComboBox::~CPathComboBox() = default;

void CPathComboBox::SetFileMode(QFileDialog::FileMode mode)
{
    m_eFileMode = mode;
    setToolTip(currentText());
}

void CPathComboBox::SetTitle(const QString& title)
{
    m_strTitle = title;
}

void CPathComboBox::SetFilter(const QString& filter)
{
    m_strFilter = filter;
}

void CPathComboBox::SetDirectory(const QString& directory)
{
    m_strDirectory = directory;
}

void CPathComboBox::showPopup()
{
    // The current path wins over the stored folder, so a second dialog starts where the last
    // choice was made.
    const QString start = currentText().isEmpty() ? m_strDirectory : currentText();
    if (m_eFileMode == QFileDialog::Directory && m_strTitle.isEmpty())
        m_strTitle = tr("Select Directory");
    const QStringList chosen = CPathDialog::Exec(this, m_eFileMode, m_strTitle, start, m_strFilter);
    if (chosen.isEmpty())
        return;
    // Emptied only after a choice is certain. The first item added to an empty box becomes the
    // current one, so currentText() is then the first chosen path.
    clear();
    addItems(chosen);
    if (m_eFileMode != QFileDialog::ExistingFiles)
        setToolTip(chosen.constFirst());
}

void CPathComboBox::mousePressEvent(QMouseEvent* event)
{
    // The drop-down button, the full height of the box; on the left in a right-to-left layout.
    const QRect dropDown = QStyle::visualRect(layoutDirection(), rect(),
                                              QRect(width() - kDropDownWidth, 0, kDropDownWidth, height()));
    // In a box 200 wide the button covers x 140 to 199, or 0 to 59 when mirrored; a press
    // elsewhere does nothing.
    if (dropDown.contains(event->pos()))
        QComboBox::mousePressEvent(event);
}

void CPathComboBox::keyPressEvent(QKeyEvent* event)
{
    // Without an editor the key goes on to QComboBox, which opens the popup.
    if (event->key() == Qt::Key_Space && isEditable())
        return;
    QComboBox::keyPressEvent(event);
}

} // namespace TalvoGUIToolkit
