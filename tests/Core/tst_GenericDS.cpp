/*
 * Tests the XML wrapper class: parsing, loading, navigating, editing and saving a document through
 * wrapper objects. Helpers turn an element tree into a short string, so structure can be compared
 * at a glance, and build chains of nested elements to probe the depth limit. Wrappers refer to a
 * shared document, so a change made through one is visible through the others, whereas starting a
 * new root detaches just the wrapper it is called on. Failures show up as false, empty strings or
 * nameless wrappers, and the tests also check what is left behind, both in memory and on disk.
 */
#include "Core/GenericDS.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTextCodec>
#include <QtTest/QtTest>

#include "ScopedFileSizeLimit.h"

using namespace TalvoGUIToolkit;

namespace {

// The characters exist in GB2312, so they survive a save in that encoding, and their GB2312 bytes
// differ from the UTF-8 bytes given here.
const QString kChinese = QString::fromUtf8("\xe5\xb8\x83\xe5\xb1\x80\xe4\xb8\x80"); // three GB2312 characters
// CreateASRoot begins a document with this line. Parsed documents without a declaration do not
// gain one.
const QString kGb2312Declaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n");

// The element tree below a wrapper as "name(child,child)", text and attributes left out.
QString Dump(const CGenericDS& node)
{
    // Recursive: a leaf gives its bare name, and a parent adds its children in brackets, as in
    // "root(a(b),c)". A null wrapper has no name and no children, so it gives an empty string.
    QStringList children;
    for (int i = 0; i < node.GetChildrenCount(); ++i)
        children << Dump(node.GetChild(i));
    return children.isEmpty() ? node.GetName() : node.GetName() + QLatin1Char('(') + children.join(QLatin1Char(',')) + QLatin1Char(')');
}

// For input that has to be valid. A broken fixture aborts the run, as any later result would mean
// nothing.
CGenericDS Parsed(const QString& xml)
{
    CGenericDS ds;
    if (!ds.PhaseXml(xml))
        qFatal("fixture XML does not parse: %s", qPrintable(xml));
    return ds;
}

// An unreadable file and an empty one both give an empty array, so this suits comparisons with
// non-empty content.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `depth` elements, each the only child of the one before.
QString Nested(int depth)
{
    // Nested(2) gives "<a><a></a></a>".
    return QStringLiteral("<a>").repeated(depth) + QStringLiteral("</a>").repeated(depth);
}

// How deep the first children go below a wrapper, the wrapper counted.
int ChainDepth(const CGenericDS& top)
{
    // A loop rather than recursion, so long chains do not use up the stack. It ends at the
    // nameless wrapper that GetChild(0) returns below a leaf; a null wrapper counts as 0.
    int depth = 0;
    for (CGenericDS node = top; !node.GetName().isEmpty(); node = node.GetChild(0))
        ++depth;
    return depth;
}

// Must agree with the limit in the tested class and with the number spelled out in the warning
// texts.
constexpr int kMaxDepth = 256;
const char kTooDeepWarning[] = "CGenericDS: XML nested deeper than 256 levels refused";

// Replaces existing content. Reports failure as a bool so that the calling test can wrap it in
// QVERIFY and stop there, which a check macro inside a helper could not do.
bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class tst_GenericDS : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void nullWrapperShouldAnswerNeutralValues();
    void loadShouldRefuseWhatCannotBeOpened_data();
    void loadShouldRefuseWhatCannotBeOpened();
    void loadShouldAcceptAFileThatIsNotXml();
    void phaseShouldKeepTheDocumentForEmptyTextAndRejectMalformedText();
    void readersShouldRefuseDeeplyNestedXml_data();
    void readersShouldRefuseDeeplyNestedXml();
    void writersShouldNeverMeetDeeplyNestedXml_data();
    void writersShouldNeverMeetDeeplyNestedXml();
    void childShouldCountElementsOnly_data();
    void childShouldCountElementsOnly();
    void removeChildByIndexShouldSkipText();
    void childByNameShouldSearchEveryDepth_data();
    void childByNameShouldSearchEveryDepth();
    void removeChildByNameShouldRemoveOnlyDirectChildren_data();
    void removeChildByNameShouldRemoveOnlyDirectChildren();
    void setValueShouldReuseTheFirstTextNode();
    void getValueShouldLeaveTheArgumentWithoutText_data();
    void getValueShouldLeaveTheArgumentWithoutText();
    void attributesShouldFallBackToTheDefault();
    void copiesAndChildrenShouldShareOneDocument();
    void createAsRootShouldStartAFreshDocument();
    void getXmlShouldIndentByOneSpace();
    void saveShouldWriteGb2312AndLoadItBack();
    void saveShouldWriteUtf8WithoutDeclaration();
    void saveShouldRefuseTargetsThatCannotBeWritten_data();
    void saveShouldRefuseTargetsThatCannotBeWritten();
    void failedSaveShouldKeepTheOldFile();

private:
    // One folder for the whole run, so files from earlier tests remain. Tests that write here use
    // names of their own or overwrite the file first.
    QTemporaryDir m_dir;
};

