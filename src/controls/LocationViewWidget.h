#ifndef TALVOGUITOOLKIT_CONTROLS_LOCATIONVIEWWIDGET_H
#define TALVOGUITOOLKIT_CONTROLS_LOCATIONVIEWWIDGET_H

#include "TalvoGUIToolkitGlobal.h"
#include "controls/SearchLine.h"

#include <QtCore/QModelIndex>
#include <QtCore/QPointer>

class QAbstractItemView;

namespace TalvoGUIToolkit {

// A search line bound to an item view. Its text is a list of space-separated keywords: typing makes
// the first item whose display text holds a keyword current, and each search request moves on to the
// next such item in depth-first order, wrapping at the end. The keywords also go to the model as
// header data (CItemDataRole::HeaderKeywordsRole) so that it can highlight the matches.
class TALVOGUITOOLKIT_EXPORT CLocationViewWidget : public CSearchLine
{
    Q_OBJECT

public:
    explicit CLocationViewWidget(QWidget* parent = nullptr);
    ~CLocationViewWidget() override;

    // The view searched; not owned (null again once it is deleted).
    void SetView(QAbstractItemView* view);
    // Items holding a valid value under this role are never made current (-1).
    void SetNotLocationKey(int role);
    // The model column whose display text is searched (0).
    void SetFilterColumn(int column);
    // Setting or clearing the text searches as typing does.
    void SetCurrentFilterText(const QString& text);
    QString GetCurrentFilterText() const;
    void ClearFilterText();

private Q_SLOTS:
    void OnFilterChanged(const QString& text);
    void OnSearchNext();

private:
    // The filter-column indexes under the parent, depth first, whose text holds a keyword, and the
    // view's current index when includeCurrent is set.
    QModelIndexList MatchNext(const QModelIndex& parent, const QStringList& keywords, bool includeCurrent) const;
    // Scrolls to the index and makes it current.
    void Locate(const QModelIndex& index);

    QPointer<QAbstractItemView> m_pView;
    int m_notLocationKey = -1;
    int m_filterColumn = 0;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_CONTROLS_LOCATIONVIEWWIDGET_H
