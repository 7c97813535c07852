#ifndef TALVOGUITOOLKIT_WIDGETLAYOUT_LAYOUTELEMENTCONFIG_H
#define TALVOGUITOOLKIT_WIDGETLAYOUT_LAYOUTELEMENTCONFIG_H

#include "TalvoGUIToolkitGlobal.h"
#include "WidgetLayout/SplitTypeData.h"

#include <QtCore/QString>
#include <QtCore/QVector>

namespace TalvoGUIToolkit {

// One cell of a layout. All numbers start at -1 ("not placed"); the readers overwrite them.
struct TALVOGUITOOLKIT_EXPORT struLayoutElementData
{
    // "QWidget" for a cell a widget fills, "QSpacerItem" for an empty stretching place.
    QString type;
    // Position index: laid onto a list of cells, the cell at position i takes the element with id i.
    int id = -1;
    // Top-left unit cell, counted from 0.
    int row = -1;
    int column = -1;
    // Extent in unit cells.
    int rowSpan = -1;
    int columnSpan = -1;
};

// One layout: its name, the split type it is keyed by, its window count, its row and column
// stretch factors as comma-separated text (one entry per row and column) and its cells in file
// order. A value class.
class TALVOGUITOOLKIT_EXPORT CLayoutElementConfig
{
public:
    CLayoutElementConfig();
    CLayoutElementConfig(const CLayoutElementConfig& other);
    CLayoutElementConfig& operator=(const CLayoutElementConfig& other);
    ~CLayoutElementConfig();

    const QString& GetLayoutName() const;
    void SetLayoutName(const QString& name);
    struSplitTypeData::SplitType GetLayoutSplitType() const;
    void SetLayoutSplitType(struSplitTypeData::SplitType type);
    // The WndSize of the XML: how many windows the layout shows.
    int GetLayoutWndCount();
    void SetLayoutWndCount(int count);
    const QString& GetLayoutRowstretch() const;
    void SetLayoutRowstretch(const QString& stretch);
    const QString& GetLayoutColumnstretch() const;
    void SetLayoutColumnstretch(const QString& stretch);

    int Size() const;
    // The items themselves, for reading and changing in place.
    QVector<struLayoutElementData>* GetElementItems();
    void AddElementItem(struLayoutElementData item);
    // Null when `id` is not below Size(); else the first item whose id is `id`, or null. The
    // pointer is valid until the items change.
    struLayoutElementData* GetElementItem(unsigned int id);
    // An index not below Size() is ignored.
    void RemoveElementItem(unsigned int index);
    // Compares id, row, column and spans; the type is not compared.
    bool Contains(const struLayoutElementData& item) const;
    // The unit cells covered: the sum of rowSpan x columnSpan over the items.
    int GetLayoutVirtualWndCount();
    // Removes the items only.
    void Clear();

private:
    QString m_strName;
    int m_nSplitType = 0;
    int m_nWndCount = 0;
    QString m_strRowStretch;
    QString m_strColumnStretch;
    QVector<struLayoutElementData> m_vecElementItems;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETLAYOUT_LAYOUTELEMENTCONFIG_H
