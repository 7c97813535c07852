#ifndef TALVOGUITOOLKIT_LABEL_LABEL_H
#define TALVOGUITOOLKIT_LABEL_LABEL_H

#include "TalvoGUIToolkitGlobal.h"

#include <QtWidgets/QLabel>

namespace TalvoGUIToolkit {

// The label of every composite form. It reports presses, double-clicks and hovering as signals,
// shows no tool tip while enabled, and keeps its text apart from a trailing punctuation, so that
// "Name" and ":" show as "Name:" while GetText() still answers "Name".
class TALVOGUITOOLKIT_EXPORT CLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString strText READ GetText WRITE SetText)
    Q_PROPERTY(QString strPunctuation READ GetPunctuation WRITE SetPunctuation)

public:
    explicit CLabel(QWidget* parent = nullptr);
    // Shows the text and stores it as the text part.
    CLabel(const QString& text, QWidget* parent);
    ~CLabel() override;

    QString GetText() const;
    QString GetPunctuation() const;
    // Store the part, then show the text directly followed by the punctuation.
    void SetText(const QString& text);
    void SetPunctuation(const QString& punctuation);

Q_SIGNALS:
    // The signals fire only while the label is enabled, before QLabel handles the event; a slot may
    // delete the label.
    void SignalDoubleClicked();
    void SignalMouseClicked();
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    bool event(QEvent* e) override;

private:
    void ShowParts();

    QString m_strText;
    QString m_strPunctuation;
};

} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_LABEL_LABEL_H
