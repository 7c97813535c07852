#ifndef TALVOGUITOOLKIT_SCHEDULE_SCHEDULEFRAME_P_H
#define TALVOGUITOOLKIT_SCHEDULE_SCHEDULEFRAME_P_H

#include "TalvoGUIToolkitGlobal.h"
#include "schedule/ScheduleData.h"

#include <QtCore/QPoint>
#include <QtCore/QTime>
#include <QtCore/QVector>
#include <QtWidgets/QFrame>

class QFormLayout;
class QPushButton;

namespace TalvoGUIToolkit {

class CGraphicsView;
class CLineEdit;
class ScheduleDayScene;

// The day rows of the schedule editor, Monday to Sunday and an optional holiday row: a day button
// beside each row's view. It tracks the selected row, shows the times of the touched segment below
// its row and copies a row to other days. The editor reads m_nSelectedDay and m_pTimeTip directly.
// Exported for tests only.
class TALVOGUITOOLKIT_EXPORT ScheduleFrame : public QFrame
{
    Q_OBJECT

public:
    explicit ScheduleFrame(QWidget* parent = nullptr);
    ~ScheduleFrame() override;

    // Adds row day (7: the holiday row), only as the next row; settings made before reach it only
    // when set again.
    void AddDayRow(int day);
    // Loads every row from its key (empty when missing), at most m_nMaxItemNum segments each,
    // skipping entries whose start equals their end; the rows count as unchanged again.
    void SetScheduleData(const ScheduleMap& data);
    // One entry per row, the segments in the order they were added.
    ScheduleMap GetScheduleData();
    // Empties every row; every row counts as changed.
    void ClearAll();
    bool IsModified();
    // Segments taken from a map per day; the rows' drawing limit follows only for 0..8.
    void SetMaxItemNum(int count);
    void SetEditable(bool editable);
    void SetReadOnly(bool readOnly);
    // The cursor over free space of every row.
    void SetViewCursor(const QCursor& cursor);
    // Steps in seconds for segments created afterwards (1800: 12 pixels).
    void SetMoveStep(int seconds);
    void SetResizeStep(int seconds);
    // Marks the row of scene selected (SignalScenceSelected(true)) and every other row not; null
    // deselects every row and keeps m_nSelectedDay.
    void SetSelectedScene(ScheduleDayScene* scene);

    QVector<QPushButton*> m_vecDayBtns;
    QVector<ScheduleDayScene*> m_vecScenes;
    QVector<CGraphicsView*> m_vecViews;
    // The times of the touched segment, below its row.
    CLineEdit* m_pTimeTip;
    // The selected row, the source of a copy; -1 before any.
    int m_nSelectedDay = -1;
    int m_nMaxItemNum = 8;
    bool m_bEditable = false;
    QFormLayout* m_pFormLayout;
    ScheduleMap m_mapData;
    int m_nMoveStepSecs = 1800;
    int m_nResizeStepSecs = 1800;

Q_SIGNALS:
    void SignalTypeChange(ScheduleData::ScheduleItemType type);
    void SignalDeleteSelectItem();
    // A row was selected by a segment or a day button (false: the clicked day has no segments),
    // or a row's selection of segments changed.
    void SignalScenceSelected(bool selected);

public Q_SLOTS:
    // Copies the selected row to the day of that id (row + 1).
    void OnCheckdDay(int dayId);
    void OnTimeItemDeleteSelect();
    void OnTimeItemChange(QTime start, QTime end, QPoint globalPos);
    // Replaces the segments of the target day (id = row + 1) by those of the source row.
    void OnCopy(int sourceRow, int targetId);
    void OnBtnClickedDay();
    void OnSceneSelectChaned(bool selected);
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_SCHEDULE_SCHEDULEFRAME_P_H