void tst_GenericDS::initTestCase()
{
    // When this fails, Qt Test skips the remaining tests, which could not work without the folder.
    QVERIFY(m_dir.isValid());
}

void tst_GenericDS::nullWrapperShouldAnswerNeutralValues()
{
    CGenericDS ds;
    QCOMPARE(ds.GetChildrenCount(), 0);
    QCOMPARE(Dump(ds.GetChild(0)), QString());
    QCOMPARE(Dump(ds.GetChildByName(QStringLiteral("a"))), QString());
    QCOMPARE(ds.GetName(), QString());
    QCOMPARE(ds.GetValue(), QString());
    // A marker value: if it is still there after the call, the failed read did not touch its
    // argument.
    QString value = QStringLiteral("keep");
    QVERIFY(!ds.GetValue(value));
    QCOMPARE(value, QStringLiteral("keep"));
    QCOMPARE(ds.GetAttribute(QStringLiteral("id"), QStringLiteral("7")), QStringLiteral("7"));
    QVERIFY(!ds.SetValue(QStringLiteral("x")));
    QVERIFY(!ds.SetAttribute(QStringLiteral("id"), QStringLiteral("1")));
    QVERIFY(!ds.RemoveChild(0));
    QVERIFY(!ds.RemoveChild(QStringLiteral("a")));

    // Creating a child without a document yields another nameless wrapper and does not start a
    // document, which takes CreateASRoot, PhaseXml or LoadXML.
    const CGenericDS child = ds.CreateChild(QStringLiteral("a"));
    QCOMPARE(child.GetName(), QString());
    QCOMPARE(ds.GetChildrenCount(), 0);
    QCOMPARE(ds.GetXml(), QString());
}

void tst_GenericDS::loadShouldRefuseWhatCannotBeOpened_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("null path") << QString();
    // Qt distinguishes null from empty strings, so both are tried.
    QTest::newRow("empty path") << QStringLiteral("");
    QTest::newRow("missing file") << m_dir.filePath(QStringLiteral("missing.xml"));
}

void tst_GenericDS::loadShouldRefuseWhatCannotBeOpened()
{
    QFETCH(QString, path);
    // Given a wrapper holding a document
    CGenericDS ds = Parsed(QStringLiteral("<root><a/></root>"));
    // When a load fails, Then the document stays
    QVERIFY(!ds.LoadXML(path));
    QCOMPARE(Dump(ds), QStringLiteral("root(a)"));
}

void tst_GenericDS::loadShouldAcceptAFileThatIsNotXml()
{
    const QString path = m_dir.filePath(QStringLiteral("plain.txt"));
    QVERIFY(WriteAll(path, "just some words, no markup\n"));
    CGenericDS ds = Parsed(QStringLiteral("<root><a/></root>"));

    // True means that the file could be opened, not that it held XML. Unparsable content replaces
    // the previous document with an empty one, so a caller has to look at the name or children to
    // tell.
    QVERIFY(ds.LoadXML(path));
    QCOMPARE(ds.GetChildrenCount(), 0);
    QCOMPARE(ds.GetName(), QString());
}

