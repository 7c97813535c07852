#include "Core/GenericDS.h"

#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QString>
#include <QtCore/QTextStream>
#include <QtCore/QXmlStreamReader>
#include <QtCore/QtDebug>

namespace TalvoGUIToolkit {

namespace {
constexpr int kStringIndent = 1;
// QtXml's DOM code recurses once per level when it reads, writes or frees a document; far deeper
// than any layout or setting file, far shallower than what overflows the stack.
constexpr int kMaxDepth = 256;
constexpr int kFileIndent = 0;
const QString kDeclarationTarget = QStringLiteral("xml");
const QString kDeclarationData = QStringLiteral("version=\"1.0\" encoding=\"GB2312\"");

// Positions count element children only.
QDomElement ElementChildAt(const QDomElement& parent, int index)
{
    if (index < 0)
        return QDomElement();
    QDomElement child = parent.firstChildElement();
    for (int i = 0; i < index && !child.isNull(); ++i)
        child = child.nextSiblingElement();
    return child;
}

// Whether the elements of `xml` nest deeper than kMaxDepth, read without recursion. A malformed
// text is left to the DOM parser to refuse.
template <typename Input>
bool NestsTooDeep(const Input& xml)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > kMaxDepth) {
                qWarning("CGenericDS: XML nested deeper than %d levels refused", kMaxDepth);
                return true;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return false;
}

// The depth of an element: 1 for the root.
int DepthOf(const QDomElement& element)
{
    int depth = 0;
    for (QDomNode node = element; !node.isNull() && node.isElement(); node = node.parentNode())
        ++depth;
    return depth;
}

QDomText FirstTextChild(const QDomElement& element)
{
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isText())
            return node.toText();
    }
    return QDomText();
}
} // namespace

CGenericDS::CGenericDS() = default;
CGenericDS::CGenericDS(const CGenericDS& other) = default;
CGenericDS& CGenericDS::operator=(const CGenericDS& other) = default;
CGenericDS::~CGenericDS() = default;

CGenericDS::CGenericDS(const QDomElement& element, const QDomDocument& document)
    : m_element(element)
    , m_document(document)
{
}

bool CGenericDS::LoadXML(const QString& path)
{
    // QFile warns about an empty name; it could not be opened anyway.
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray data = file.readAll();
    file.close();
    // The parser's verdict is not looked at: the layout readers treat a garbled file that opened
    // as an empty layout. A file nested too deep is answered the same way, as an empty document.
    if (NestsTooDeep(data))
        m_document = QDomDocument();
    else
        m_document.setContent(data, false);
    m_element = m_document.documentElement();
    return true;
}

bool CGenericDS::PhaseXml(const QString& xml)
{
    if (xml.isEmpty())
        return false;
    if (NestsTooDeep(xml)) {
        m_document = QDomDocument();
        m_element = QDomElement();
        return false;
    }
    const bool parsed = m_document.setContent(xml, false);
    m_element = m_document.documentElement();
    return parsed;
}

QString CGenericDS::GetXml()
{
    return m_document.toString(kStringIndent);
}

bool CGenericDS::SaveXML(const QString& path)
{
    if (path.isEmpty())
        return false;
    // A failed write (full disk, no permission) must leave the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream stream(&file);
    // The policy sets the stream's codec from the document's own declaration.
    m_document.save(stream, kFileIndent, QDomNode::EncodingFromDocument);
    stream.flush();
    // A short write (disk full) leaves the device without an error; only the stream sees it.
    if (stream.status() != QTextStream::Ok)
        file.cancelWriting();
    return file.commit();
}

int CGenericDS::GetChildrenCount() const
{
    int count = 0;
    for (QDomElement child = m_element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        ++count;
    return count;
}

CGenericDS CGenericDS::GetChild(int index) const
{
    const QDomElement child = ElementChildAt(m_element, index);
    if (child.isNull())
        return CGenericDS();
    return CGenericDS(child, m_document);
}

CGenericDS CGenericDS::GetChildByName(const QString& name) const
{
    if (!m_element.hasChildNodes())
        return CGenericDS();
    const QDomNodeList found = m_element.elementsByTagName(name);
    if (found.isEmpty())
        return CGenericDS();
    return CGenericDS(found.item(0).toElement(), m_document);
}

QString CGenericDS::GetName() const
{
    return m_element.nodeName();
}

bool CGenericDS::CreateASRoot(const QString& name)
{
    // Appending to a document that has a root would write a second declaration and a second root.
    m_document = QDomDocument();
    m_document.appendChild(m_document.createProcessingInstruction(kDeclarationTarget, kDeclarationData));
    m_element = m_document.createElement(name);
    m_document.appendChild(m_element);
    return true;
}

CGenericDS CGenericDS::CreateChild(const QString& name)
{
    if (m_element.isNull())
        return CGenericDS(QDomElement(), m_document);
    // A deeper document could be neither written nor read back.
    if (DepthOf(m_element) >= kMaxDepth) {
        qWarning("CGenericDS::CreateChild: XML nested deeper than %d levels refused", kMaxDepth);
        return CGenericDS(QDomElement(), m_document);
    }
    const QDomElement child = m_document.createElement(name);
    m_element.appendChild(child);
    return CGenericDS(child, m_document);
}

bool CGenericDS::RemoveChild(const QString& name)
{
    // firstChildElement() takes an empty tag as "any element".
    if (name.isEmpty())
        return false;
    const QDomElement child = m_element.firstChildElement(name);
    if (child.isNull())
        return false;
    m_element.removeChild(child);
    return true;
}

bool CGenericDS::RemoveChild(int index)
{
    const QDomElement child = ElementChildAt(m_element, index);
    if (child.isNull())
        return false;
    m_element.removeChild(child);
    return true;
}

bool CGenericDS::SetValue(const QString& value)
{
    if (m_element.isNull())
        return false;
    QDomText text = FirstTextChild(m_element);
    if (text.isNull())
        m_element.appendChild(m_document.createTextNode(value));
    else
        text.setData(value);
    return true;
}

bool CGenericDS::SetAttribute(const QString& name, const QString& value)
{
    if (m_element.isNull())
        return false;
    m_element.setAttribute(name, value);
    return true;
}

bool CGenericDS::GetValue(QString& value) const
{
    const QDomText text = FirstTextChild(m_element);
    if (text.isNull())
        return false;
    value = text.data();
    return true;
}

QString CGenericDS::GetValue() const
{
    return FirstTextChild(m_element).data();
}

QString CGenericDS::GetAttribute(const QString& name, const QString& defaultValue) const
{
    return m_element.attribute(name, defaultValue);
}

} // namespace TalvoGUIToolkit
