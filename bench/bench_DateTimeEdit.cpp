#include "calendar/ComplexCalendarTimePopup.h"
#include "calendar/DateTimeEdit.h"

#include "EnUsLocale.h"

#include <QtTest/QtTest>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionComboBox>

#include <memory>

using namespace TalvoGUIToolkit;

namespace {

constexpr qint64 kConstructionTargetMs = 3;
constexpr qint64 kFirstOpeningTargetMs = 30;
constexpr qint64 kReopeningTargetMs = 5;

QPoint ArrowCenter(QDateTimeEdit* field)
{
    QStyleOptionComboBox option;
    option.initFrom(field);
    return field->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, field).center();
}

} // namespace

class bench_DateTimeEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void construct();
    void openForTheFirstTime();
    void reopen();
};

void bench_DateTimeEdit::initTestCase()
{
    UseEnUsLocale();
    qInfo("targets (Release): construction %lld ms, first opening %lld ms, reopening %lld ms", kConstructionTargetMs,
          kFirstOpeningTargetMs, kReopeningTargetMs);
}

void bench_DateTimeEdit::construct()
{
    QBENCHMARK {
        CDateTimeEdit field(nullptr);
    }
}

void bench_DateTimeEdit::openForTheFirstTime()
{
    QBENCHMARK {
        CDateTimeEdit field(nullptr);
        QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, ArrowCenter(&field));
    }
}

void bench_DateTimeEdit::reopen()
{
    CDateTimeEdit field(nullptr);
    QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, ArrowCenter(&field));
    auto* popup = field.findChild<CComplexCalendarTimePopup*>();

    QBENCHMARK {
        popup->hide();
        QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, ArrowCenter(&field));
    }
}

QTEST_MAIN(bench_DateTimeEdit)
#include "bench_DateTimeEdit.moc"