void tst_GenericDS::phaseShouldKeepTheDocumentForEmptyTextAndRejectMalformedText()
{
    CGenericDS ds = Parsed(QStringLiteral("<root><a/></root>"));
    QVERIFY(!ds.PhaseXml(QString()));
    QCOMPARE(Dump(ds), QStringLiteral("root(a)"));

    // The returned flag is all that is checked for malformed text; the content left in the wrapper
    // is not. The parse that follows shows that the wrapper remains usable.
    QVERIFY(!ds.PhaseXml(QStringLiteral("<root><a></root>")));
    QVERIFY(!ds.PhaseXml(QStringLiteral("no markup at all")));

    QVERIFY(ds.PhaseXml(QStringLiteral("<other><b/><c/></other>")));
    QCOMPARE(Dump(ds), QStringLiteral("other(b,c)"));
}

void tst_GenericDS::readersShouldRefuseDeeplyNestedXml_data()
{
    QTest::addColumn<int>("depth");

    QTest::newRow("at the bound") << kMaxDepth;
    QTest::newRow("just past the bound") << kMaxDepth + 1;
    // At such depths, code that recurses once per level could exhaust the stack, so the refusal
    // has to come before any such walk.
    QTest::newRow("10,000 levels") << 10000;
    QTest::newRow("100,000 levels") << 100000;
}

void tst_GenericDS::readersShouldRefuseDeeplyNestedXml()
{
    QFETCH(int, depth);
    // The bound itself is allowed: 256 levels are read and 257 are refused. Where a refusal is
    // due, the warning is announced before each read, because one ignoreMessage call covers one
    // message and the test fails if it does not appear.
    const bool refused = depth > kMaxDepth;
    const QString xml = Nested(depth);
    const QString path = m_dir.filePath(QStringLiteral("nested.xml"));
    QVERIFY(WriteAll(path, xml.toUtf8()));

    // A text: refused as a malformed one
    if (refused)
        QTest::ignoreMessage(QtWarningMsg, kTooDeepWarning);
    CGenericDS text;
    // Parsing from text reports the refusal in its result, whereas loading the same content from a
    // file below returns true and leaves an empty document.
    QCOMPARE(text.PhaseXml(xml), !refused);
    QCOMPARE(ChainDepth(text), refused ? 0 : depth);

    // A file: opened, and read as a garbled file, an empty document
    if (refused)
        QTest::ignoreMessage(QtWarningMsg, kTooDeepWarning);
    CGenericDS file;
    QVERIFY(file.LoadXML(path));
    QCOMPARE(ChainDepth(file), refused ? 0 : depth);
    // Confirms that a refused file leaves nothing to write, not even a part of the chain.
    QCOMPARE(file.GetXml().isEmpty(), refused);
}

void tst_GenericDS::writersShouldNeverMeetDeeplyNestedXml_data()
{
    QTest::addColumn<int>("depth");

    QTest::newRow("10,000 levels") << 10000;
    QTest::newRow("100,000 levels") << 100000;
}

void tst_GenericDS::writersShouldNeverMeetDeeplyNestedXml()
{
    QFETCH(int, depth);

    // When a host nests children far deeper than the bound
    CGenericDS root;
    // The root is level 1 and counts towards the bound.
    QVERIFY(root.CreateASRoot(QStringLiteral("a")));
    QTest::ignoreMessage(QtWarningMsg, "CGenericDS::CreateChild: XML nested deeper than 256 levels refused");
    CGenericDS node = root;
    // The call at level 1 creates the second element, so the one at level 256 would create the
    // 257th and is refused. From then on, node is the wrapper that the refused call returned, and
    // the chain below root stops growing.
    for (int level = 1; level < depth; ++level)
        node = node.CreateChild(QStringLiteral("a"));

    // Then the chain ends at the bound, and the document is written and read back whole
    QCOMPARE(ChainDepth(root), kMaxDepth);
    // Writing must work at the full allowed depth, and the file must load again, so the limits for
    // creating and reading have to agree.
    QVERIFY(!root.GetXml().isEmpty());
    const QString path = m_dir.filePath(QStringLiteral("deep.xml"));
    QVERIFY(root.SaveXML(path));
    CGenericDS loaded;
    QVERIFY(loaded.LoadXML(path));
    QCOMPARE(ChainDepth(loaded), kMaxDepth);
}

