/*
 * Runs one filler twice, once for each reading direction, and puts the two boxes in a row. The
 * direction is a shared setting, so each column sets it, fills its box and puts the old value back
 * before the next one starts.
 */
#include "GalleryPages.h"

#include "Widgets/ArbaricSetting.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>

using namespace TalvoGUIToolkit;

namespace {

QGroupBox* CreateColumn(const QString& title, ArbaricSetting::ReadDirection direction, const ColumnFiller& fill,
                        QWidget* parent)
{
    ArbaricSetting& setting = ArbaricSetting::Instance();
    const ArbaricSetting::ReadDirection previous = setting.GetReadDirection();
    setting.SetReadDirection(direction);

    auto* box = new QGroupBox(title, parent);
    if (direction == ArbaricSetting::RightToLeft)
        box->setLayoutDirection(Qt::RightToLeft);
    fill(new QFormLayout(box), box);

    // Widgets that the filler creates later, for example in a slot, see this earlier direction
    // instead of the column's.
    setting.SetReadDirection(previous);
    return box;
}

} // namespace

QWidget* CreateDirectionColumns(const ColumnFiller& fill)
{
    auto* columns = new QWidget;
    auto* layout = new QHBoxLayout(columns);
    layout->addWidget(CreateColumn(QStringLiteral("Left to right"), ArbaricSetting::LeftToRight, fill, columns));
    layout->addWidget(CreateColumn(QStringLiteral("Right to left"), ArbaricSetting::RightToLeft, fill, columns));
    return columns;
}
