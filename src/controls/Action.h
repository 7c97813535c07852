#ifndef TALVOGUITOOLKIT_CONTROLS_ACTION_H
#define TALVOGUITOOLKIT_CONTROLS_ACTION_H

#include "TalvoGUIToolkitGlobal.h"
#include "Core/MultiPairData.h"

#include <QtCore/QPointer>
#include <QtWidgets/QAction>

class QToolButton;

namespace TalvoGUIToolkit {

// An action that carries key-value data and can drive one tool button: the linked button shows
// the action's text, icon, tips, check state, enabled state and visibility, and follows every
// later change of them. The button is not owned.
class TALVOGUITOOLKIT_EXPORT CAction : public QAction, public CMultiPairData
{
    Q_OBJECT

public:
    explicit CAction(QObject* parent);
    CAction(const QString& text, QObject* parent);
    CAction(const QIcon& icon, const QString& text, QObject* parent);
    ~CAction() override;

    // Unlinks the previous button, makes the action the default action of `button` and copies
    // the action's state onto it at once. A null button only unlinks.
    void SetLinkButton(QToolButton* button);
    // Takes the action off the linked button (default action, actions, connections to the action)
    // while the button lives, and forgets it.
    void ClearLinkButton();
    // Null when nothing is linked or the linked button has been destroyed.
    QToolButton* GetLinkButton() const;

private Q_SLOTS:
    void OnChanged();

private:
    QPointer<QToolButton> m_linkButton;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_ACTION_H