void tst_GenericDS::childShouldCountElementsOnly_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");
    QTest::newRow("first") << 0 << QStringLiteral("a");
    QTest::newRow("second, after the text") << 1 << QStringLiteral("b");
    QTest::newRow("past the last element") << 2 << QString();
    QTest::newRow("negative") << -1 << QString();
}

void tst_GenericDS::childShouldCountElementsOnly()
{
    QFETCH(int, index);
    QFETCH(QString, expected);
    // A text node and a comment lie between the two elements. As nodes, b would be the fourth
    // child; as an element it has index 1.
    const CGenericDS ds = Parsed(QStringLiteral("<root><a/>text<!-- note --><b/></root>"));
    QCOMPARE(ds.GetChildrenCount(), 2);
    QCOMPARE(ds.GetChild(index).GetName(), expected);
}

void tst_GenericDS::removeChildByIndexShouldSkipText()
{
    CGenericDS ds = Parsed(QStringLiteral("<root><a/>text<b/></root>"));
    // Two elements give the valid indexes 0 and 1, so 2 is just past the end. The tree must be
    // unchanged after both refusals.
    QVERIFY(!ds.RemoveChild(2));
    QVERIFY(!ds.RemoveChild(-1));
    QCOMPARE(Dump(ds), QStringLiteral("root(a,b)"));

    QVERIFY(ds.RemoveChild(1));
    QCOMPARE(Dump(ds), QStringLiteral("root(a)"));
    // The text is the second node, so finding it still there shows that index 1 picked the element
    // b.
    QCOMPARE(ds.GetValue(), QStringLiteral("text"));
}

void tst_GenericDS::childByNameShouldSearchEveryDepth_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("grandchild") << QStringLiteral("<root><a><b><c/></b></a></root>") << QStringLiteral("b") << QStringLiteral("b(c)");
    // The search goes depth first: the b inside a is met before the direct child b, although it
    // lies deeper. The differing children, deep and direct, tell which one was returned.
    QTest::newRow("document order") << QStringLiteral("<root><a><b><deep/></b></a><b><direct/></b></root>")
                                    << QStringLiteral("b") << QStringLiteral("b(deep)");
    // The expected "root" is the inner, childless element. Had the search included its starting
    // point, the dump would be "root(root)".
    QTest::newRow("itself left out") << QStringLiteral("<root><root/></root>") << QStringLiteral("root") << QStringLiteral("root");
    QTest::newRow("case sensitive") << QStringLiteral("<root><Item/></root>") << QStringLiteral("item") << QString();
    QTest::newRow("no children") << QStringLiteral("<root/>") << QStringLiteral("root") << QString();
}

void tst_GenericDS::childByNameShouldSearchEveryDepth()
{
    QFETCH(QString, xml);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(Dump(Parsed(xml).GetChildByName(name)), expected);
}

void tst_GenericDS::removeChildByNameShouldRemoveOnlyDirectChildren_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QString>("after");
    QTest::newRow("direct child") << QStringLiteral("<root><a/><b/></root>") << QStringLiteral("b") << true << QStringLiteral("root(a)");
    // The remaining b has no child, so the one removed was the first, which held c.
    QTest::newRow("first of two") << QStringLiteral("<root><b><c/></b><b/></root>") << QStringLiteral("b") << true << QStringLiteral("root(b)");
    // The lookup by name would find this b, but removal does not go below the direct children.
    QTest::newRow("grandchild only") << QStringLiteral("<root><a><b/></a></root>") << QStringLiteral("b") << false << QStringLiteral("root(a(b))");
    // The deeper b comes first in document order and must neither be removed nor stop the search
    // for the direct one.
    QTest::newRow("direct child after a deeper one") << QStringLiteral("<root><a><b/></a><b/></root>") << QStringLiteral("b") << true
                                                     << QStringLiteral("root(a(b))");
    QTest::newRow("absent") << QStringLiteral("<root><a/></root>") << QStringLiteral("z") << false << QStringLiteral("root(a)");
    QTest::newRow("empty name") << QStringLiteral("<root><a/></root>") << QString() << false << QStringLiteral("root(a)");
}

