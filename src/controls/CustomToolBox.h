#ifndef TALVOGUITOOLKIT_CONTROLS_CUSTOMTOOLBOX_H
#define TALVOGUITOOLKIT_CONTROLS_CUSTOMTOOLBOX_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/ToolBox.h"

#include <memory>

namespace TalvoGUIToolkit {

class CCustomToolBoxPrivate;

// A vertical stack of page titles (CToolBoxButton), each followed by its page widget, in which any
// number of pages can be open at once. A page opens or closes only when the host says so: a click
// on a title reports the page and its state, and the host answers with SetExpandOrCollapseIndex.
// QToolBox's own page operations (addItem, insertItem, count, currentIndex, ...) take no part in
// these pages.
class TALVOGUITOOLKIT_EXPORT CCustomToolBox : public CToolBox
{
    Q_OBJECT

public:
    explicit CCustomToolBox(QWidget* parent = nullptr);
    ~CCustomToolBox() override;

    // Inserts a closed page; an index outside 0 to count - 1 appends. Returns the page's index, or
    // -1 for a null widget or one that already is a page.
    int InsertItem(int index, QWidget* widget, const QIcon& icon, const QString& text);
    int InsertItem(int index, QWidget* widget, const QString& text);
    int AddItem(QWidget* widget, const QString& text);
    int AddItem(QWidget* widget, const QIcon& icon, const QString& text);
    // Takes the page out and hides its widget, which stays a child of the tool box and is not deleted.
    void RemoveItem(int index);
    int GetItemCount() const;

    // Opens or closes a page; emits SignalExpandOrCollapse only when the state changes.
    void SetExpandOrCollapseIndex(int index, bool expand);
    void SetExpandOrCollapseWidget(QWidget* widget, bool expand);

    // Every index-taking function ignores an index outside 0 to count - 1; getters then answer
    // false, null or an empty value.
    bool IsExpanded(int index) const;
    QWidget* GetWidget(int index) const;
    bool IsItemEnabled(int index) const;
    // The title's own visibility, as SetItemVisible and SetItemTitleVisible left it.
    bool IsItemVisible(int index) const;
    // -1 for null or a widget that is no page.
    int IndexOf(QWidget* widget) const;

    // The title and the widget alike.
    void SetItemEnabled(int index, bool enabled);
    // The title; the widget shows only when visible is true and the page is open.
    void SetItemVisible(int index, bool visible);
    void SetItemTitleVisible(int index, bool visible);

    void SetItemText(int index, const QString& text);
    QString GetItemText(int index) const;
    void SetItemIcon(int index, const QIcon& icon);
    QIcon GetItemIcon(int index) const;
    void SetItemToolTip(int index, const QString& toolTip);
    QString GetItemToolTip(int index) const;

Q_SIGNALS:
    // A click on the title of page index; the page's state does not change.
    void SignalClickedItem(int index);
    // Right after the signal above, with whether the page is open.
    void SignalClickedItem(int index, bool expanded);
    // Page index was opened or closed by SetExpandOrCollapseIndex or SetExpandOrCollapseWidget.
    void SignalExpandOrCollapse(int index, bool expanded);

protected:
    void changeEvent(QEvent* event) override;

private:
    Q_DECLARE_PRIVATE(CCustomToolBox)
    const std::unique_ptr<CCustomToolBoxPrivate> d_ptr;

    Q_PRIVATE_SLOT(d_func(), void OnButtonClicked())
    Q_PRIVATE_SLOT(d_func(), void OnWidgetDestroyed(QObject*))
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_CUSTOMTOOLBOX_H
