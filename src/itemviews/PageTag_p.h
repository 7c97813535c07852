#ifndef TALVOGUITOOLKIT_ITEMVIEWS_PAGETAG_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_PAGETAG_P_H

// Internal to the library: the page tags that the paging tree views write into their rows.

#include <QtCore/QString>

namespace TalvoGUIToolkit {

// "Page" and the page number in at least three digits: Page007, Page042, Page1000.
QString PageTag(int page);

// The page (from 1) of a row counted from 0; fewer than one item per page counts as one.
int PageOfRow(int row, int itemsPerPage);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_PAGETAG_P_H
