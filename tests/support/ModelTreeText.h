#ifndef TALVO_TESTS_MODELTREETEXT_H
#define TALVO_TESTS_MODELTREETEXT_H

// A model's rows as one line of text, so one QCOMPARE shows a whole tree: rows separated by
// spaces, the display texts of a row's columns joined by '|' ("-" for no text), the children of
// column 0 in parentheses after their row: "a|x(a.0(a.0.0)) b".

#include <QtCore/QAbstractItemModel>
#include <QtCore/QStringList>

namespace ModelTreeText {

inline QString Dump(const QAbstractItemModel& model, const QModelIndex& parent = QModelIndex())
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        QStringList texts;
        for (int column = 0; column < model.columnCount(parent); ++column) {
            const QVariant text = model.index(row, column, parent).data();
            texts << (text.isValid() ? text.toString() : QStringLiteral("-"));
        }
        QString line = texts.join(QLatin1Char('|'));
        const QModelIndex first = model.index(row, 0, parent);
        if (model.rowCount(first) > 0)
            line += QLatin1Char('(') + Dump(model, first) + QLatin1Char(')');
        rows << line;
    }
    return rows.join(QLatin1Char(' '));
}

} // namespace ModelTreeText

#endif // TALVO_TESTS_MODELTREETEXT_H
