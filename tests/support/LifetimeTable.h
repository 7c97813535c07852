#ifndef TALVO_TESTS_SUPPORT_LIFETIMETABLE_H
#define TALVO_TESTS_SUPPORT_LIFETIMETABLE_H

#include "SignalFuzz.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QRandomGenerator>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVector>

#include <functional>

class QWidget;

// A folder's lifetime program as two tables: widgets a slot deletes from their own signal during a
// user's gesture, and widgets that take hostile calls and random input and are deleted from every
// signal they declare. A program derives from LifetimeTableTest and fills Cases() and FuzzRows().
namespace LifetimeTable {

// A widget, the signal whose slot deletes it and the gesture that makes the widget emit it.
struct Case
{
    std::function<QWidget*()> create;
    std::function<void(QWidget*, const std::function<void()>&)> connectDelete;
    std::function<void(QWidget*)> gesture;
};

template <typename Widget, typename Signal>
std::function<void(QWidget*, const std::function<void()>&)> DeleteOn(Signal signal)
{
    return [signal](QWidget* widget, const std::function<void()>& deleteIt) {
        QObject::connect(static_cast<Widget*>(widget), signal, widget, deleteIt);
    };
}

using Setter = std::function<void(QWidget*, QRandomGenerator&)>;

template <typename Widget>
Setter Set(std::function<void(Widget*, QRandomGenerator&)> setter)
{
    return [setter](QWidget* w, QRandomGenerator& r) { setter(static_cast<Widget*>(w), r); };
}

// A widget made as a child of the host, the public calls a host makes on it with hostile values,
// and the object whose signals the every-signal mode uses when they are not the widget's.
struct FuzzRow
{
    SignalFuzz::Make make;
    QVector<Setter> setters;
    SignalFuzz::Emitter emitter = {};
};

// One of the setters, at random; nothing when there is none.
void CallOne(const QVector<Setter>& setters, QWidget* widget, QRandomGenerator& random);

// A data row a name, in a column of that type.
void AddNameRows(const char* column, const QStringList& names);

} // namespace LifetimeTable

class LifetimeTableTest : public QObject
{
    Q_OBJECT

protected:
    virtual QMap<QString, LifetimeTable::Case> Cases() const = 0;
    virtual QMap<QString, LifetimeTable::FuzzRow> FuzzRows() const = 0;

private Q_SLOTS:
    void initTestCase();
    void shouldSurviveASlotDeletingTheWidget_data();
    void shouldSurviveASlotDeletingTheWidget();
    void shouldSurviveHostileCallsAndInput_data();
    void shouldSurviveHostileCallsAndInput();
    void shouldSurviveDeletionFromEverySignal_data();
    void shouldSurviveDeletionFromEverySignal();
};

#endif // TALVO_TESTS_SUPPORT_LIFETIMETABLE_H
