#ifndef TALVO_TESTS_SUPPORT_FAKECELL_H
#define TALVO_TESTS_SUPPORT_FAKECELL_H

#include "WidgetLayout/GUIBaseWidget.h"

#include <QtGui/QColor>
#include <QtGui/QPixmap>

// A host cell for the layout manager's tests: counts ClosePlayWnd() calls and finished moves,
// remembers the last ShowTileNumber() argument, answers WidgetTypes() with the kind it is given and
// returns a solid picture of its own size as its drag pixmap.
class FakeCell : public TalvoGUIToolkit::CGUIBaseWidget
{
public:
    explicit FakeCell(QWidget* parent = nullptr,
                      TalvoGUIToolkit::WidgetType type = TalvoGUIToolkit::WIDGET_TYPE_PLAY,
                      bool allowDragDrop = true, bool selectable = true)
        : CGUIBaseWidget(parent, allowDragDrop, selectable)
        , m_type(type)
    {
    }

    TalvoGUIToolkit::WidgetType WidgetTypes() override { return m_type; }
    void ClosePlayWnd() override { ++m_nCloseCount; }
    QPixmap GetWidgetPixmap() override
    {
        QPixmap pixmap(size().expandedTo(QSize(1, 1)));
        pixmap.fill(m_pixmapColor);
        return pixmap;
    }
    void ShowTileNumber(bool show) override
    {
        m_bTileNumberShown = show;
        ++m_nShowTileNumberCount;
    }
    void OnAnimationFinished() override { ++m_nAnimationFinishedCount; }

    void SetType(TalvoGUIToolkit::WidgetType type) { m_type = type; }
    void SetPixmapColor(const QColor& color) { m_pixmapColor = color; }
    int CloseCount() const { return m_nCloseCount; }
    // The last ShowTileNumber() argument, and how often it was called.
    bool IsTileNumberShown() const { return m_bTileNumberShown; }
    int ShowTileNumberCount() const { return m_nShowTileNumberCount; }
    // Runs ended and direct moves made by the cell's animator (reported on the next event-loop pass).
    int AnimationFinishedCount() const { return m_nAnimationFinishedCount; }

private:
    TalvoGUIToolkit::WidgetType m_type;
    QColor m_pixmapColor = Qt::darkCyan;
    int m_nCloseCount = 0;
    bool m_bTileNumberShown = false;
    int m_nShowTileNumberCount = 0;
    int m_nAnimationFinishedCount = 0;
};

#endif // TALVO_TESTS_SUPPORT_FAKECELL_H
