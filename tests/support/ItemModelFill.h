#ifndef TALVO_TESTS_ITEMMODELFILL_H
#define TALVO_TESTS_ITEMMODELFILL_H

// Fills a QStandardItemModel for the item-view tests: a flat table, a three-level tree, or a
// column of checkable rows.

#include <QtCore/QList>
#include <QtGui/QStandardItemModel>

namespace ItemModelFill {

// rows x columns items with the texts "r<row>c<column>".
inline void Flat(QStandardItemModel& model, int rows, int columns = 1)
{
    model.clear();
    model.setColumnCount(columns);
    for (int row = 0; row < rows; ++row) {
        QList<QStandardItem*> items;
        for (int column = 0; column < columns; ++column)
            items << new QStandardItem(QStringLiteral("r%1c%2").arg(row).arg(column));
        model.appendRow(items);
    }
}

// Three top-level items "0", "1", "2", each with two children "0.0", "0.1", each of which has two
// children "0.0.0", "0.0.1".
inline void Tree(QStandardItemModel& model)
{
    model.clear();
    for (int top = 0; top < 3; ++top) {
        auto* topItem = new QStandardItem(QString::number(top));
        for (int child = 0; child < 2; ++child) {
            const QString childText = QStringLiteral("%1.%2").arg(top).arg(child);
            auto* childItem = new QStandardItem(childText);
            for (int leaf = 0; leaf < 2; ++leaf)
                childItem->appendRow(new QStandardItem(QStringLiteral("%1.%2").arg(childText).arg(leaf)));
            topItem->appendRow(childItem);
        }
        model.appendRow(topItem);
    }
}

// One checkable row per state, texts "row <n>".
inline void Checkable(QStandardItemModel& model, const QList<Qt::CheckState>& states)
{
    model.clear();
    for (int row = 0; row < states.size(); ++row) {
        auto* item = new QStandardItem(QStringLiteral("row %1").arg(row));
        item->setCheckable(true);
        item->setCheckState(states.at(row));
        model.appendRow(item);
    }
}

} // namespace ItemModelFill

#endif // TALVO_TESTS_ITEMMODELFILL_H
