#include "itemviews/NaturalOrder_p.h"

#include "Widgets/GuiTextCodec.h"

#include <QtCore/QCollator>
#include <QtCore/QString>

namespace TalvoGUIToolkit {

namespace {

// One collator, rebuilt only when the GUI locale has changed since the last comparison.
class NaturalCollator
{
public:
    const QCollator& ForGuiLocale()
    {
        const QLocale guiLocale = GetGuiLocale();
        if (!m_built || guiLocale != m_guiLocale) {
            m_guiLocale = guiLocale;
            // Collation under the "C" locale ignores numeric mode, so a10 would sort before a2.
            m_collator = QCollator(guiLocale.language() == QLocale::C ? QLocale(QLocale::English) : guiLocale);
            m_collator.setNumericMode(true);
            m_collator.setCaseSensitivity(Qt::CaseInsensitive);
            m_built = true;
        }
        return m_collator;
    }

private:
    bool m_built = false;
    QLocale m_guiLocale;
    QCollator m_collator;
};

} // namespace

int NaturalCompare(const QString& a, const QString& b)
{
    static NaturalCollator collator;
    return collator.ForGuiLocale().compare(a, b);
}

} // namespace TalvoGUIToolkit
