#include "itemviews/ItemEditorFactory.h"

namespace TalvoGUIToolkit {

CItemEditorFactory::CItemEditorFactory() = default;
CItemEditorFactory::CItemEditorFactory(const CItemEditorFactory& other) = default;
CItemEditorFactory::CItemEditorFactory(CItemEditorFactory&& other) = default;
CItemEditorFactory& CItemEditorFactory::operator=(const CItemEditorFactory& other) = default;
CItemEditorFactory& CItemEditorFactory::operator=(CItemEditorFactory&& other) = default;
CItemEditorFactory::~CItemEditorFactory() = default;

} // namespace TalvoGUIToolkit
