#include "itemviews/HeaderViewParts_p.h"

#include "Widgets/ArbaricSetting.h"
#include "itemviews/ItemDataRole.h"

#include <QtCore/QPointer>
#include <QtGui/QCursor>
#include <QtGui/QIcon>
#include <QtGui/QPainter>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyleOptionViewItem>

#include <algorithm>
#include <utility>

namespace TalvoGUIToolkit {
namespace HeaderViewParts {

bool IsRightToLeftReading()
{
    return ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::RightToLeft;
}

namespace {
// The filter button is a square at the far end of its section; the check box takes this much
// room before the label.
constexpr int kFilterButtonSize = 24;
constexpr int kCheckBoxWidth = 24;
// Room a bold header text needs besides its advance and the style's margin; a check box adds more.
constexpr int kContentsPadding = 4;
constexpr int kContentsCheckBoxWidth = 18;
// Header data of section 0: a number of checked rows that also counts as all checked.
constexpr int kCountedAsAllRole = Qt::UserRole + 1;

// The corner of a section that the filter button is placed from: top-right when reading left to
// right, top-left when reading right to left.
QPoint FilterCorner(const QRect& section)
{
    return IsRightToLeftReading() ? section.topLeft() : section.topRight();
}

// The filter button's rectangle, in the coordinates of the given corner of its section.
QRect FilterButtonRect(const QPoint& corner, int sectionHeight)
{
    const int left = IsRightToLeftReading() ? corner.x() : corner.x() - kFilterButtonSize;
    return QRect(left, corner.y() + (sectionHeight - kFilterButtonSize) / 2, kFilterButtonSize, kFilterButtonSize);
}
} // namespace

void InitSectionOption(const QHeaderView* header, QStyleOptionViewItem* option, int section)
{
    option->initFrom(header);
    const Qt::Orientation orientation = header->orientation();
    if (const QAbstractItemModel* model = header->model()) {
        const QVariant checkState = model->headerData(section, orientation, Qt::CheckStateRole);
        if (checkState.isValid()) {
            option->features |= QStyleOptionViewItem::HasCheckIndicator;
            option->checkState = Qt::CheckState(checkState.toInt());
        }
        const QVariant display = model->headerData(section, orientation, Qt::DisplayRole);
        if (display.isValid() && !display.isNull()) {
            option->features |= QStyleOptionViewItem::HasDisplay;
            option->text = display.toString();
        }
        const QVariant alignment = model->headerData(section, orientation, Qt::TextAlignmentRole);
        option->displayAlignment = alignment.isValid() ? Qt::Alignment(alignment.toInt()) : header->defaultAlignment();
    }
    option->viewItemPosition = QStyleOptionViewItem::OnlyOne;
    const QWidget* viewport = header->viewport();
    const int position = header->sectionViewportPosition(section);
    if (orientation == Qt::Horizontal)
        option->rect = QRect(position, 0, header->sectionSize(section), viewport->height());
    else
        option->rect = QRect(0, position, viewport->width(), header->sectionSize(section));
}

void DisconnectModel(QHeaderView* header, QAbstractItemModel* model)
{
    if (!model)
        return;
    QObject::disconnect(model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)), header,
                        SLOT(OnDataChanged(QModelIndex)));
    QObject::disconnect(model, SIGNAL(rowsRemoved(QModelIndex, int, int)), header, SLOT(OnUpdateCheckState()));
    QObject::disconnect(model, SIGNAL(rowsInserted(QModelIndex, int, int)), header, SLOT(OnUpdateCheckState()));
}

void ConnectModel(QHeaderView* header, QAbstractItemModel* model)
{
    if (!model)
        return;
    QObject::connect(model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)), header,
                     SLOT(OnDataChanged(QModelIndex)));
    QObject::connect(model, SIGNAL(rowsRemoved(QModelIndex, int, int)), header, SLOT(OnUpdateCheckState()));
    QObject::connect(model, SIGNAL(rowsInserted(QModelIndex, int, int)), header, SLOT(OnUpdateCheckState()));
    const int columns = model->columnCount(QModelIndex());
    for (int column = 0; column < columns; ++column) {
        const QVariant width = model->headerData(column, Qt::Horizontal, CItemDataRole::HeaderWidthRole);
        if (width.isValid())
            header->resizeSection(column, int(width.toUInt()));
    }
}

bool UpdateCheckState(QHeaderView* header, Qt::CheckState* state)
{
    QAbstractItemModel* model = header->model();
    if (!model)
        return false;
    const QVariant current = model->headerData(0, Qt::Horizontal, Qt::CheckStateRole);
    if (!current.isValid())
        return false;
    const int rows = model->rowCount(QModelIndex());
    int checked = 0;
    int unchecked = 0;
    for (int row = 0; row < rows; ++row) {
        // A row without a check state counts as neither.
        const QVariant rowState = model->index(row, 0).data(Qt::CheckStateRole);
        if (!rowState.isValid())
            continue;
        const uint value = rowState.toUInt();
        if (value == Qt::Unchecked)
            ++unchecked;
        else if (value == Qt::Checked)
            ++checked;
    }
    *state = Qt::PartiallyChecked;
    if (rows == 0 || unchecked == rows)
        *state = Qt::Unchecked;
    else if (checked == rows)
        *state = Qt::Checked;
    else {
        const QVariant countedAsAll = model->headerData(0, Qt::Horizontal, kCountedAsAllRole);
        if (countedAsAll.isValid() && countedAsAll.toInt() == checked)
            *state = Qt::Checked;
    }
    if (*state == current.toInt())
        return false;
    {
        // Views of the same model learn of the state through the header's signal, not the model's.
        const QSignalBlocker blocker(model);
        model->setHeaderData(0, Qt::Horizontal, *state, Qt::CheckStateRole);
    }
    header->viewport()->update();
    header->style()->polish(header);
    return true;
}

