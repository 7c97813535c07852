#ifndef TALVOGUITOOLKIT_CONTROLS_FANCYLINEEDIT_P_H
#define TALVOGUITOOLKIT_CONTROLS_FANCYLINEEDIT_P_H

#include "controls/FancyLineEdit.h"

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QMenu>

namespace TalvoGUIToolkit {

class CIconButton;

// The two buttons of a CFancyLineEdit and what belongs to each side, indexed by CFancyLineEdit::Side.
class CFancyLineEditPrivate : public QObject
{
public:
    explicit CFancyLineEditPrivate(CFancyLineEdit* parent);
    ~CFancyLineEditPrivate() override;

    // Tabbing onto a button whose side has a menu and the tab-focus trigger opens the menu.
    bool eventFilter(QObject* watched, QEvent* event) override;

    CFancyLineEdit* m_pLineEdit;
    // Borrowed from the host.
    QPointer<QMenu> m_pMenu[2];
    bool m_bMenuTabFocusTrigger[2] = {false, false};
    CIconButton* m_pIconButton[2];
    bool m_bIconEnabled[2] = {false, false};
};

// A theme icon, or the fallback resource when the theme has none, as the 24 x 24 pixmap of a button.
QPixmap ThemeButtonPixmap(const QString& themeName, const QString& fallbackPath);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_FANCYLINEEDIT_P_H
