/*
 * Creates, fills, commits and places the in-cell editors. KindOf reads the cell's roles anew when
 * an editor is created, filled and committed, so the cell should keep asking for the same kind
 * while it is edited. A commit writes several roles through a persistent index, because slots run
 * by one write may remove the cell before the next. The signal that follows a combo-box or
 * line-edit commit is put off to the event loop.
 */
#include "itemviews/TableDelegateEditors_p.h"

#include "Core/MultiPairData.h"
#include "Core/RegExpValidator.h"
#include "calendar/DateTimeEdit.h"
#include "calendar/YearMonthDayEdit.h"
#include "controls/LineEdit.h"
#include "itemviews/ComboBox.h"
#include "itemviews/ItemDataRole.h"

#include <QtCore/QMetaObject>
#include <QtCore/QPersistentModelIndex>
#include <QtCore/QTimer>
#include <QtGui/QIcon>
#include <QtWidgets/QStyledItemDelegate>

#include <QtCore/QVector>

namespace TalvoGUIToolkit {

namespace TableDelegateEditors {

namespace {

// Keys of a combo-box entry given as a CMultiPairData.
constexpr int kEntryTextKey = 0;
constexpr int kEntryIconKey = 1;
// The entry's key has the same number as the role under which a commit stores the data in the
// cell.
constexpr int kEntryDataKey = ComboBoxDataRole;

// The text a date commit leaves in the cell.
const QString kCellDateFormat = QStringLiteral("yyyy/MM/dd");

// Room left for the check box of a checkable cell beside its decoration.
constexpr int kCheckBoxGap = 4;

enum class Kind { ComboBox, DateTime, Date, LineEdit };

// What a commit asks the delegate to emit.
enum class Commit { Nothing, EditingFinished, ComboBoxTextChanged };

// The editor a cell's data asks for, in order of precedence.
Kind KindOf(const QModelIndex& index)
{
    // Validity decides, not content: an empty string list still asks for a combo box.
    if (index.data(ComboBoxItemsRole).isValid())
        return Kind::ComboBox;
    if (index.data(DateTimeEditRole).isValid())
        return Kind::DateTime;
    if (index.data(DateEditRole).isValid())
        return Kind::Date;
    return Kind::LineEdit;
}

// Writes the values in order. A slot of an earlier write may remove the cell: the writes stop there.
void WriteRoles(QAbstractItemModel* model, const QPersistentModelIndex& cell,
                const QVector<QPair<int, QVariant>>& values)
{
    // The persistent index is turned into a plain one for each write, so it follows the cell if an
    // earlier write moved its row. The result of setData is not looked at: a refused write does
    // not stop the rest.
    for (const auto& value : values) {
        if (!cell.isValid())
            return;
        model->setData(cell, value.second, value.first);
    }
}

// What a commit asks for, unless a slot of its writes removed the cell.
Commit Announce(const QPersistentModelIndex& cell, Commit commit)
{
    return cell.isValid() ? commit : Commit::Nothing;
}

// Fills the box from the cell's choices. A cell without an index whose text is not among them
// adds its text to the box and to the model's list.
CComboBox* CreateComboBox(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    auto* box = new CComboBox(parent);
    const QVariant items = index.data(ComboBoxItemsRole);
    // Remembered so that a grown list goes back to the model in the form it came in.
    const bool isStringList = items.userType() == QMetaType::QStringList;
    if (isStringList) {
        box->addItems(items.toStringList());
    } else {
        // Data of another type gives an empty list here, and the box starts without entries.
        const auto entries = items.value<QList<CMultiPairData>>();
        for (const CMultiPairData& entry : entries) {
            box->addItem(qvariant_cast<QIcon>(entry.GetPairData(kEntryIconKey)),
                         entry.GetPairData(kEntryTextKey).toString(), entry.GetPairData(kEntryDataKey));
        }
    }

    // A stored index wins over the cell's text, which is then not compared with the choices.
    const QVariant current = index.data(ComboBoxIndexRole);
    if (current.isValid()) {
        box->setCurrentIndex(current.toInt());
    } else {
        const QString text = index.data(Qt::DisplayRole).toString();
        int row = box->findText(text);
        // With the choices A and B and the text C, findText gives -1, C becomes row 2, the model's
        // list becomes A, B, C and row 2 is selected. The next editor for this cell then finds C.
        if (row < 0) {
            box->addItem(text);
            row = box->count() - 1;
            QVariant grown;
            if (isStringList) {
                grown = items.toStringList() << text;
            } else {
                auto entries = items.value<QList<CMultiPairData>>();
                CMultiPairData entry;
                entry.InsertPairData(kEntryTextKey, text);
                entries << entry;
                grown = QVariant::fromValue(entries);
            }
            // The delegate's editing interface hands out the cell read-only; the list is the model's.
            const_cast<QAbstractItemModel*>(index.model())->setData(index, grown, ComboBoxItemsRole);
        }
        box->setCurrentIndex(row);
    }
    // The fixed size means that later geometry updates can move the box but not resize it.
    box->setFixedSize(option.rect.size());
    return box;
}

CLineEdit* CreateLineEdit(QWidget* parent, const QModelIndex& index)
{
    auto* edit = new CLineEdit(parent);
    const QVariant patternData = index.data(RegExpRole);
    const QRegExp pattern = patternData.isValid() ? patternData.toRegExp() : QRegExp();
    const QVariant limitData = index.data(MaxLengthRole);
    // -1 stands for no limit.
    const int limit = limitData.isValid() ? limitData.toInt() : -1;
    // A pattern takes the limit along, even when that is -1; a limit alone gets the validator
    // without a pattern; with neither, input is unrestricted by a validator. The edit is the
    // validator's parent and deletes it.
    if (!pattern.isEmpty())
        edit->setValidator(new CRegExpValidator(limit, pattern, edit));
    else if (limit != -1)
        edit->setValidator(new CRegExpValidator(limit, edit));
    edit->setText(index.data(Qt::DisplayRole).toString());
    return edit;
}

} // namespace

void ForwardCommitSignals(QObject* delegate, QObject* view)
{
    if (!delegate || !view)
        return;
    // Connected by name because both ends are known here only as QObject. A missing or renamed
    // signal therefore shows up as a warning at run time, not as a compile error.
    QObject::connect(delegate, SIGNAL(SignalEditingFinished(QModelIndex)), view,
                     SIGNAL(SignalEditingFinished(QModelIndex)));
    QObject::connect(delegate, SIGNAL(SignalComboBoxTextChanged(QModelIndex)), view,
                     SIGNAL(SignalComboBoxTextChanged(QModelIndex)));
}

QWidget* CreateEditor(const QStyledItemDelegate* delegate, QWidget* parent, const QStyleOptionViewItem& option,
                      const QModelIndex& index)
{
    Q_UNUSED(delegate)
    if (!index.isValid())
        return nullptr;
    switch (KindOf(index)) {
    case Kind::ComboBox:
        return CreateComboBox(parent, option, index);
    case Kind::DateTime: {
        auto* edit = new CDateTimeEdit(parent);
        // Sets the date alone. Qt calls setEditorData after creating an editor, and SetEditorData
        // then supplies the time as well.
        edit->setDate(index.data(DateTimeEditRole).toDate());
        return edit;
    }
    case Kind::Date: {
        auto* edit = new CYearMonthDayEdit(parent);
        edit->setDate(index.data(DateEditRole).toDate());
        return edit;
    }
    case Kind::LineEdit:
        break;
    }
    return CreateLineEdit(parent, index);
}

// Qt also calls this when the model reports a change to a cell under edit. Refilling the combo box
// at that point would throw away a choice not yet committed, so it is left alone.
void SetEditorData(const QStyledItemDelegate* delegate, QWidget* editor, const QModelIndex& index)
{
    if (!editor)
        return;
    switch (KindOf(index)) {
    case Kind::ComboBox:
        // Filled when created.
        return;
    case Kind::DateTime:
        // An editor of another class is left as it is.
        if (auto* edit = qobject_cast<CDateTimeEdit*>(editor))
            edit->setDateTime(index.data(DateTimeEditRole).toDateTime());
        return;
    case Kind::Date:
        if (auto* edit = qobject_cast<CYearMonthDayEdit*>(editor))
            edit->setDate(index.data(DateEditRole).toDate());
        return;
    case Kind::LineEdit:
        break;
    }
    // The qualified call is essential: a virtual one would reach the delegate's own override,
    // which leads back here without end.
    delegate->QStyledItemDelegate::setEditorData(editor, index);
}

namespace {

// Does the writing and returns what is to be announced, so that SetModelData alone deals with the
// signal.
Commit WriteEditorData(const QStyledItemDelegate* delegate, QWidget* editor, QAbstractItemModel* model,
                       const QModelIndex& index)
{
    if (!editor || !model)
        return Commit::Nothing;
    // Taken before the first write, since only a persistent index can tell afterwards whether the
    // cell still exists.
    const QPersistentModelIndex cell(index);
    switch (KindOf(index)) {
    case Kind::ComboBox: {
        const auto* box = qobject_cast<QComboBox*>(editor);
        // Without a current item there is no choice to write: the cell keeps its text and icon.
        const int current = box ? box->currentIndex() : -1;
        if (current < 0)
            return Commit::Nothing;
        // Text, icon, index and data are all read from the box before anything is written, because
        // a slot of the first write may delete the editor. Choosing the third entry writes index
        // 2.
        QVector<QPair<int, QVariant>> values{{Qt::EditRole, box->currentText()},
                                             {Qt::DecorationRole, box->itemIcon(current)},
                                             {ComboBoxIndexRole, current}};
        const QVariant userData = box->itemData(current);
        if (userData.isValid())
            values.append({ComboBoxDataRole, userData});
        WriteRoles(model, cell, values);
        return Announce(cell, Commit::ComboBoxTextChanged);
    }
    case Kind::DateTime:
        if (const auto* edit = qobject_cast<CDateTimeEdit*>(editor)) {
            // Copied out first, for the same reason as the combo box's values. The time of day
            // survives only in DateTimeEditRole, as the cell text holds just the date; an invalid
            // date leaves an empty text.
            const QDateTime value = edit->dateTime();
            WriteRoles(model, cell,
                       {{DateTimeEditRole, value}, {Qt::EditRole, value.date().toString(kCellDateFormat)}});
        }
        return Commit::Nothing;
    case Kind::Date:
        if (const auto* edit = qobject_cast<CYearMonthDayEdit*>(editor)) {
            const QDate value = edit->date();
            WriteRoles(model, cell, {{DateEditRole, value}, {Qt::EditRole, value.toString(kCellDateFormat)}});
        }
        return Commit::Nothing;
    case Kind::LineEdit:
        break;
    }
    // Qt's base writes the editor's user property. The call is qualified to avoid running into the
    // delegate's override again.
    delegate->QStyledItemDelegate::setModelData(editor, model, index);
    return Announce(cell, Commit::EditingFinished);
}

} // namespace

void SetModelData(const QStyledItemDelegate* delegate, QWidget* editor, QAbstractItemModel* model,
                  const QModelIndex& index)
{
    const Commit commit = WriteEditorData(delegate, editor, model, index);
    if (commit == Commit::Nothing)
        return;
    // Both delegate families declare the two signals under these names.
    const char* signal = commit == Commit::EditingFinished ? "SignalEditingFinished" : "SignalComboBoxTextChanged";
    // The timer's context and invokeMethod need a non-const object, while Qt's setModelData is
    // const.
    auto* self = const_cast<QStyledItemDelegate*>(delegate);
    const QPersistentModelIndex cell(index);
    // With the delegate as context, the call is dropped if the delegate is deleted before the
    // timer fires. The captured signal name is a string literal and so outlives the wait.
    QTimer::singleShot(0, self, [self, cell, signal] {
        if (!cell.isValid())
            return;
        const QModelIndex index(cell);
        // Emitted by name, as QStyledItemDelegate itself does not declare the signals. A direct
        // call will do, because the commit is already over by now.
        QMetaObject::invokeMethod(self, signal, Qt::DirectConnection, Q_ARG(QModelIndex, index));
    });
}

void UpdateEditorGeometry(const QStyledItemDelegate* delegate, QWidget* editor, const QStyleOptionViewItem& option,
                          const QModelIndex& index)
{
    if (!editor)
        return;
    // With a decoration 16 px wide the edit starts 20 px into the cell and still ends at the
    // cell's right edge.
    if (qobject_cast<QLineEdit*>(editor) && index.flags().testFlag(Qt::ItemIsUserCheckable)) {
        // Keeps the cell's check box in sight.
        editor->setGeometry(option.rect.adjusted(option.decorationSize.width() + kCheckBoxGap, 0, 0, 0));
    } else if (qobject_cast<QComboBox*>(editor)) {
        editor->setGeometry(option.rect);
    } else {
        delegate->QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    }
}

} // namespace TableDelegateEditors

} // namespace TalvoGUIToolkit