bool SetRowsChecked(QHeaderView* header, Qt::CheckState state, int limit)
{
    const QPointer<QAbstractItemModel> model(header->model());
    QObject::disconnect(model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)), header,
                        SLOT(OnDataChanged(QModelIndex)));
    // Row by row, each change announced: views and proxies see every row as it changes, and a
    // model that passes a state on to other items does so. A slot may delete the header or the
    // model on any of them.
    const QPointer<QHeaderView> guard(header);
    const int rows = model->rowCount(QModelIndex());
    const int last = limit < 0 ? rows : std::min(limit, rows);
    // A deleted model leaves the header with none, so the model itself is checked too.
    for (int row = 0; row < last && guard && model && model == header->model(); ++row)
        model->setData(model->index(row, 0), state, Qt::CheckStateRole);
    if (!guard || !model || model != header->model())
        return false;
    QObject::connect(model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)), header,
                     SLOT(OnDataChanged(QModelIndex)));
    return true;
}

bool FilterButtonHit(const QHeaderView* header, int section, QPoint* corner)
{
    if (!header->model()->headerData(section, Qt::Horizontal, CItemDataRole::HeaderFilterRole).toBool())
        return false;
    const QRect rect(header->sectionViewportPosition(section), 0, header->sectionSize(section),
                     header->viewport()->height());
    *corner = header->mapToGlobal(FilterCorner(rect));
    return FilterButtonRect(*corner, rect.height()).contains(QCursor::pos());
}

bool CheckBoxHit(const QHeaderView* header, const QPoint& pos, int section, Qt::CheckState* current)
{
    const QAbstractItemModel* model = header->model();
    const QVariant headerState = model->headerData(0, Qt::Horizontal, Qt::CheckStateRole);
    if (!header->sectionsClickable() || !headerState.isValid()
        || !model->headerData(0, Qt::Horizontal, CItemDataRole::HeaderCheckableRole).toBool())
        return false;
    QStyleOptionViewItem option;
    InitSectionOption(header, &option, section);
    if (!header->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, header).contains(pos))
        return false;
    *current = Qt::CheckState(headerState.toInt());
    return true;
}

void PaintCheckBoxAndLabel(const QHeaderView* header, QPainter* painter, QStyleOptionViewItem& option,
                           const QRect& rect, int labelPixelSize, QStyle::State labelState)
{
    QStyle* style = header->style();
    const QString text = std::exchange(option.text, QString());
    style->drawControl(QStyle::CE_ItemViewItem, &option, painter, header);
    if (text.isEmpty())
        return;
    option.rect = QRect(rect.left() + kCheckBoxWidth + kLabelInset / 2, rect.top(),
                        rect.width() - kLabelInset - kCheckBoxWidth, rect.height());
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = text;
    QFont font(QStringLiteral("Segoe UI Semibold"));
    font.setPixelSize(labelPixelSize);
    option.font = font;
    option.state = labelState;
    style->drawControl(QStyle::CE_ItemViewItem, &option, painter, header);
}

void PaintFilterButton(const QHeaderView* header, QPainter* painter, const QRect& rect, int section,
                       const QIcon& normal, const QIcon& hover, const QIcon& pressed, int hoveredSection,
                       int pressedSection)
{
    const QAbstractItemModel* model = header->model();
    if (!model || !model->headerData(section, Qt::Horizontal, CItemDataRole::HeaderFilterRole).toBool())
        return;
    const QSize size(kFilterButtonSize, kFilterButtonSize);
    QPixmap pixmap = normal.pixmap(size, QIcon::Normal, QIcon::Off);
    if (header->sectionsClickable()) {
        const bool underCursor =
            FilterButtonRect(header->mapToGlobal(FilterCorner(rect)), rect.height()).contains(QCursor::pos());
        if (underCursor && section == pressedSection)
            pixmap = pressed.pixmap(size, QIcon::Normal, QIcon::Off);
        else if (underCursor && section == hoveredSection)
            pixmap = hover.pixmap(size, QIcon::Normal, QIcon::Off);
    }
    header->style()->drawItemPixmap(painter, FilterButtonRect(FilterCorner(rect), rect.height()), Qt::AlignCenter,
                                    pixmap);
}

QSize SizeFromContents(const QHeaderView* header, int section, const QSize& size, int headerMargin)
{
    const QAbstractItemModel* model = header->model();
    if (size.width() >= 0 || !model)
        return size;
    const Qt::Orientation orientation = header->orientation();
    const QVariant fontData = model->headerData(section, orientation, Qt::FontRole);
    QFont font = fontData.isValid() && fontData.canConvert<QFont>() ? qvariant_cast<QFont>(fontData) : header->font();
    font.setBold(true);
    const QString text = model->headerData(section, orientation, Qt::DisplayRole).toString();
    int width = QFontMetrics(font).horizontalAdvance(text) + kContentsPadding + headerMargin;
    if (model->headerData(section, orientation, Qt::CheckStateRole).isValid())
        width += kContentsCheckBoxWidth;
    return QSize(width, size.height());
}

int DoubleClickWidth(const QHeaderView* header, int section, int size, int contentsWidth)
{
    const QAbstractItemModel* model = header->model();
    if (model && model->headerData(section, header->orientation(), CItemDataRole::DbclickWidthEnabledRole).toBool())
        size = model->headerData(section, header->orientation(), CItemDataRole::DbclickWidthRole).toInt();
    return std::max(size, kLabelInset + contentsWidth);
}

} // namespace HeaderViewParts
} // namespace TalvoGUIToolkit
