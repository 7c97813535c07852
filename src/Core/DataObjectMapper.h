#ifndef TALVOGUITOOLKIT_CORE_DATAOBJECTMAPPER_H
#define TALVOGUITOOLKIT_CORE_DATAOBJECTMAPPER_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QList>

class QByteArray;
class QObject;
class QVariant;

namespace TalvoGUIToolkit {

// Binds numeric ids to a Qt property name, a value and a set of objects: setting the value of an
// id writes it into that property of every object mapped to it. Objects are watched, not owned:
// one deleted elsewhere is dropped at the next SetMappedValue.
class TALVOGUITOOLKIT_EXPORT CDataObjectMapper
{
public:
    CDataObjectMapper();
    CDataObjectMapper(const CDataObjectMapper& other);
    CDataObjectMapper(CDataObjectMapper&& other) noexcept;
    CDataObjectMapper& operator=(const CDataObjectMapper& other);
    CDataObjectMapper& operator=(CDataObjectMapper&& other) noexcept;
    ~CDataObjectMapper();

    // The first call for an id creates its mapping with `name`; later calls add the object (once)
    // and write the id's value into it at once, under the name of the first call.
    void AddMapping(unsigned int id, const QByteArray& name, QObject* object);
    // Stores the value and writes it to every live object of the id; false for an unknown id.
    bool SetMappedValue(unsigned int id, const QVariant& value);
    // Invalid for an unknown id or before the first SetMappedValue.
    QVariant GetMappedValue(unsigned int id) const;
    void RemoveMapping(unsigned int id);
    // Removes the object's first entry from the id's mapping.
    void RemoveMapping(unsigned int id, QObject* object);
    // Removes the object's first entry from every mapping; the mappings stay.
    void RemoveMapping(QObject* object);
    // Forgets every object; ids, names and values stay.
    void ClearAllMappingObjects();
    void ClearAllMapping();

private:
    struct ObjectMapperParam;

    ObjectMapperParam* MappedStructAt(unsigned int id) const;

    QList<ObjectMapperParam> m_listMappers;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CORE_DATAOBJECTMAPPER_H