void tst_GenericDS::removeChildByNameShouldRemoveOnlyDirectChildren()
{
    QFETCH(QString, xml);
    QFETCH(QString, name);
    QFETCH(bool, removed);
    QFETCH(QString, after);
    CGenericDS ds = Parsed(xml);
    QCOMPARE(ds.RemoveChild(name), removed);
    QCOMPARE(Dump(ds), after);
}

void tst_GenericDS::setValueShouldReuseTheFirstTextNode()
{
    // Given an element without text
    CGenericDS ds = Parsed(QStringLiteral("<root><a/></root>"));
    // When the value is set twice, Then one text node holds the last value
    QVERIFY(ds.SetValue(QStringLiteral("one")));
    QVERIFY(ds.SetValue(QStringLiteral("two")));
    QCOMPARE(ds.GetValue(), QStringLiteral("two"));
    // The second call has to replace the text; appending would leave "onetwo".
    QVERIFY(!ds.GetXml().contains(QStringLiteral("one")));
    // Without an existing text node, the new one goes after the element children.
    QVERIFY(ds.GetXml().contains(QStringLiteral("<a/>two</root>")));

    // Other text nodes stay as they are
    CGenericDS mixed = Parsed(QStringLiteral("<root>x<a/>y</root>"));
    QVERIFY(mixed.SetValue(QStringLiteral("z")));
    // Only x, the first text node, is replaced. The later y and the element between them keep
    // their places.
    QVERIFY(mixed.GetXml().contains(QStringLiteral("<root>z<a/>y</root>")));
}

void tst_GenericDS::getValueShouldLeaveTheArgumentWithoutText_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");
    QTest::newRow("no children") << QStringLiteral("<root/>") << false << QStringLiteral("keep");
    // The text belongs to the child a, so it is not a value of root.
    QTest::newRow("element children only") << QStringLiteral("<root><a>inner</a></root>") << false << QStringLiteral("keep");
    // One text node is returned, not the joined text: "first" rather than "firstsecond".
    QTest::newRow("text after an element") << QStringLiteral("<root><a/>first<b/>second</root>") << true << QStringLiteral("first");
}

void tst_GenericDS::getValueShouldLeaveTheArgumentWithoutText()
{
    QFETCH(QString, xml);
    QFETCH(bool, found);
    QFETCH(QString, value);
    const CGenericDS ds = Parsed(xml);
    QString read = QStringLiteral("keep");
    QCOMPARE(ds.GetValue(read), found);
    QCOMPARE(read, value);
    // The overload without an argument cannot tell missing text from empty text; both look like an
    // empty string.
    QCOMPARE(ds.GetValue(), found ? value : QString());
}

void tst_GenericDS::attributesShouldFallBackToTheDefault()
{
    CGenericDS ds = Parsed(QStringLiteral("<root row=\"2\"/>"));
    QCOMPARE(ds.GetAttribute(QStringLiteral("row"), QStringLiteral("9")), QStringLiteral("2"));
    QCOMPARE(ds.GetAttribute(QStringLiteral("column"), QStringLiteral("9")), QStringLiteral("9"));
    // With a null default, a missing number reads as 0, because toInt() gives 0 for an empty
    // string.
    QCOMPARE(ds.GetAttribute(QStringLiteral("column"), QString()).toInt(), 0);

    // Setting an attribute that does not exist yet adds it.
    QVERIFY(ds.SetAttribute(QStringLiteral("column"), QStringLiteral("3")));
    QCOMPARE(ds.GetAttribute(QStringLiteral("column"), QString()), QStringLiteral("3"));
}

