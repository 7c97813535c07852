/*
 * Loads the built Designer module through QPluginLoader and checks what a form editor would get
 * from it: the metadata, the list of widget plugins, their descriptions and the widgets they
 * create. One loader is shared by the tests, and Collection() and Widget() ask it for the root
 * object again at each call instead of keeping pointers. The order of the tests matters because
 * they share that root object: the initialisation test needs plugins that nobody has initialised,
 * and the test that deletes the collection comes last.
 */
#include "Button/PushButton.h"
#include "Label/Label.h"

#include <QtCore/QJsonObject>
#include <QtCore/QPluginLoader>
#include <QtTest/QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// TALVO_DESIGNER_PLUGIN: the path of the built Designer module, given by the build.

namespace {

#ifdef QT_NO_DEBUG
constexpr bool kDebugBuild = false;
#else
// Taken from the test's own build and compared with the "debug" flag of the module, so both must
// be built in the same configuration.
constexpr bool kDebugBuild = true;
#endif

} // namespace

class TestDesignerPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void shouldDescribeTheCollectionInItsMetadata();
    void shouldOfferThePushButtonThenTheLabel();
    void shouldDescribeEachWidgetForTheFormEditor_data();
    void shouldDescribeEachWidgetForTheFormEditor();
    void shouldCreateTheWidgetWithItsTextAndParent_data();
    void shouldCreateTheWidgetWithItsTextAndParent();
    void shouldBecomeInitialisedOnTheFirstInitialize();
    void shouldCreateTheCollectionAgainAfterItWasDeleted();

private:
    QDesignerCustomWidgetCollectionInterface* Collection();
    QDesignerCustomWidgetInterface* Widget(const QString& name);

    // Holds the module for the whole run. instance() hands out the same root object until that
    // object is deleted.
    QPluginLoader m_loader;
};

void TestDesignerPlugin::initTestCase()
{
    m_loader.setFileName(QStringLiteral(TALVO_DESIGNER_PLUGIN));
    // When loading fails here, QTest skips the other tests, so they can rely on a loaded module.
    // The loader's error text goes into the failure message.
    QVERIFY2(m_loader.load(), qPrintable(m_loader.errorString()));
}

QDesignerCustomWidgetCollectionInterface* TestDesignerPlugin::Collection()
{
    // Null when there is no root object or when it does not implement the collection interface;
    // callers check for that.
    return qobject_cast<QDesignerCustomWidgetCollectionInterface*>(m_loader.instance());
}

// Looks a plugin up by its full class name, such as "TalvoGUIToolkit::CLabel". The result is null
// for an unknown name as well as for a missing collection, and it belongs to the collection, so it
// must not be deleted or kept after the collection is gone.
QDesignerCustomWidgetInterface* TestDesignerPlugin::Widget(const QString& name)
{
    QDesignerCustomWidgetCollectionInterface* collection = Collection();
    if (!collection)
        return nullptr;
    const QList<QDesignerCustomWidgetInterface*> widgets = collection->customWidgets();
    for (QDesignerCustomWidgetInterface* widget : widgets) {
        if (widget->name() == name)
            return widget;
    }
    return nullptr;
}

void TestDesignerPlugin::shouldDescribeTheCollectionInItsMetadata()
{
    const QJsonObject metaData = m_loader.metaData();
    QCOMPARE(metaData.value(QStringLiteral("IID")).toString(),
             QStringLiteral("QDesignerCustomWidgetCollectionInterface"));
    QCOMPARE(metaData.value(QStringLiteral("className")).toString(), QStringLiteral("TalvoGuiPlugin"));
    // moc records the major and minor version of the Qt it belongs to, patch level 0.
    QCOMPARE(metaData.value(QStringLiteral("version")).toInt(), QT_VERSION_CHECK(QT_VERSION_MAJOR, QT_VERSION_MINOR, 0));
    QCOMPARE(metaData.value(QStringLiteral("debug")).toBool(), kDebugBuild);
    // No custom metadata: moc leaves the empty "MetaData" object out of the record.
    QVERIFY(metaData.value(QStringLiteral("MetaData")).toObject().isEmpty());
}

void TestDesignerPlugin::shouldOfferThePushButtonThenTheLabel()
{
    QObject* instance = m_loader.instance();
    QVERIFY(instance);
    // QCOMPARE compares C strings by content, so two separate copies of the name still match.
    QCOMPARE(instance->metaObject()->className(), "TalvoGuiPlugin");
    QCOMPARE(instance->parent(), nullptr);
    QDesignerCustomWidgetCollectionInterface* collection = Collection();
    QVERIFY(collection);

    QStringList names;
    const QList<QDesignerCustomWidgetInterface*> widgets = collection->customWidgets();
    for (QDesignerCustomWidgetInterface* widget : widgets)
        names << widget->name();
    QCOMPARE(names, QStringList({"TalvoGUIToolkit::CPushButton", "TalvoGUIToolkit::CLabel"}));
    // The widget plugins belong to the collection.
    QCOMPARE(instance->children().size(), 2);
}

