#ifndef TALVOGUITOOLKIT_ITEMVIEWS_ADAPTHEADERVIEW_H
#define TALVOGUITOOLKIT_ITEMVIEWS_ADAPTHEADERVIEW_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QHeaderView>

#include <memory>

class CAdaptHeaderViewPrivate;

// A header whose sections keep their own minimum and maximum sizes, looked up by logical index in
// size hints, contents sizing and drags. A section nobody set limits for keeps between 30 and
// 1048575 pixels. When the library reads right to left, the style is told that the first visible
// section is the last one and the other way round. The saved state carries the minimum sizes, not
// the maximums. The limits stay with the section numbers: inserting, removing or moving sections
// does not carry them along. Qt's single limits are held at 0 and 1048575: set through a
// `QHeaderView` pointer they would bound every section as well. This class stands outside the
// `TalvoGUIToolkit` namespace.
class TALVOGUITOOLKIT_EXPORT CAdaptHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit CAdaptHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~CAdaptHeaderView() override;

    // The section's minimum: -1 stored means the least size the style allows for a label.
    int minimumSectionSize(int section) const;
    // Ignored unless -1 <= size <= 1048575; raises the maximum to size when it is lower or unset.
    // Existing section sizes are not touched.
    void setMinimumSectionSize(int section, int size);
    int maximumSectionSize(int section) const;
    // -1 stands for 1048575; otherwise ignored unless 0 <= size <= 1048575; lowers the minimum to
    // size when it is higher. Existing section sizes are not touched.
    void setMaximumSectionSize(int section, int size);

    // The size hint of the section within its limits.
    int sectionSizeHint(int logicalIndex) const;

    // Acts also when the value does not change: true sizes the stretched sections again, false
    // gives the last section the default section size.
    void setStretchLastSection(bool stretch);

    // The state with the section minimums; restoring bytes that are truncated or do not add up
    // returns false and changes nothing.
    QByteArray saveState() const;
    bool restoreState(const QByteArray& state);

    // Returns 1.
    int temp();

    CAdaptHeaderViewPrivate* d_func();
    const CAdaptHeaderViewPrivate* d_func() const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    // The contents size within the section's limits, in the header's direction.
    QSize sectionSizeFromContents(int logicalIndex) const override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;

    // The size within the section's limits, in the header's direction.
    QSize BoundedSectionSize(int logicalIndex, QSize size) const;
    // Paints the section as paintSection does; without its label when withLabel is false.
    void PaintHeaderSection(QPainter* painter, const QRect& rect, int logicalIndex, bool withLabel) const;
    // The section under the mouse and the section pressed last, -1 for none; hints for painting.
    int HoveredSection() const;
    int PressedSection() const;

private:
    void UpdateHovered(int section);
    void OnSectionResized(int logicalIndex, int oldSize, int newSize);
    // The section whose edge is at the position, -1 when none can be resized there.
    int ResizableEdgeAt(const QPoint& pos) const;
    void DragTo(const QPoint& pos);

    const std::unique_ptr<CAdaptHeaderViewPrivate> d;
};

#endif // TALVOGUITOOLKIT_ITEMVIEWS_ADAPTHEADERVIEW_H
