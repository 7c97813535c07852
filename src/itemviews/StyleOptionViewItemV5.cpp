/*
 * Stamps the option with version 5, replacing the version that the base copy brings along.
 */
#include "itemviews/StyleOptionViewItemV5.h"

namespace TalvoGUIToolkit {

CStyleOptionViewItemV5::CStyleOptionViewItemV5()
{
    version = Version;
}

CStyleOptionViewItemV5::CStyleOptionViewItemV5(const QStyleOptionViewItem& other)
    : QStyleOptionViewItem(other)
{
    version = Version;
}

} // namespace TalvoGUIToolkit
