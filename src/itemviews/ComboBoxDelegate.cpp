/*
 * Paints the rows of a combo box's pop-up and records presses on them. The item data carries what
 * painting has to know: one flag marks the current item, another a pressed one. editorEvent writes
 * the pressed flag into the model, and paint reads both flags back the next time the row is drawn.
 * Nothing here sets the current flag or clears the pressed one; that is left to the model's owner.
 */
#include "itemviews/ComboBoxDelegate_p.h"

#include "Widgets/ArbaricSetting.h"

#include <QtCore/QEvent>
#include <QtGui/QIcon>
#include <QtGui/QPainter>

namespace TalvoGUIToolkit {

namespace {

// These two numbers must match the roles under which the combo box keeps its marks; a change on
// one side has to be made on the other too.
constexpr int kCurrentRole = Qt::UserRole + 7;
constexpr int kPressedRole = Qt::UserRole + 8;

constexpr int kIconSize = 24;
// The icon square's left edge and its offset below the row's top.
constexpr int kIconLeft = 5;
constexpr int kIconTop = 2;
// In right-to-left reading, the icon square starts this far left of the row's right end.
constexpr int kIconRightToLeft = 28;
// With an icon the text starts here (ends this far left of the right end when reading right to
// left) and gets the width less kIconTextShortfall.
constexpr int kIconTextLeft = 35;
constexpr int kIconTextShortfall = 34;
// Without an icon the text starts here and gets the width less kTextShortfall.
constexpr int kTextLeft = 10;
constexpr int kTextShortfall = 9;

const QColor kCurrentFill(250, 50, 57);
const QColor kTextColor(102, 102, 102);
const QColor kHoverFill(245, 245, 245);
const QColor kPressedFill(235, 235, 235);

} // namespace

CComboBoxDelegate::CComboBoxDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

CComboBoxDelegate::~CComboBoxDelegate() = default;

// Works in two steps: first the elided text and the rectangles are computed for the reading
// direction, then fill, icon and text are drawn in that order, so that the fill cannot cover the
// others. The painter is saved and restored because the view goes on using it for the next rows.
void CComboBoxDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const
{
    if (!painter)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(option.font);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
    const QRect& row = option.rect;
    // One less than row.width(), since QRect::right() is the last pixel inside. The shortfalls are
    // one less than the text's left edge to make up for it: a row 200 wide gives 199, and 199 - 34
    // leaves 165, which is 200 - 35.
    const int width = row.right() - row.left();
    const QFontMetrics metrics(option.font);
    const bool rightToLeft = ArbaricSetting::Instance().GetReadDirection() == ArbaricSetting::RightToLeft;

    QString shown;
    QRect textRect;
    QRect iconRect;
    if (!icon.isNull()) {
        shown = metrics.elidedText(text, Qt::ElideRight, width - kIconTextShortfall);
        // The rectangle is only as wide as the elided text, so the left-aligned drawing below
        // still ends at the right place when reading right to left: with width 199 and a text of
        // 60 it starts at 104 and ends before 164.
        const int textWidth = metrics.horizontalAdvance(shown);
        const int textTop = row.top() + (row.height() - metrics.height()) / 2;
        if (rightToLeft) {
            iconRect = QRect(width - kIconRightToLeft, row.top() + kIconTop, kIconSize, kIconSize);
            textRect = QRect(width - kIconTextLeft - textWidth, textTop, textWidth, metrics.height());
        } else {
            iconRect = QRect(kIconLeft, row.top() + kIconTop, kIconSize, kIconSize);
            textRect = QRect(kIconTextLeft, textTop, textWidth, metrics.height());
        }
    } else {
        shown = metrics.elidedText(text, Qt::ElideRight, width - kTextShortfall);
        textRect = QRect(QPoint(kTextLeft, row.top()), QPoint(width, row.bottom()));
    }
    const QRect fillRect = row.adjusted(1, 0, -1, 0);
    // The current item's fill wins: its pressed and hover states are not looked at.
    if (index.data(kCurrentRole).toBool()) {
        painter->fillRect(fillRect, kCurrentFill);
        painter->setPen(Qt::white);
        if (!icon.isNull()) {
            QIcon::Mode mode = QIcon::Normal;
            // Tested before the selection, so a disabled row keeps its disabled icon even when
            // selected.
            if (!(option.state & QStyle::State_Enabled))
                mode = QIcon::Disabled;
            else if (option.state & QStyle::State_Selected)
                mode = QIcon::Selected;
            const QIcon::State state = (option.state & QStyle::State_Open) ? QIcon::On : QIcon::Off;
            icon.paint(painter, iconRect, option.decorationAlignment, mode, state);
        }
    } else {
        // A pressed item keeps its fill over the hover's.
        if (index.data(kPressedRole).toBool())
            painter->fillRect(fillRect, kPressedFill);
        else if (option.state & QStyle::State_MouseOver)
            painter->fillRect(fillRect, kHoverFill);
        // QIcon may return a pixmap smaller than asked for; drawing it into iconRect scales it to
        // the full square.
        if (!icon.isNull())
            painter->drawPixmap(iconRect, icon.pixmap(kIconSize));
        painter->setPen(kTextColor);
    }
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, shown);
    painter->restore();
}

bool CComboBoxDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                    const QStyleOptionViewItem& option, const QModelIndex& index)
{
    // The flag is written through the index, so the index has to belong to the model passed in.
    // Any mouse button counts as a press, and the base class still gets the event afterwards.
    if (event && model && event->type() == QEvent::MouseButtonPress && index.model() == model)
        model->setData(index, true, kPressedRole);
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

} // namespace TalvoGUIToolkit
