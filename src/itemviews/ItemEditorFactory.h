#ifndef TALVOGUITOOLKIT_ITEMVIEWS_ITEMEDITORFACTORY_H
#define TALVOGUITOOLKIT_ITEMVIEWS_ITEMEDITORFACTORY_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QItemEditorFactory>

namespace TalvoGUIToolkit {

// Qt's item editor factory under the library's name, for the host. As with Qt's, a copy shares the
// registered creators, which each factory deletes when destroyed: copy only a factory that has
// none.
class TALVOGUITOOLKIT_EXPORT CItemEditorFactory : public QItemEditorFactory
{
public:
    CItemEditorFactory();
    CItemEditorFactory(const CItemEditorFactory& other);
    CItemEditorFactory(CItemEditorFactory&& other);
    CItemEditorFactory& operator=(const CItemEditorFactory& other);
    CItemEditorFactory& operator=(CItemEditorFactory&& other);
    ~CItemEditorFactory() override;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_ITEMEDITORFACTORY_H
