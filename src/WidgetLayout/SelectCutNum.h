#ifndef TALVOGUITOOLKIT_WIDGETLAYOUT_SELECTCUTNUM_H
#define TALVOGUITOOLKIT_WIDGETLAYOUT_SELECTCUTNUM_H

#include "TalvoGUIToolkitGlobal.h"
#include "WidgetLayout/SplitTypeData.h"
#include "Widgets/Frame.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QVector>

class QGridLayout;

namespace TalvoGUIToolkit {

class CLabel;
class CToolButton;
class CWidgetLayoutMgr;

// The pop-up from which the user picks a screen split: a grid of standard and a grid of
// wide-screen buttons, one per split type. The window counts come from a plain layout manager;
// the look, the button icons above all, from the host's style sheets through the object names.
// It is a frameless `Qt::Popup` window whatever its parent: the host moves and shows it, and a
// click outside closes it.
class TALVOGUITOOLKIT_EXPORT CSelectCutNum : public CFrame
{
    Q_OBJECT

public:
    static constexpr int m_iBtnWidth = 33;
    static constexpr int m_iBtnHeight = 28;
    static constexpr int m_iBtnIconWidth = 21;
    static constexpr int m_iBtnIconHeight = 19;

    // `manager` (not owned) gives the window counts; `bottomFrame`, when not null, stands under
    // the button grids.
    explicit CSelectCutNum(CWidgetLayoutMgr* manager, CFrame* bottomFrame = nullptr, QWidget* parent = nullptr);
    ~CSelectCutNum() override;

    // Shows the buttons whose layouts hold at most `max` windows (a split type without a layout
    // holds 0) and hides the others. Nothing without a manager.
    void SetMaxWndNum(int max);
    // Each button's text becomes the window count of its split type. Nothing without a manager.
    void UpdateBtnText();
    // The split types of all buttons in creation order, hidden ones included.
    void GetSupportSplitType(QVector<struSplitTypeData::SplitType>& out);
    // Whether the cursor is inside the picker.
    bool IsMouseIn();

Q_SIGNALS:
    // The split type of the button the user clicked, once the click has been handled (queued); the
    // host switches the layout itself.
    void SignalClickedBtn(int splitType);

public Q_SLOTS:
    void OnBtnClicked();

protected:
    // Activation changes are consumed.
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void LayoutBtn(CFrame* bottomFrame);
    void SetBtnIcon();

    // Null once the host deleted it.
    QPointer<CWidgetLayoutMgr> m_pLayoutMgr;
    CLabel* m_pStanderdLabel = nullptr;
    CToolButton* m_pBtn1_1 = nullptr;
    CToolButton* m_pBtn2_4 = nullptr;
    CToolButton* m_pBtn3_6 = nullptr;
    CToolButton* m_pBtn3_9 = nullptr;
    CToolButton* m_pBtn4_8 = nullptr;
    CToolButton* m_pBtn4_13 = nullptr;
    CToolButton* m_pBtn4_16 = nullptr;
    CToolButton* m_pBtn5_25 = nullptr;
    CToolButton* m_pBtn7_32 = nullptr;
    CToolButton* m_pBtn6_36 = nullptr;
    CToolButton* m_pBtn8_64 = nullptr;
    CLabel* m_pWideLabel = nullptr;
    CToolButton* m_pBtn4x3_4 = nullptr;
    CToolButton* m_pBtn4x3_6 = nullptr;
    CToolButton* m_pBtn4x3_9 = nullptr;
    CToolButton* m_pBtn4x3_12 = nullptr;
    CToolButton* m_pBtn8x6_7 = nullptr;
    CToolButton* m_pBtn8x6_16 = nullptr;
    CToolButton* m_pBtn8x6_24 = nullptr;
    CToolButton* m_pBtn8x6_36 = nullptr;
    CToolButton* m_pBtn8x6_48 = nullptr;
    QGridLayout* m_pGridLayout = nullptr;
    QMap<CToolButton*, int> m_mapBtnSplitType;
    QList<CToolButton*> m_listBtns;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETLAYOUT_SELECTCUTNUM_H
