#ifndef TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOXDELEGATE_P_H
#define TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOXDELEGATE_P_H

// Internal to the library: the item delegate of CComboBox's pop-up.

#include <QtWidgets/QStyledItemDelegate>

namespace TalvoGUIToolkit {

// Paints the current item (role Qt::UserRole + 7) red with white text, other items grey, an item
// under the mouse or pressed (role Qt::UserRole + 8) on a light fill; marks an item pressed.
class CComboBoxDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CComboBoxDelegate(QObject* parent = nullptr);
    ~CComboBoxDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    // Left inset of the text.
    int m_nTextMargin = 8;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_ITEMVIEWS_COMBOBOXDELEGATE_P_H