void tst_GenericDS::copiesAndChildrenShouldShareOneDocument()
{
    CGenericDS root;
    QVERIFY(root.CreateASRoot(QStringLiteral("Config")));

    // A copy and the wrappers made through it change the root's document
    const CGenericDS copy(root);
    // The child is made through a temporary copy of a copy. The temporary is gone after this
    // statement, yet item still refers to an element in root's document.
    CGenericDS item = CGenericDS(copy).CreateChild(QStringLiteral("Item"));
    QVERIFY(item.SetAttribute(QStringLiteral("id"), QStringLiteral("3")));
    item.CreateChild(QStringLiteral("Sub"));
    QCOMPARE(Dump(root), QStringLiteral("Config(Item(Sub))"));
    QCOMPARE(root.GetChildByName(QStringLiteral("Item")).GetAttribute(QStringLiteral("id"), QString()), QStringLiteral("3"));

    // So does an assigned wrapper, and the root sees the change
    CGenericDS assigned;
    // Assignment shares the document just as copying does; it does not clone the tree.
    assigned = root;
    QVERIFY(assigned.GetChild(0).SetValue(QStringLiteral("text")));
    QCOMPARE(root.GetChild(0).GetValue(), QStringLiteral("text"));
    QCOMPARE(root.GetXml(), assigned.GetXml());

    // Removing through a child wrapper
    QVERIFY(item.RemoveChild(QStringLiteral("Sub")));
    QCOMPARE(Dump(root), QStringLiteral("Config(Item)"));
}

void tst_GenericDS::createAsRootShouldStartAFreshDocument()
{
    CGenericDS ds;
    QVERIFY(ds.CreateASRoot(QStringLiteral("First")));
    ds.CreateChild(QStringLiteral("Kept"));
    // Taken before the second CreateASRoot, so it refers to the first document.
    CGenericDS earlier = ds;

    QVERIFY(ds.CreateASRoot(QStringLiteral("Second")));
    // The new document starts empty: the child Kept does not carry over, and the declaration is
    // written again.
    QCOMPARE(ds.GetXml(), kGb2312Declaration + QStringLiteral("<Second/>\n"));
    // A wrapper that held the old document still has it
    QCOMPARE(earlier.GetXml(), kGb2312Declaration + QStringLiteral("<First>\n <Kept/>\n</First>\n"));
}

void tst_GenericDS::getXmlShouldIndentByOneSpace()
{
    CGenericDS ds = Parsed(QStringLiteral("<root><a><b/></a></root>"));
    // One space per level: a gets one, b two. The source had no declaration, so the output has
    // none.
    QCOMPARE(ds.GetXml(), QStringLiteral("<root>\n <a>\n  <b/>\n </a>\n</root>\n"));
}

void tst_GenericDS::saveShouldWriteGb2312AndLoadItBack()
{
    // Given a document begun as root with non-ASCII text and attribute
    CGenericDS ds;
    QVERIFY(ds.CreateASRoot(QStringLiteral("Config")));
    QVERIFY(ds.SetAttribute(QStringLiteral("Name"), kChinese));
    QVERIFY(ds.CreateChild(QStringLiteral("Item")).SetValue(kChinese));

    // When it is saved over an older, longer file
    const QString path = m_dir.filePath(QStringLiteral("gb2312.xml"));
    // The old file is longer than the new document. If it were overwritten in place without being
    // cut, trailing x bytes would remain and the comparison below would fail.
    QVERIFY(WriteAll(path, QByteArray(4096, 'x')));
    QVERIFY(ds.SaveXML(path));

    // Then the bytes are GB2312, unindented, with LF line ends
    QTextCodec* const gb2312 = QTextCodec::codecForName("GB2312");
    // codecForName returns null for an unavailable codec, so this is checked before the pointer is
    // used.
    QVERIFY(gb2312);
    // The saved layout differs from GetXml: there is no leading space before Item. The declaration
    // matches the encoding actually used, so a reader decodes the file correctly.
    const QString expected = kGb2312Declaration + QStringLiteral("<Config Name=\"") + kChinese + QStringLiteral("\">\n<Item>") + kChinese
        + QStringLiteral("</Item>\n</Config>\n");
    const QByteArray bytes = ReadAll(path);
    QCOMPARE(bytes, gb2312->fromUnicode(expected));
    // Rules out a file that declares GB2312 but holds UTF-8 text.
    QVERIFY(!bytes.contains(kChinese.toUtf8()));

    // And loading it gives the same text back
    CGenericDS loaded;
    QVERIFY(loaded.LoadXML(path));
    QCOMPARE(loaded.GetName(), QStringLiteral("Config"));
    QCOMPARE(loaded.GetAttribute(QStringLiteral("Name"), QString()), kChinese);
    QCOMPARE(loaded.GetChildByName(QStringLiteral("Item")).GetValue(), kChinese);
}

