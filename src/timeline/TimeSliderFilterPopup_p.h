#ifndef TALVOGUITOOLKIT_TIMELINE_TIMESLIDERFILTERPOPUP_P_H
#define TALVOGUITOOLKIT_TIMELINE_TIMESLIDERFILTERPOPUP_P_H

// Internal to the library: the multi-row slider's record filter. Exported only so that the
// library's own tests can reach it under hidden visibility.

#include "TalvoGUIToolkitGlobal.h"
#include "timeline/StorageSetting.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtWidgets/QFrame>

class QButtonGroup;
class QCheckBox;
class QFormLayout;
class QIcon;
class QRadioButton;

namespace TalvoGUIToolkit {

class CCheckBox;

// The pop-up in which the user picks the record types the rows show and the storage the
// recordings come from. Every click on a box applies once the event loop has finished with the
// click; a click outside closes it.
class TALVOGUITOOLKIT_EXPORT CTimeSliderFilterPopup : public QFrame
{
    Q_OBJECT

public:
    explicit CTimeSliderFilterPopup(QWidget* parent);
    ~CTimeSliderFilterPopup() override;

    // A checked box for the level; nothing when the level is checked already.
    void AddTimeLevel(const QIcon& icon, const QString& text, int level);
    void ClearTimeLevel();
    // The levels checked at the last apply.
    void GetLevels(QList<int>& levels);
    // Offers the storages of the setting; (first, second) is the one in use.
    void SetStorageType(StorageSetting setting, int first, int second);

    QFormLayout* m_pFormLayout = nullptr;
    CCheckBox* m_pAllCheckBox = nullptr;
    QMap<QCheckBox*, int> m_mapLevelBoxes;
    QList<int> m_listCheckedLevels;
    QButtonGroup* m_pStorageGroup = nullptr;
    QRadioButton* m_pMainStorageRadio = nullptr;
    QRadioButton* m_pAuxStorageRadio = nullptr;
    int m_nCurrentStorage1 = 0;
    int m_nCurrentStorage2 = 0;
    StorageSetting m_storageSetting;
    QFrame* m_pStorageFrame = nullptr;

Q_SIGNALS:
    // The unchecked levels.
    void SignalFilter(QList<int> levels);
    // The new and the old size; queued, so it arrives once Qt has finished the resize.
    void SignalResized(QSize size, QSize oldSize);
    void SignalStorageTypeChanged(int first, int second);

public Q_SLOTS:
    void OnClickOkBtn();
    void OnClickCancelBtn();
    void OnStateChanged(int state);
    void OnFilterStateChanged();
    void OnRadioStorageClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_TIMELINE_TIMESLIDERFILTERPOPUP_P_H
