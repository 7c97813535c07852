/*
 * Shows two window managers side by side, one laid out left to right and the other right to left,
 * each with a picker that switches its split. A table of grid descriptions is turned into XML and
 * written to a temporary file, whose path goes to both managers. A click in a picker asks its
 * manager to redisplay, and the manager's change signal then updates the status line above. The
 * temporary file lasts only while the section is being built, so the managers have to be
 * initialised within that time.
 */
#include "Button/ToolButton.h"
#include "WidgetLayout/SelectCutNum.h"
#include "WidgetLayout/WidgetLayoutMgr.h"

#include <QtCore/QTemporaryFile>
#include <QtCore/QTextStream>
#include <QtGui/QColor>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

// Matches the largest layout in the table, type 8 with its 4 x 4 single cells; a larger layout
// would need more cells than are created.
constexpr int kCellCount = 16;
constexpr int kContainerWidth = 320;
constexpr int kContainerHeight = 220;
constexpr int kFirstSplit = 3;

// A grid of rows x columns unit cells in which one big cell covers bigRows x bigColumns units at
// (bigRow, bigColumn) and every other unit is a cell of its own.
struct GridSpec
{
    // Written to the file as Type and later cast to the managers' SplitType, so it has to be
    // unique within the table.
    int type;
    const char* name;
    int rows;
    int columns;
    int bigRows;
    int bigColumns;
    int bigRow;
    int bigColumn;
};

// A layout has rows * columns - bigRows * bigColumns + 1 windows: type 7 gives 16 - 4 + 1 = 13. A
// 1 x 1 big cell makes a plain grid. The names are text only, so their counts have to be kept in
// step by hand.
constexpr GridSpec kLayouts[] = {
    {1, "1 Window", 1, 1, 1, 1, 0, 0},
    {2, "4 Windows", 2, 2, 1, 1, 0, 0},
    {3, "6 Windows", 3, 3, 2, 2, 0, 0},
    {4, "9 Windows", 3, 3, 1, 1, 0, 0},
    {5, "8 Windows", 4, 4, 3, 3, 0, 0},
    {7, "13 Windows", 4, 4, 2, 2, 1, 1},
    {8, "16 Windows", 4, 4, 1, 1, 0, 0},
    {100, "4 Windows Wide", 3, 4, 3, 3, 0, 0},
    {102, "9 Windows Wide", 3, 4, 2, 2, 0, 0},
    {103, "12 Windows Wide", 3, 4, 1, 1, 0, 0},
};

// Gives equal weight to each row or column: 3 becomes "1,1,1".
QString Stretch(int count)
{
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries << QStringLiteral("1");
    return entries.join(QLatin1Char(','));
}

// One ElementConfig; the cells are numbered row by row in the order of their top-left units.
QString LayoutElement(const GridSpec& spec)
{
    QString cells;
    int id = 0;
    for (int row = 0; row < spec.rows; ++row) {
        for (int column = 0; column < spec.columns; ++column) {
            // For type 7 the big cell covers rows 1 to 2 and columns 1 to 2. Unit (1, 1) is its
            // origin and is written with a 2 x 2 span; the other three units are skipped, as that
            // span already covers them.
            const bool inBig = row >= spec.bigRow && row < spec.bigRow + spec.bigRows && column >= spec.bigColumn
                               && column < spec.bigColumn + spec.bigColumns;
            const bool bigOrigin = row == spec.bigRow && column == spec.bigColumn;
            if (inBig && !bigOrigin)
                continue;
            cells += QStringLiteral("<Element type=\"QWidget\" id=\"%1\" row=\"%2\" column=\"%3\" rowSpan=\"%4\" "
                                    "columnSpan=\"%5\"/>")
                         .arg(id++)
                         .arg(row)
                         .arg(column)
                         .arg(bigOrigin ? spec.bigRows : 1)
                         .arg(bigOrigin ? spec.bigColumns : 1);
        }
    }
    // After the loops id equals the number of cells written, so it serves as WndSize. The last arg
    // call fills three places at once, so text inserted for one is not searched for the markers of
    // the others.
    return QStringLiteral("<ElementConfig><Name>%1</Name><Version>1.3</Version><Type>%2</Type>"
                          "<WndSize>%3</WndSize><RowStretch>%4</RowStretch><ColumnStretch>%5</ColumnStretch>"
                          "<ElementItems>%6</ElementItems></ElementConfig>")
        .arg(QLatin1String(spec.name))
        .arg(spec.type)
        .arg(id)
        .arg(Stretch(spec.rows), Stretch(spec.columns), cells);
}