void TestDesignerPlugin::shouldDescribeEachWidgetForTheFormEditor_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("includeFile");
    QTest::addColumn<QString>("domXml");
    // The expected object name is the class name with only its first letter in lower case; the
    // namespace and the colons stay in it.
    QTest::newRow("CPushButton")
        << "TalvoGUIToolkit::CPushButton" << "Button/PushButton.h"
        << "<ui language=\"c++\"><widget class=\"TalvoGUIToolkit::CPushButton\" name=\"talvoGUIToolkit::CPushButton\"/></ui>";
    QTest::newRow("CLabel")
        << "TalvoGUIToolkit::CLabel" << "Label/Label.h"
        << "<ui language=\"c++\"><widget class=\"TalvoGUIToolkit::CLabel\" name=\"talvoGUIToolkit::CLabel\"/></ui>";
}

void TestDesignerPlugin::shouldDescribeEachWidgetForTheFormEditor()
{
    QFETCH(QString, name);
    QFETCH(QString, includeFile);
    QFETCH(QString, domXml);

    QDesignerCustomWidgetInterface* widget = Widget(name);
    QVERIFY(widget);
    QCOMPARE(widget->group(), QStringLiteral("Gui Controls"));
    QCOMPARE(widget->includeFile(), includeFile);
    QCOMPARE(widget->domXml(), domXml);
    QCOMPARE(widget->toolTip(), QString());
    QCOMPARE(widget->whatsThis(), QString());
    QCOMPARE(widget->codeTemplate(), QString());
    QVERIFY(widget->icon().isNull());
    QVERIFY(!widget->isContainer());
}

void TestDesignerPlugin::shouldCreateTheWidgetWithItsTextAndParent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("text");
    // The expected name comes from the meta-object of the class the test is built with. Comparing
    // names as text does not depend on the module and the test sharing one meta-object.
    QTest::newRow("CPushButton") << "TalvoGUIToolkit::CPushButton"
                                 << QByteArray(TalvoGUIToolkit::CPushButton::staticMetaObject.className())
                                 << "PushButton";
    QTest::newRow("CLabel") << "TalvoGUIToolkit::CLabel"
                            << QByteArray(TalvoGUIToolkit::CLabel::staticMetaObject.className()) << "TextLabel";
}

void TestDesignerPlugin::shouldCreateTheWidgetWithItsTextAndParent()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, className);
    QFETCH(QString, text);

    QDesignerCustomWidgetInterface* plugin = Widget(name);
    QVERIFY(plugin);
    // The form is the parent of the created widget and deletes it at the end of the test.
    QWidget form;
    QWidget* widget = plugin->createWidget(&form);
    QVERIFY(widget);
    QCOMPARE(QByteArray(widget->metaObject()->className()), className);
    QCOMPARE(widget->parentWidget(), &form);
    // Reading the text as a property serves both widget classes without a cast to either.
    QCOMPARE(widget->property("text").toString(), text);
}

void TestDesignerPlugin::shouldBecomeInitialisedOnTheFirstInitialize()
{
    QDesignerCustomWidgetInterface* button = Widget(QStringLiteral("TalvoGUIToolkit::CPushButton"));
    QDesignerCustomWidgetInterface* label = Widget(QStringLiteral("TalvoGUIToolkit::CLabel"));
    QVERIFY(button && label);
    // Holds only as long as no earlier test has called initialize(), because the plugins live on
    // between the tests.
    QVERIFY(!button->isInitialized());

    button->initialize(nullptr);
    QVERIFY(button->isInitialized());
    // A second call must leave the flag set. Both calls pass a null form editor, so initialize()
    // has to manage without one.
    button->initialize(nullptr);
    QVERIFY(button->isInitialized());
    // Each plugin keeps its own flag.
    QVERIFY(!label->isInitialized());
}

void TestDesignerPlugin::shouldCreateTheCollectionAgainAfterItWasDeleted()
{
    // The QPointer turns null when the object is deleted. Comparing the addresses of the first and
    // second object would prove nothing, since the new one may reuse the same memory.
    QPointer<QObject> first = m_loader.instance();
    QVERIFY(first);
    delete first.data();

    // instance() builds a new root object once the former one has been destroyed. The widget
    // plugins went with their parent, so the new collection must bring its own two.
    QObject* second = m_loader.instance();
    QVERIFY(second);
    QVERIFY(first.isNull());
    QCOMPARE(Collection()->customWidgets().size(), 2);
}

QTEST_MAIN(TestDesignerPlugin)
#include "tst_DesignerPlugin.moc"
