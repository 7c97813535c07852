#ifndef TALVO_TESTS_SUPPORT_STATEICONS_H
#define TALVO_TESTS_SUPPORT_STATEICONS_H

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>

// For buttons with the eight state icons (normal, hover, pressed, disabled, each also checked).
namespace StateIcons {

inline QIcon SolidIcon(const QColor& color)
{
    QPixmap pixmap(8, 8);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// Gives the button eight icons that tell apart.
template <class Button>
void GiveStateIcons(Button* button)
{
    button->SetNormalIcon(SolidIcon(Qt::red));
    button->SetHoverIcon(SolidIcon(Qt::green));
    button->SetPressedIcon(SolidIcon(Qt::blue));
    button->SetDisabledIcon(SolidIcon(Qt::gray));
    button->SetCheckedNormalIcon(SolidIcon(Qt::darkRed));
    button->SetCheckedHoverIcon(SolidIcon(Qt::darkGreen));
    button->SetCheckedPressedIcon(SolidIcon(Qt::darkBlue));
    button->SetCheckedDisabledIcon(SolidIcon(Qt::darkGray));
}

// The role of the button's current icon ("hover", "checkedDisabled", ...), "none" for another icon.
template <class Button>
QString IconRole(const Button& button)
{
    const qint64 key = button.icon().cacheKey();
    const QList<QPair<QString, QIcon>> roles = {
        {QStringLiteral("normal"), button.NormalIcon()},
        {QStringLiteral("hover"), button.HoverIcon()},
        {QStringLiteral("pressed"), button.PressedIcon()},
        {QStringLiteral("disabled"), button.DisabledIcon()},
        {QStringLiteral("checkedNormal"), button.CheckedNormalIcon()},
        {QStringLiteral("checkedHover"), button.CheckedHoverIcon()},
        {QStringLiteral("checkedPressed"), button.CheckedPressedIcon()},
        {QStringLiteral("checkedDisabled"), button.CheckedDisabledIcon()},
    };
    for (const auto& role : roles) {
        if (role.second.cacheKey() == key)
            return role.first;
    }
    return QStringLiteral("none");
}

} // namespace StateIcons

#endif // TALVO_TESTS_SUPPORT_STATEICONS_H
