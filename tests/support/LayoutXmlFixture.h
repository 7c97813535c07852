#ifndef TALVO_TESTS_SUPPORT_LAYOUTXMLFIXTURE_H
#define TALVO_TESTS_SUPPORT_LAYOUTXMLFIXTURE_H

#include "WidgetLayout/LayoutXmlReader_p.h"

#include <QtCore/QString>
#include <QtCore/QVector>

// Layout XML written from a list of cell places, for the layout managers' tests.
namespace LayoutXmlFixture {

struct Unit
{
    int row;
    int column;
    int rowSpan;
    int columnSpan;
};

// One ElementConfig with unit stretches whose cells take the ids 0, 1, 2 ... in the order given.
inline QString ElementConfigXml(const QString& name, int type, int rows, int columns, const QVector<Unit>& units)
{
    QString items;
    for (int id = 0; id < units.size(); ++id) {
        const Unit& u = units.at(id);
        items += QStringLiteral("<Element type=\"QWidget\" id=\"%1\" row=\"%2\" column=\"%3\" rowSpan=\"%4\" "
                                "columnSpan=\"%5\"/>")
                     .arg(id)
                     .arg(u.row)
                     .arg(u.column)
                     .arg(u.rowSpan)
                     .arg(u.columnSpan);
    }
    return QStringLiteral("<ElementConfig><Name>%1</Name><Version>1.3</Version><Type>%2</Type>"
                          "<WndSize>%3</WndSize><RowStretch>%4</RowStretch><ColumnStretch>%5</ColumnStretch>"
                          "<ElementItems>%6</ElementItems></ElementConfig>")
        .arg(name)
        .arg(type)
        .arg(units.size())
        .arg(TalvoGUIToolkit::LayoutXml::MakeUnitStretch(rows), TalvoGUIToolkit::LayoutXml::MakeUnitStretch(columns),
             items);
}

} // namespace LayoutXmlFixture

#endif // TALVO_TESTS_SUPPORT_LAYOUTXMLFIXTURE_H
