/*
 * Computes page numbers from rows and formats them as tags.
 */
#include "itemviews/PageTag_p.h"

#include <QtCore/QtGlobal>

namespace TalvoGUIToolkit {

QString PageTag(int page)
{
    return QStringLiteral("Page") + QStringLiteral("%1").arg(page, 3, 10, QLatin1Char('0'));
}

int PageOfRow(int row, int itemsPerPage)
{
    // Ten per page: row 9 gives page 1, row 10 page 2.
    return row / qMax(itemsPerPage, 1) + 1;
}

} // namespace TalvoGUIToolkit
