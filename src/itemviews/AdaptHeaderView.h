#ifndef TALVOGUITOOLKIT_ITEMVIEWS_ADAPTHEADERVIEW_H
#define TALVOGUITOOLKIT_ITEMVIEWS_ADAPTHEADERVIEW_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QHeaderView>

// A header whose sections keep their own minimum and maximum sizes.
class TALVOGUITOOLKIT_EXPORT CAdaptHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit CAdaptHeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~CAdaptHeaderView() override;

    int minimumSectionSize(int section) const;
    void setMinimumSectionSize(int section, int size);
    int maximumSectionSize(int section) const;
    void setMaximumSectionSize(int section, int size);
};

#endif // TALVOGUITOOLKIT_ITEMVIEWS_ADAPTHEADERVIEW_H
