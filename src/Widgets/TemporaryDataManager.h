#ifndef TALVOGUITOOLKIT_WIDGETS_TEMPORARYDATAMANAGER_H
#define TALVOGUITOOLKIT_WIDGETS_TEMPORARYDATAMANAGER_H

#include "TalvoGUIToolkitGlobal.h"
#include "Widgets/UiSingleton.h"

#include <QtCore/QString>

#include <memory>

class QLockFile;
class QVariant;

namespace TalvoGUIToolkit {

class CTemporaryDataManager;
extern template class TALVOGUITOOLKIT_EXPORT CUiSingleton<CTemporaryDataManager>;

// A key-value store in the user's settings that lives for one run of the host: it starts empty
// and is wiped when the application object goes away. Each run keeps its values in a scope of its
// own, so two runs at once never see or wipe each other's values; scopes left by runs that ended
// without wiping theirs are removed by the next run. Every operation opens the settings anew, so
// each change is written back when the operation ends.
class TALVOGUITOOLKIT_EXPORT CTemporaryDataManager : public CUiSingleton<CTemporaryDataManager>
{
public:
    // A copy works on the same run's values; only the instance clears them at exit.
    CTemporaryDataManager(const CTemporaryDataManager& other);
    ~CTemporaryDataManager() override;
    CTemporaryDataManager& operator=(const CTemporaryDataManager& other);

    // An empty key is ignored.
    void SetValue(const QString& key, const QVariant& value);
    // The stored value, or defaultValue when the key is absent or empty.
    QVariant GetValue(const QString& key, const QVariant& defaultValue) const;
    // Removes the key, or a group with all its keys; an absent or empty key changes nothing.
    void RemoveKey(const QString& key);

private:
    friend class CUiSingleton<CTemporaryDataManager>;
    CTemporaryDataManager();

    // Removes every value of this run.
    void Clear();
    void SetOrganizationName(const QString& name);
    void RemoveEndedRuns() const;
    QString LockDirectory() const;
    // Registered with qAddPostRoutine: clears the run while Qt is still alive.
    static void ClearRunAtExit();

    QString m_strOrganizationName;
    QString m_strRunScope;
    // Held for the life of the run, so other runs can tell its scope is in use.
    std::unique_ptr<QLockFile> m_pRunLock;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_WIDGETS_TEMPORARYDATAMANAGER_H