// The layout file a host would ship; the manager reads it once in Init.
bool WriteLayoutFile(QTemporaryFile& file)
{
    if (!file.open())
        return false;
    QTextStream out(&file);
    out.setCodec("UTF-8");
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Config>";
    for (const GridSpec& spec : kLayouts)
        out << LayoutElement(spec);
    out << "</Config>";
    out.flush();
    // Closing keeps the file on disk and its name valid; it is removed when the caller's
    // QTemporaryFile is destroyed.
    file.close();
    return true;
}

QList<QWidget*> CreateCells(QWidget* container)
{
    QList<QWidget*> cells;
    for (int i = 0; i < kCellCount; ++i) {
        auto* cell = new QLabel(QString::number(i + 1), container);
        // Spreads the hues evenly by integer division: cell 4 gets 90 and the last one 337, which
        // stays below the limit of 359 that fromHsv accepts.
        const QColor colour = QColor::fromHsv(i * 360 / kCellCount, 90, 225);
        cell->setAlignment(Qt::AlignCenter);
        cell->setStyleSheet(QStringLiteral("QLabel { background: %1; border: 1px solid #ffffff; color: #202020;"
                                           " font-weight: bold; }")
                                .arg(colour.name()));
        cells << cell;
    }
    return cells;
}

// A manager over sixteen coloured cells, with a split picker beside it that switches the layout.
QGroupBox* CreateColumn(const QString& title, Qt::LayoutDirection direction, const QString& layoutFile,
                        QWidget* parent)
{
    auto* box = new QGroupBox(title, parent);
    box->setLayoutDirection(direction);
    auto* column = new QVBoxLayout(box);
    auto* status = new QLabel(box);
    column->addWidget(status);
    auto* row = new QHBoxLayout;
    column->addLayout(row);

    auto* container = new QWidget(box);
    container->setFixedSize(kContainerWidth, kContainerHeight);
    row->addWidget(container, 0, Qt::AlignTop);

    auto* manager = new CWidgetLayoutMgr(box);
    // Connected before Init, so a layout change signalled during Init already fills the status
    // label.
    QObject::connect(manager, &CWidgetLayoutMgr::SignalWidgetLayoutChanged, status, [status, manager](int type) {
        status->setText(QStringLiteral("Split %1: %2 windows").arg(type).arg(manager->GetWndCountByType(
                                                                      static_cast<CWidgetLayoutMgr::SplitType>(type))));
    });
    manager->Init(layoutFile, container, CreateCells(container), static_cast<CWidgetLayoutMgr::SplitType>(kFirstSplit));

    auto* picker = new CSelectCutNum(manager, nullptr, box);
    // A host pops the picker up from a tool bar; here it stands in the page so that it shows.
    picker->setWindowFlags(Qt::Widget);
    picker->UpdateBtnText();
    picker->SetMaxWndNum(kCellCount);
    QVector<struSplitTypeData::SplitType> types;
    picker->GetSupportSplitType(types);
    // Buttons and split types are paired by index, which relies on findChildren returning the
    // buttons in the order of the types. The loop stops at the shorter list.
    const QList<CToolButton*> buttons = picker->findChildren<CToolButton*>();
    for (int i = 0; i < buttons.size() && i < types.size(); ++i) {
        // The host's style sheets give the buttons their icons; the gallery shows the counts.
        buttons.at(i)->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // A count of zero marks a split the manager has no windows for, such as one absent from
        // the layout file, so its button is hidden.
        if (manager->GetWndCountByType(types.at(i)) == 0)
            buttons.at(i)->hide();
    }
    QObject::connect(picker, &CSelectCutNum::SignalClickedBtn, manager, [manager](int type) {
        manager->ReDisplay(static_cast<CWidgetLayoutMgr::SplitType>(type), QString());
    });
    row->addWidget(picker, 0, Qt::AlignTop);
    row->addStretch();
    return box;
}

} // namespace

QWidget* CreateLayoutsSection()
{
    auto* section = new QWidget;
    auto* layout = new QHBoxLayout(section);

    // Local on purpose: both columns read the file inside CreateColumn, and it is deleted on
    // return. If writing fails, the managers get an empty path.
    QTemporaryFile layoutFile;
    const QString path = WriteLayoutFile(layoutFile) ? layoutFile.fileName() : QString();
    layout->addWidget(CreateColumn(QStringLiteral("Video windows, left to right"), Qt::LeftToRight, path, section));
    layout->addWidget(CreateColumn(QStringLiteral("Video windows, right to left"), Qt::RightToLeft, path, section));
    layout->addStretch();
    return section;
}
