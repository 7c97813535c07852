#ifndef TALVOGUITOOLKIT_PICTURES_TITLEBAR_H
#define TALVOGUITOOLKIT_PICTURES_TITLEBAR_H

#include <QtCore/QMap>
#include <QtWidgets/QFrame>

class QHBoxLayout;
class QIcon;
class QLabel;
class QPushButton;

namespace TalvoGUIToolkit {

class CPushButton;

// The title bar of one picture group: the title, the host's buttons and the fold button. Internal to
// CPictureGroup, which adds the buttons.
class CTitleBar : public QFrame
{
    Q_OBJECT

public:
    CTitleBar(const QString& title, unsigned int groupId, QWidget* parent = nullptr);
    ~CTitleBar() override;

    // True: the group is shown ("m_pExpandButton", "Shrink"); false: folded ("m_pFoldButton", "Expand").
    void SetExpandState(bool expanded);

Q_SIGNALS:
    // A host button: its id and the group id.
    void SignalBtnClicked(int id, uint groupId);
    void SignalDbClicked(uint groupId);
    // Once Qt has finished with the crossing, which a show or hide under the mouse also makes.
    void SignalEnter();
    void SignalLeave();
    void SignalExpandBtnClicked();
    void SignalShowExInfo();
    void SignalHideExInfo();

private Q_SLOTS:
    void OnBtnClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    friend class CPictureGroup;

    // Before the fold button; a later button of the same id takes the id's entry.
    void AddButton(int id, const QString& text, const QString& tips, const QIcon& icon);

    unsigned int m_nGroupId;
    QLabel* m_pTitleLabel;
    QHBoxLayout* m_pLayout;
    CPushButton* m_pExpandButton;
    CPushButton* m_pExInfoButton;
    QMap<int, QPushButton*> m_mapButtons;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_PICTURES_TITLEBAR_H
