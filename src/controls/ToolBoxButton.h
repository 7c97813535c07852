#ifndef TALVOGUITOOLKIT_CONTROLS_TOOLBOXBUTTON_H
#define TALVOGUITOOLKIT_CONTROLS_TOOLBOXBUTTON_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QAbstractButton>

QT_BEGIN_NAMESPACE
class QStyleOptionToolBox;
QT_END_NAMESPACE

namespace TalvoGUIToolkit {

// The title of a page of CCustomToolBox, drawn by the style as a tool-box tab; selected while the
// page below it is open.
class TALVOGUITOOLKIT_EXPORT CToolBoxButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CToolBoxButton(QWidget* parent = nullptr);
    ~CToolBoxButton() override;

    // Stores and repaints; opens or closes nothing.
    void SetExpanded(bool expanded);
    bool IsExpanded() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void initStyleOption(QStyleOptionToolBox* option) const;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bExpanded = false;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_TOOLBOXBUTTON_H
