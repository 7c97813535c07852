#ifndef TALVOGUITOOLKIT_CORE_PAIRDATA_H
#define TALVOGUITOOLKIT_CORE_PAIRDATA_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QMetaType>
#include <QtCore/QVariant>

namespace TalvoGUIToolkit {

// Two values carried together, such as a key and its value; both invalid by default.
struct TALVOGUITOOLKIT_EXPORT CPairData
{
public:
    CPairData();
    CPairData(const QVariant& first, const QVariant& second);
    CPairData(const CPairData& other);
    CPairData& operator=(const CPairData& other);
    // Both firsts and both seconds equal by QVariant's comparison.
    bool operator==(const CPairData& other) const;

    void SetFirst(const QVariant& first);
    QVariant GetFirst() const;
    void SetSecond(const QVariant& second);
    QVariant GetSecond() const;

private:
    QVariant m_varFirst;
    QVariant m_varSecond;
};

} // namespace TalvoGUIToolkit

Q_DECLARE_METATYPE(TalvoGUIToolkit::CPairData)

#endif // TALVOGUITOOLKIT_CORE_PAIRDATA_H