void tst_GenericDS::saveShouldWriteUtf8WithoutDeclaration()
{
    // Without a declaration, XML is taken as UTF-8, so saving has to use that encoding for the
    // file to load back correctly.
    CGenericDS ds = Parsed(QStringLiteral("<root><a>") + kChinese + QStringLiteral("</a></root>"));
    const QString path = m_dir.filePath(QStringLiteral("utf8.xml"));
    QVERIFY(ds.SaveXML(path));
    QCOMPARE(ReadAll(path), QStringLiteral("<root>\n<a>%1</a>\n</root>\n").arg(kChinese).toUtf8());

    CGenericDS loaded;
    QVERIFY(loaded.LoadXML(path));
    QCOMPARE(loaded.GetChild(0).GetValue(), kChinese);
}

void tst_GenericDS::saveShouldRefuseTargetsThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty path") << QString();
    // Saving does not create missing folders.
    QTest::newRow("missing folder") << m_dir.filePath(QStringLiteral("missing/layout.xml"));
    QTest::newRow("a folder") << m_dir.path();
}

void tst_GenericDS::saveShouldRefuseTargetsThatCannotBeWritten()
{
    QFETCH(QString, path);
    CGenericDS ds = Parsed(QStringLiteral("<root/>"));
    QVERIFY(!ds.SaveXML(path));
    // The last row passes the shared folder itself as the target; it must still be a directory,
    // since other tests depend on it.
    QVERIFY(QFileInfo(m_dir.path()).isDir());
}

void tst_GenericDS::failedSaveShouldKeepTheOldFile()
{
    // Given a small file on disk and a document far larger than the room left
    QTemporaryDir dir;
    // Uses a folder of its own, so the listing at the end can demand exactly one entry.
    const QString path = dir.filePath(QStringLiteral("layout.xml"));
    const QByteArray old = "<Config/>\n";
    QVERIFY(WriteAll(path, old));
    CGenericDS ds;
    QVERIFY(ds.CreateASRoot(QStringLiteral("Config")));
    // Each name has 3 * 20 = 60 characters of two bytes in GB2312, so the names alone take 2000 *
    // 120 = 240,000 bytes, far more than the 1024 allowed below.
    for (int i = 0; i < 2000; ++i)
        ds.CreateChild(QStringLiteral("ElementConfig")).SetAttribute(QStringLiteral("Name"), kChinese.repeated(20));

    // When the disk fills up while the file is written
    bool saved = true;
    {
        // The limit applies within this block alone, so it is lifted before the checks and the
        // test log are written.
        const ScopedFileSizeLimit limit(1024);
        saved = ds.SaveXML(path);
    }

    // Then the save reports failure, the old file is intact and no temporary file is left
    QVERIFY(!saved);
    // Writing straight over the file would have lost the old content, so this requires that the
    // target be replaced only after a complete write.
    QCOMPARE(ReadAll(path), old);
    // Hidden files are listed too, so a leftover temporary file whose name begins with a dot would
    // also be noticed.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("layout.xml")});
}

QTEST_GUILESS_MAIN(tst_GenericDS)
#include "tst_GenericDS.moc"
