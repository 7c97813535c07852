#ifndef TALVOGUITOOLKIT_PICTURES_PICFRAMELIST_H
#define TALVOGUITOOLKIT_PICTURES_PICFRAMELIST_H

#include "TalvoGUIToolkitGlobal.h"
#include "pictures/PicLabelList.h"

#include <QtCore/QMap>
#include <QtCore/QStringList>

namespace TalvoGUIToolkit {

// A paged picture list whose cells are CPictureFrame: a title and name/value rows per serial, and
// selection by the frames' check boxes only (no click or band selection).
class TALVOGUITOOLKIT_EXPORT CPicFrameList : public CPicLabelList
{
    Q_OBJECT

public:
    // Each frame is width x height; the list pages by that size.
    CPicFrameList(unsigned int width, unsigned int height, QWidget* parent = nullptr);
    ~CPicFrameList() override;

    // As the paged list's ShowPage(), with frames.
    bool ShowPage(unsigned int page);
    // Kept for the serial (also after its picture is removed); a shown frame takes it at once.
    void SetPicTitle(unsigned int lsh, const QString& title);
    void AddRowTexts(unsigned int lsh, const QStringList& names, const QStringList& values);

Q_SIGNALS:
    // A frame's check box selected (true) or deselected its picture.
    void SignalPicFrameSelected(uint lsh, bool selected);

public Q_SLOTS:
    void OnShowPage(uint page);

protected Q_SLOTS:
    void OnPicFrameSelected(bool selected);

protected:
    // A press neither selects nor starts a band.
    void mousePressEvent(QMouseEvent* event) override;
    void LayOutPage(const tagPicGroupInfo& page) override;

private:
    unsigned int m_nFrameWidth;
    unsigned int m_nFrameHeight;
    QMap<unsigned int, QString> m_mapTitles;
    QMap<unsigned int, QStringList> m_mapRowNames;
    QMap<unsigned int, QStringList> m_mapRowValues;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_PICTURES_PICFRAMELIST_H
