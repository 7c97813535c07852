#ifndef TALVOGUITOOLKIT_CORE_GENERICDS_H
#define TALVOGUITOOLKIT_CORE_GENERICDS_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtXml/QDomDocument>
#include <QtXml/QDomElement>

class QString;

namespace TalvoGUIToolkit {

// One element of an XML document together with its document. Copies, and the wrappers that the
// child accessors return, share the document: a change made through one is seen through all.
// A new wrapper is null until LoadXML, PhaseXml or CreateASRoot gives it a document.
class TALVOGUITOOLKIT_EXPORT CGenericDS
{
public:
    CGenericDS();
    CGenericDS(const CGenericDS& other);
    CGenericDS& operator=(const CGenericDS& other);
    ~CGenericDS();

    // True when the file could be opened, also when its content is not well-formed XML.
    // A null or unreadable path leaves the wrapper unchanged.
    bool LoadXML(const QString& path);
    // Parses the text; false for malformed text. An empty text is refused and changes nothing.
    bool PhaseXml(const QString& xml);
    // The whole document, indented by one space per level.
    QString GetXml();
    // Writes the document in the encoding its XML declaration names (UTF-8 without one) and
    // replaces the file only once everything is written; false when writing failed.
    bool SaveXML(const QString& path);

    // Direct element children only; text and comments do not count.
    int GetChildrenCount() const;
    // The element child at that position, or a null wrapper.
    CGenericDS GetChild(int index) const;
    // The first element with that tag at any depth below this one, or a null wrapper.
    CGenericDS GetChildByName(const QString& name) const;
    QString GetName() const;

    // Starts a fresh document declaring GB2312 with a root element `name`; wrappers that shared
    // the previous document keep it. Always true.
    bool CreateASRoot(const QString& name);
    // Appends a new last child element; on a null wrapper nothing is created.
    CGenericDS CreateChild(const QString& name);
    // Removes the first direct child element with that tag; false when there is none.
    bool RemoveChild(const QString& name);
    // Removes the element child at that position; false when there is none.
    bool RemoveChild(int index);

    // Sets the data of the first text child, or appends one; false for a null element.
    bool SetValue(const QString& value);
    bool SetAttribute(const QString& name, const QString& value);
    // The data of the first text child; false, with `value` untouched, when there is none.
    bool GetValue(QString& value) const;
    QString GetValue() const;
    QString GetAttribute(const QString& name, const QString& defaultValue) const;

private:
    CGenericDS(const QDomElement& element, const QDomDocument& document);

    QDomElement m_element;
    QDomDocument m_document;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CORE_GENERICDS_H
