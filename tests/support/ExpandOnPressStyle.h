#ifndef TALVO_TESTS_EXPANDONPRESSSTYLE_H
#define TALVO_TESTS_EXPANDONPRESSSTYLE_H

// Fusion with a chosen answer to SH_ListViewExpand_SelectMouseType: the tree views expand on the
// press (QEvent::MouseButtonPress) or on the release. Fusion itself answers the release.

#include <QtCore/QEvent>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QStyleFactory>

class ExpandOnPressStyle : public QProxyStyle
{
public:
    explicit ExpandOnPressStyle(QEvent::Type expandOn = QEvent::MouseButtonPress)
        : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion")))
        , m_expandOn(expandOn)
    {
    }

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override
    {
        if (hint == SH_ListViewExpand_SelectMouseType)
            return m_expandOn;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    QEvent::Type m_expandOn;
};

#endif // TALVO_TESTS_EXPANDONPRESSSTYLE_H
