/*
 * Builds a group box in which a grid layout can be edited and saved to a file. The starting XML is
 * written to a temporary folder, and the editor then opens it by path and loads the one layout it
 * holds. Row and column boxes push sizes into the editor, while a selection made in the editor
 * flows back into the boxes with their signals blocked, so the two directions don't feed each
 * other. The file has to be written and closed before the editor is initialised.
 */
#include "WidgetLayout/ConfigurableLayoutWidget.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

constexpr int kEditorSide = 242;
// Has to equal the Type element in the XML below, since it is the key by which that layout is
// loaded.
constexpr int kLayoutType = 201;

// A custom layout of three rows and columns: a 2 x 2 block at the top left and five cells.
const char kLayoutFile[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Config>
 <ElementConfig>
  <Name>Gallery custom</Name>
  <Version>1.3</Version>
  <Type>201</Type>
  <WndSize>6</WndSize>
  <RowStretch>1,1,1</RowStretch>
  <ColumnStretch>1,1,1</ColumnStretch>
  <ElementItems>
   <Element type="QWidget" id="0" row="0" column="0" rowSpan="2" columnSpan="2"/>
   <Element type="QWidget" id="1" row="0" column="2" rowSpan="1" columnSpan="1"/>
   <Element type="QWidget" id="2" row="1" column="2" rowSpan="1" columnSpan="1"/>
   <Element type="QWidget" id="3" row="2" column="0" rowSpan="1" columnSpan="1"/>
   <Element type="QWidget" id="4" row="2" column="1" rowSpan="1" columnSpan="1"/>
   <Element type="QWidget" id="5" row="2" column="2" rowSpan="1" columnSpan="1"/>
  </ElementItems>
 </ElementConfig>
</Config>
)";

QSpinBox* CreateCountBox(QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    // A new spin box holds 0, so setting the range also lifts its value to 1 and a grid size of
    // zero can't be entered.
    box->setRange(1, 8);
    return box;
}

} // namespace

QWidget* CreateLayoutEditorSection()
{
    auto* section = new QGroupBox(QStringLiteral("Custom-layout editor"));
    // The editor edits a file: the demo's lives as long as the section.
    auto* folder = new QTemporaryDir;
    // QTemporaryDir is no QObject and can't be given a parent, so the section's destroyed signal
    // frees it; its destructor then removes the folder with the layout file.
    QObject::connect(section, &QObject::destroyed, [folder] { delete folder; });
    const QString path = QDir(folder->path()).filePath(QStringLiteral("gallery-layouts.xml"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(kLayoutFile);
    file.close();

    auto* editor = new CConfigurableLayoutWidget(section);
    editor->setFixedSize(kEditorSide, kEditorSide);
    editor->setToolTip(QStringLiteral("Press in one cell and release in another to merge them"));

    auto* rows = CreateCountBox(section);
    auto* columns = CreateCountBox(section);
    auto* undo = new QPushButton(QStringLiteral("Undo merge"), section);
    auto* save = new QPushButton(QStringLiteral("Save"), section);
    auto* status = new QLabel(section);
    // Save stays disabled until the editor's SignalStateChanged passes true.
    save->setEnabled(false);

    // The signal's indexes count from zero and the boxes from one: cell (2, 1) shows as 3 rows and
    // 2 columns. Without the blockers, the first setValue would run resize with the new row count
    // and the old column count.
    QObject::connect(editor, &CConfigurableLayoutWidget::SignalSelectIndex, section, [rows, columns](int row, int column) {
        const QSignalBlocker rowBlocker(rows);
        const QSignalBlocker columnBlocker(columns);
        rows->setValue(row + 1);
        columns->setValue(column + 1);
    });
    QObject::connect(editor, &CConfigurableLayoutWidget::SignalStateChanged, save, &QPushButton::setEnabled);
    const auto resize = [editor, rows, columns] { editor->SetParam(rows->value(), columns->value()); };
    QObject::connect(rows, qOverload<int>(&QSpinBox::valueChanged), editor, resize);
    QObject::connect(columns, qOverload<int>(&QSpinBox::valueChanged), editor, resize);
    QObject::connect(undo, &QPushButton::clicked, editor, &CConfigurableLayoutWidget::MoveBack);
    QObject::connect(save, &QPushButton::clicked, editor, [editor, status] {
        status->setText(editor->Save() ? QStringLiteral("Saved") : QStringLiteral("Not saved"));
    });

    // Loading is tried only if Init accepts the path. It comes after the connections, so signals
    // emitted while loading reach the boxes and the Save button.
    if (editor->Init(path))
        editor->LoadLayoutElementConfig(static_cast<struSplitTypeData::SplitType>(kLayoutType));

    auto* controls = new QVBoxLayout;
    controls->addWidget(new QLabel(QStringLiteral("Rows"), section));
    controls->addWidget(rows);
    controls->addWidget(new QLabel(QStringLiteral("Columns"), section));
    controls->addWidget(columns);
    controls->addWidget(undo);
    controls->addWidget(save);
    controls->addWidget(status);
    controls->addStretch();

    auto* layout = new QHBoxLayout(section);
    layout->addWidget(editor);
    layout->addLayout(controls);
    layout->addStretch();
    return section;
}
