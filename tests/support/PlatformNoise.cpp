#include "PlatformNoise.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QString>

namespace {

QtMessageHandler g_next = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Pop-ups also ask to grab the keyboard and the mouse; fading and rounded windows set their opacity and mask.
    static const QRegularExpression notice(QStringLiteral(
        "^This plugin does not support (\\w+\\(\\)|grabbing the (keyboard|mouse)|setting window (opacity|masks))$"));
    if (type == QtWarningMsg && notice.match(message).hasMatch())
        return;
    if (g_next)
        g_next(type, context, message);
}

} // namespace

void DropPlatformNoise()
{
    if (!g_next)
        g_next = qInstallMessageHandler(Filter);
}
