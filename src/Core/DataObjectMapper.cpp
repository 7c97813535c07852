/*
 * Keeps one list entry per id and pushes the value of an entry into a named property of its
 * objects. The methods that work on a single id search the list linearly, mostly through
 * MappedStructAt(). Objects are held by QPointer, so a deleted one turns null instead of dangling,
 * and SetMappedValue() clears such entries out before it writes.
 */
#include "Core/DataObjectMapper.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QVariant>

namespace TalvoGUIToolkit {

struct CDataObjectMapper::ObjectMapperParam
{
    unsigned int id = 0;
    // Fixed when the entry is created; the name passed with later objects is not used.
    QByteArray name;
    QVariant value;
    QList<QPointer<QObject>> objects;
};

CDataObjectMapper::CDataObjectMapper() = default;

// MappedStructAt hands out writable entries, so a mapper never shares its list with a copy.
CDataObjectMapper::CDataObjectMapper(const CDataObjectMapper& other)
    : m_listMappers(other.m_listMappers)
{
    // Copying a QList only shares its data; detaching gives this mapper its own entries at once.
    m_listMappers.detach();
}

CDataObjectMapper::CDataObjectMapper(CDataObjectMapper&& other) noexcept = default;

CDataObjectMapper& CDataObjectMapper::operator=(const CDataObjectMapper& other)
{
    m_listMappers = other.m_listMappers;
    m_listMappers.detach();
    return *this;
}

CDataObjectMapper& CDataObjectMapper::operator=(CDataObjectMapper&& other) noexcept = default;

CDataObjectMapper::~CDataObjectMapper() = default;

void CDataObjectMapper::AddMapping(unsigned int id, const QByteArray& name, QObject* object)
{
    ObjectMapperParam* param = MappedStructAt(id);
    if (!param) {
        // There is no value yet, so nothing is written to the first object. A null object still
        // creates the entry.
        m_listMappers.append(ObjectMapperParam{id, name, QVariant(), {object}});
        return;
    }
    // Adding an object again does nothing, not even a new write of the value.
    if (!object || param->objects.contains(object))
        return;
    param->objects.append(object);
    // Until a valid value is set, a new object keeps the property value it has.
    if (param->value.isValid())
        object->setProperty(param->name.constData(), param->value);
}

bool CDataObjectMapper::SetMappedValue(unsigned int id, const QVariant& value)
{
    ObjectMapperParam* param = MappedStructAt(id);
    if (!param)
        return false;
    param->value = value;
    param->objects.removeAll(QPointer<QObject>());
    // A property write may run host code that changes this mapper, so write from copies.
    const QByteArray name = param->name;
    const QList<QPointer<QObject>> objects = param->objects;
    for (const QPointer<QObject>& object : objects) {
        // An earlier write in this loop may have deleted the object.
        if (object)
            object->setProperty(name.constData(), value);
    }
    // True also when the id has no live objects; the value is kept for those added later.
    return true;
}

QVariant CDataObjectMapper::GetMappedValue(unsigned int id) const
{
    const ObjectMapperParam* param = MappedStructAt(id);
    return param ? param->value : QVariant();
}

void CDataObjectMapper::RemoveMapping(unsigned int id)
{
    for (int i = 0; i < m_listMappers.size(); ++i) {
        if (m_listMappers.at(i).id == id) {
            m_listMappers.removeAt(i);
            // AddMapping() appends only unknown ids, so there is no second entry to look for.
            return;
        }
    }
}

void CDataObjectMapper::RemoveMapping(unsigned int id, QObject* object)
{
    if (!object)
        return;
    // The object keeps the property value last written to it.
    if (ObjectMapperParam* param = MappedStructAt(id))
        param->objects.removeOne(object);
}

void CDataObjectMapper::RemoveMapping(QObject* object)
{
    if (!object)
        return;
    for (ObjectMapperParam& param : m_listMappers)
        param.objects.removeOne(object);
}

void CDataObjectMapper::ClearAllMappingObjects()
{
    for (ObjectMapperParam& param : m_listMappers)
        param.objects.clear();
}

void CDataObjectMapper::ClearAllMapping()
{
    m_listMappers.clear();
}

// The const loop does not detach the list, so the pointer leads into the stored data itself. Use
// it only until the list next changes, since adding or removing entries may invalidate it.
CDataObjectMapper::ObjectMapperParam* CDataObjectMapper::MappedStructAt(unsigned int id) const
{
    for (const ObjectMapperParam& param : m_listMappers) {
        if (param.id == id)
            return const_cast<ObjectMapperParam*>(&param);
    }
    return nullptr;
}

} // namespace TalvoGUIToolkit
