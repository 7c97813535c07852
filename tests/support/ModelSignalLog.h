/*
 * Connects one lambda per watched signal in the constructor, and each lambda appends a formatted
 * line to a shared list. Nothing is filtered or merged, so a test sees the lines in the order the
 * signals arrived. Take() hands the list over and leaves it empty, so a test can check one
 * operation at a time. Moves and layout changes are not connected and leave no line.
 */
#ifndef TALVO_TESTS_MODELSIGNALLOG_H
#define TALVO_TESTS_MODELSIGNALLOG_H

// Records the change signals of a model as short lines ("columnsRemoved 1 2",
// "headerDataChanged h 3 3", "dataChanged 0,1 0,1"), so one QCOMPARE shows their order and ranges.

#include <QtCore/QAbstractItemModel>
#include <QtCore/QStringList>

#include <utility>

class ModelSignalLog
{
public:
    explicit ModelSignalLog(QAbstractItemModel* model)
    {
        // Builds the slot for one row or column signal. It keeps only the pointer to the name,
        // which works because the callers pass string literals. The parent index is dropped, so a
        // change below a nested row reads like one at the top level.
        const auto range = [this](const char* name) {
            return [this, name](const QModelIndex&, int first, int last) {
                m_lines << QStringLiteral("%1 %2 %3").arg(QLatin1String(name)).arg(first).arg(last);
            };
        };
        QObject* context = &m_context;
        using M = QAbstractItemModel;
        QObject::connect(model, &M::columnsAboutToBeInserted, context, range("columnsAboutToBeInserted"));
        QObject::connect(model, &M::columnsInserted, context, range("columnsInserted"));
        QObject::connect(model, &M::columnsAboutToBeRemoved, context, range("columnsAboutToBeRemoved"));
        QObject::connect(model, &M::columnsRemoved, context, range("columnsRemoved"));
        QObject::connect(model, &M::rowsAboutToBeInserted, context, range("rowsAboutToBeInserted"));
        QObject::connect(model, &M::rowsInserted, context, range("rowsInserted"));
        QObject::connect(model, &M::rowsAboutToBeRemoved, context, range("rowsAboutToBeRemoved"));
        QObject::connect(model, &M::rowsRemoved, context, range("rowsRemoved"));
        QObject::connect(model, &M::modelAboutToBeReset, context, [this] { m_lines << QStringLiteral("modelAboutToBeReset"); });
        QObject::connect(model, &M::modelReset, context, [this] { m_lines << QStringLiteral("modelReset"); });
        // The list of changed roles is not recorded, only the two corners as row,column.
        QObject::connect(model, &M::dataChanged, context, [this](const QModelIndex& from, const QModelIndex& to) {
            m_lines << QStringLiteral("dataChanged %1,%2 %3,%4").arg(from.row()).arg(from.column()).arg(to.row()).arg(to.column());
        });
        QObject::connect(model, &M::headerDataChanged, context, [this](Qt::Orientation orientation, int first, int last) {
            m_lines << QStringLiteral("headerDataChanged %1 %2 %3")
                           .arg(orientation == Qt::Horizontal ? QLatin1Char('h') : QLatin1Char('v'))
                           .arg(first)
                           .arg(last);
        });
    }

    // The lines recorded since the last call.
    QStringList Take() { return std::exchange(m_lines, {}); }

private:
    // Ends the connections with the log.
    QObject m_context;
    QStringList m_lines;
};

#endif // TALVO_TESTS_MODELSIGNALLOG_H
