#ifndef TALVOGUITOOLKIT_ITEMVIEWS_CLICKCHANGETODBCLICKTABLEVIEW_H
#define TALVOGUITOOLKIT_ITEMVIEWS_CLICKCHANGETODBCLICKTABLEVIEW_H

#include "TalvoGUIToolkitGlobal.h"
#include "itemviews/TableViewAdaptable.h"

namespace TalvoGUIToolkit {

// An Adaptable table in which a press on the current cell opens its editor as a double click
// does; a press on another cell selects it. A press where there is no cell while nothing is
// current is swallowed.
class TALVOGUITOOLKIT_EXPORT ClickChangeToDbclickTableView : public CTableViewAdaptable
{
    Q_OBJECT

public:
    explicit ClickChangeToDbclickTableView(QWidget* parent = nullptr);
    ~ClickChangeToDbclickTableView() override;

protected:
    bool viewportEvent(QEvent* event) override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_CLICKCHANGETODBCLICKTABLEVIEW_H
