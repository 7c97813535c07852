#include "dialogs/PartModalDialog.h"

#include "Core/TextFunctions.h"

#include <QtCore/QEvent>
#include <QtCore/QEventLoop>
#include <QtCore/QVariant>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace TalvoGUIToolkit {

namespace {

QWidget* ParentOf(const QWidget* target)
{
    return target ? target->parentWidget() : nullptr;
}

} // namespace

CPartModalDialog::CPartModalDialog(QWidget* target)
    : QWidget(ParentOf(target))
    , m_pTarget(target)
{
    Init();
}

CPartModalDialog::CPartModalDialog(const QString& propertyName, QWidget* start)
    : CPartModalDialog(GetCoverWidget(propertyName, start))
{
}

CPartModalDialog::~CPartModalDialog() = default;

QLabel* CPartModalDialog::GetLabel() const
{
    return m_pLabel;
}

void CPartModalDialog::Exec()
{
    if (!m_pTarget)
        return;
    show();
    QEventLoop loop;
    connect(this, &CPartModalDialog::SignalQuitEventLoop, &loop, &QEventLoop::quit);
    // A cover closed (and so deleted) while the loop runs ends it too; nothing of it is touched after.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::AllEvents);
}

void CPartModalDialog::Quit()
{
    Q_EMIT SignalQuitEventLoop();
}

bool CPartModalDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pTarget) {
        if (event->type() == QEvent::Move)
            move(m_pTarget->pos());
        else if (event->type() == QEvent::Resize)
            setFixedSize(m_pTarget->size());
    }
    return false;
}

void CPartModalDialog::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    const QPointer<CPartModalDialog> self(this);
    Q_EMIT SignalMousePressed();
    // A slot deleted the cover: the press ends here instead of going on to the parent.
    if (!self)
        event->accept();
}

QWidget* CPartModalDialog::GetCoverWidget(const QString& propertyName, QWidget* start)
{
    const QByteArray name = ConvertFromUnicode(propertyName);
    for (QWidget* widget = start; widget; widget = widget->parentWidget()) {
        if (widget->property(name.constData()).toBool())
            return widget;
    }
    return nullptr;
}

void CPartModalDialog::Init()
{
    setAttribute(Qt::WA_DeleteOnClose);
    // Hidden until Exec or the caller shows it, even when the parent is shown later.
    hide();
    m_pLabel = new QLabel(this);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_pLabel, 0, Qt::AlignCenter);
    if (!m_pTarget) {
        qWarning("CPartModalDialog::Init: no widget to cover");
        return;
    }
    setFixedSize(m_pTarget->size());
    move(m_pTarget->pos());
    m_pTarget->installEventFilter(this);
}

} // namespace TalvoGUIToolkit
