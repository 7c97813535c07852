#ifndef TALVOGUITOOLKIT_ITEMVIEWS_NATURALORDER_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_NATURALORDER_P_H

// Internal to the library.

class QString;

namespace TalvoGUIToolkit {

// Natural order of whole strings: no regard to case, each run of decimal digits compared as a
// number (item2 before item10). Negative, zero or positive as a sorts before, with or after b;
// texts that differ only in case or leading zeros rank equal. One collator serves every call; it
// takes the GUI locale (English while that is "C") and is rebuilt when the GUI locale changes.
int NaturalCompare(const QString& a, const QString& b);

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_NATURALORDER_P_H
