#ifndef TALVOGUITOOLKIT_DIALOGS_FANCYCONTAINERWIDGET_H
#define TALVOGUITOOLKIT_DIALOGS_FANCYCONTAINERWIDGET_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <memory>

// The designer form of the container; its texts translate in the context "AutoShadeContainer".
namespace Ui {
class AutoShadeContainer;
}

namespace TalvoGUIToolkit {

class CAutoShader;

// A frameless, always-on-top tool window: a 24-pixel title row with a close button drawn from the
// icon font, above one content widget. Given a CAutoShader, it fades out by itself.
class TALVOGUITOOLKIT_EXPORT CFancyContainerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CFancyContainerWidget(QWidget* parent = nullptr, CAutoShader* shader = nullptr);
    ~CFancyContainerWidget() override;

    // The shader is not owned; a non-null one gets this container as its widget. A shader set
    // earlier is not detached.
    virtual void SetAutoShader(CAutoShader* shader);
    // Null once the host deleted the shader.
    CAutoShader* GetAutoShader() const;
    // Shows or hides the whole title row.
    void SetCloseBtnVisible(bool visible);
    // Puts the widget into the content row; the previous content widget is taken out of the row
    // (neither hidden nor deleted), except the form's own content widget, which always stays.
    void SetContentWidget(QWidget* widget);
    // Note the order: top first.
    void SetContentMargin(int top, int left, int right, int bottom);
    // The form's own content widget, whatever SetContentWidget set.
    QWidget* GetUiWidget() const;

public Q_SLOTS:
    void OnCloseBtnClicked();

protected:
    void ResetLayout();

private:
    const std::unique_ptr<::Ui::AutoShadeContainer> m_pUi;
    // The host's shader: a deleted one counts as none.
    QPointer<CAutoShader> m_pShader;
    QPointer<QWidget> m_pContentWidget;
    int m_nLeftMargin = 0;
    int m_nRightMargin = 0;
    int m_nTopMargin = 0;
    int m_nBottomMargin = 0;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_FANCYCONTAINERWIDGET_H
