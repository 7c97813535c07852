/*
 * Builds the pop-up as a column: a dark top area that takes the spare height and a page bar of
 * fixed height. The top area holds a picture beside a text, a row of links beneath them, and a
 * narrow column for the close button. setupUi creates everything from the outside in, using the
 * private helpers, which give each object its name as they make it. Those names matter, because
 * the style sheets select by them. Texts come last, through retranslateUi, which needs the links
 * to exist. The form owns the whole tree, so this object deletes nothing.
 */
#ifndef TALVOGUITOOLKIT_DIALOGS_UISNAPSHOTINFOWND_P_H
#define TALVOGUITOOLKIT_DIALOGS_UISNAPSHOTINFOWND_P_H

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "Widgets/Frame.h"
#include "controls/LabelTextAdaptive.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QVBoxLayout>

namespace TalvoGUIToolkit {
namespace Ui {

// The information pop-up's top area (picture, text, links, close button) and its page bar.
class CUiSnapshotInfoWnd
{
public:
    QVBoxLayout* verticalLayout_2 = nullptr;
    // Everything above the page bar: the information column on the left and the close column on
    // the right.
    QWidget* ptr_top_widget_ = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QWidget* ptr_info_widget_ = nullptr;
    QVBoxLayout* verticalLayout_4 = nullptr;
    QWidget* ptr_image_text_widget_ = nullptr;
    QHBoxLayout* ptr_image_text_layout_ = nullptr;
    // The picture's column, as wide as the picture itself.
    QWidget* widget_4 = nullptr;
    QVBoxLayout* ptr_image_layout_ = nullptr;
    CLabel* ptr_image_label_ = nullptr;
    // The text's column, which gets the width the picture column leaves.
    QWidget* widget_5 = nullptr;
    QVBoxLayout* ptr_text_layout_ = nullptr;
    CLabelTextAdaptive* ptr_text_label_ = nullptr;
    QWidget* ptr_link_widget_ = nullptr;
    QHBoxLayout* horizontalLayout_2 = nullptr;
    CToolButton* ptr_jump_btn_ = nullptr;
    CToolButton* ptr_save_btn_ = nullptr;
    CToolButton* ptr_search_by_image_ = nullptr;
    CToolButton* ptr_open_btn_ = nullptr;
    CToolButton* ptr_edit_btn_ = nullptr;
    QWidget* ptr_close_widget_ = nullptr;
    QVBoxLayout* verticalLayout = nullptr;
    CToolButton* ptr_close_btn_ = nullptr;
    // The page bar: first, previous, page label, next and last, centred as a group.
    CFrame* ptr_bottom_widget_ = nullptr;
    QGridLayout* gridLayout_4 = nullptr;
    CPushButton* ptr_home_btn_ = nullptr;
    CPushButton* ptr_pre_btn_ = nullptr;
    CLabel* ptr_page_label_ = nullptr;
    CPushButton* ptr_next_btn_ = nullptr;
    CPushButton* ptr_last_btn_ = nullptr;

    void setupUi(QWidget* form)
    {
        // A name the caller has already given is kept, but the form's style sheet below matches
        // only the default name.
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("CUiSnapshotInfoWnd"));
        form->resize(323, 193);
        // The width can vary only between 320 and 323, while the height has no real upper limit.
        form->setMinimumSize(QSize(320, 0));
        form->setMaximumSize(QSize(323, 16777215));
        // A style sheet writes a namespace's "::" as "--", so this rule applies to a
        // TalvoGUIToolkit::CInfoDlg with this object name and leaves other forms, and the child
        // widgets, alone.
        form->setStyleSheet(QStringLiteral(
            "TalvoGUIToolkit--CInfoDlg#CUiSnapshotInfoWnd{background-color: rgb(0, 0, 0);}"));

        verticalLayout_2 = Box<QVBoxLayout>(form, "verticalLayout_2", 0, QMargins());
        ptr_top_widget_ = Widget(form, "ptr_top_widget_");
        // A plain QWidget paints a style sheet's background by itself, which a subclass may not do
        // without further setup. The name selector keeps the colour from being applied to the
        // children.
        ptr_top_widget_->setStyleSheet(QStringLiteral("#ptr_top_widget_{background-color: #1F1F1F;}"));
        // Margins run left, top, right, bottom: the content is inset at the left and bottom only,
        // so the close button can sit right in the top corner.
        horizontalLayout = Box<QHBoxLayout>(ptr_top_widget_, "horizontalLayout", 0, QMargins(15, 0, 0, 15));

        ptr_info_widget_ = Widget(ptr_top_widget_, "ptr_info_widget_");
        verticalLayout_4 = Box<QVBoxLayout>(ptr_info_widget_, "verticalLayout_4", 0, QMargins());
        ptr_image_text_widget_ = Widget(ptr_info_widget_, "ptr_image_text_widget_");
        // At a form width of 323, the left margin of 15 and the close column of 24 leave 284 here;
        // the picture takes 80 and the gap 15, so the text gets 189.
        ptr_image_text_layout_ = Box<QHBoxLayout>(ptr_image_text_widget_, "ptr_image_text_layout_", 15, QMargins());

        widget_4 = Widget(ptr_image_text_widget_, "widget_4");
        widget_4->setFixedWidth(80);
        // The top margin of 25 is repeated in the text's column, so that picture and text start at
        // the same height.
        ptr_image_layout_ = Box<QVBoxLayout>(widget_4, "ptr_image_layout_", 0, QMargins(0, 25, 0, 0));
        ptr_image_label_ = new CLabel(widget_4);
        ptr_image_label_->setObjectName(QStringLiteral("ptr_image_label_"));
        ptr_image_label_->setFixedSize(80, 60);
        // The picture is stretched to fill 80 x 60 whatever its proportions; a picture that is not
        // 4:3 looks distorted unless it is fitted beforehand.
        ptr_image_label_->setScaledContents(true);
        ptr_image_label_->setAlignment(Qt::AlignCenter);
        ptr_image_layout_->addWidget(ptr_image_label_);
        // The stretching spacer takes the height left over and so holds the picture at the top.
        // The layout owns it, so no pointer is kept.
        ptr_image_layout_->addItem(new QSpacerItem(20, 18, QSizePolicy::Minimum, QSizePolicy::Expanding));
        ptr_image_text_layout_->addWidget(widget_4);

        widget_5 = Widget(ptr_image_text_widget_, "widget_5");
        ptr_text_layout_ = Box<QVBoxLayout>(widget_5, "ptr_text_layout_", 0, QMargins(0, 25, 0, 0));
        ptr_text_label_ = new CLabelTextAdaptive(widget_5);
        ptr_text_label_->setObjectName(QStringLiteral("ptr_text_label_"));
        ptr_text_label_->setMinimumHeight(40);
        // Equal minimum and maximum make the height fixed, so a longer text wraps within 40 pixels
        // and does not push the links down.
        ptr_text_label_->setMaximumHeight(40);
        ptr_text_label_->setStyleSheet(QStringLiteral(
            "#ptr_text_label_{color: #FFFFFF; font-size: 15px; font-family: \"Segoe UI Semibold\";}"));
        ptr_text_label_->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
        ptr_text_label_->setWordWrap(true);
        ptr_text_layout_->addWidget(ptr_text_label_);
        ptr_text_layout_->addItem(new QSpacerItem(20, 48, QSizePolicy::Minimum, QSizePolicy::Expanding));
        ptr_image_text_layout_->addWidget(widget_5);
        verticalLayout_4->addWidget(ptr_image_text_widget_);

        ptr_link_widget_ = Widget(ptr_info_widget_, "ptr_link_widget_");
        ptr_link_widget_->setFixedHeight(24);
        horizontalLayout_2 = Box<QHBoxLayout>(ptr_link_widget_, "horizontalLayout_2", 20, QMargins());
        // Being first in the row, the spacer takes the spare width and pushes the links to the
        // right.
        horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        ptr_jump_btn_ = Link(ptr_link_widget_, "ptr_jump_btn_", false);
        ptr_save_btn_ = Link(ptr_link_widget_, "ptr_save_btn_", true);
        ptr_search_by_image_ = Link(ptr_link_widget_, "ptr_search_by_image_", true);
        ptr_open_btn_ = Link(ptr_link_widget_, "ptr_open_btn_", true);
        // Set explicitly, so this link does not take over a right-to-left direction from its
        // parent.
        ptr_open_btn_->setLayoutDirection(Qt::LeftToRight);
        ptr_open_btn_->setCheckable(false);
        // Keeps the words visible even if the button is given an icon; a tool button in Qt's
        // default style would then show the icon alone.
        ptr_open_btn_->setToolButtonStyle(Qt::ToolButtonTextOnly);
        ptr_edit_btn_ = Link(ptr_link_widget_, "ptr_edit_btn_", true);
        ptr_edit_btn_->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // The order in this list is the order on screen. A link that is hidden gives up its place,
        // and the others move together.
        for (CToolButton* link : {ptr_jump_btn_, ptr_save_btn_, ptr_search_by_image_, ptr_open_btn_, ptr_edit_btn_})
            horizontalLayout_2->addWidget(link);
        verticalLayout_4->addWidget(ptr_link_widget_);
        horizontalLayout->addWidget(ptr_info_widget_);

        ptr_close_widget_ = Widget(ptr_top_widget_, "ptr_close_widget_");
        // The column, the button and its icon share the width of 24, so the icon fills the button
        // to its edges.
        ptr_close_widget_->setFixedWidth(24);
        verticalLayout = Box<QVBoxLayout>(ptr_close_widget_, "verticalLayout", 0, QMargins());
        ptr_close_btn_ = new CToolButton(ptr_close_widget_);
        ptr_close_btn_->setObjectName(QStringLiteral("ptr_close_btn_"));
        ptr_close_btn_->setFixedSize(24, 24);
        ptr_close_btn_->setIconSize(QSize(24, 24));
        ptr_close_btn_->setStyleSheet(QStringLiteral(
            "#ptr_close_btn_{border: none; background: transparent;}#ptr_close_btn_:hover{color: white;}"));
        verticalLayout->addWidget(ptr_close_btn_);
        // Holds the close button at the top while the area grows in height.
        verticalLayout->addItem(new QSpacerItem(20, 85, QSizePolicy::Minimum, QSizePolicy::Expanding));
        horizontalLayout->addWidget(ptr_close_widget_);
        verticalLayout_2->addWidget(ptr_top_widget_);

        ptr_bottom_widget_ = new CFrame(form);
        ptr_bottom_widget_->setObjectName(QStringLiteral("ptr_bottom_widget_"));
        // Leaves 2 pixels above and below the 24-pixel page buttons.
        ptr_bottom_widget_->setFixedHeight(28);
        ptr_bottom_widget_->setFrameShape(QFrame::NoFrame);
        ptr_bottom_widget_->setFrameShadow(QFrame::Raised);
        ptr_bottom_widget_->setStyleSheet(QStringLiteral("#ptr_bottom_widget_{background-color: #333333;}"));
        gridLayout_4 = new QGridLayout(ptr_bottom_widget_);
        gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
        gridLayout_4->setHorizontalSpacing(20);
        gridLayout_4->setContentsMargins(0, 0, 0, 0);
        // This spacer in column 0 and its twin in column 6 stretch equally, which centres the
        // controls between them. Those need at most 4 x 24 for the buttons, 40 for the label and 4
        // x 20 for the gaps, 216 in all, so they fit the narrowest form.
        gridLayout_4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
        ptr_home_btn_ = PageButton(ptr_bottom_widget_, "ptr_home_btn_");
        ptr_pre_btn_ = PageButton(ptr_bottom_widget_, "ptr_pre_btn_");
        ptr_page_label_ = new CLabel(ptr_bottom_widget_);
        ptr_page_label_->setObjectName(QStringLiteral("ptr_page_label_"));
        // Caps the page label at 40 pixels, so a long page text is cut off and does not widen the
        // group.
        ptr_page_label_->setMaximumSize(QSize(40, 25));
        ptr_page_label_->setAlignment(Qt::AlignCenter);
        ptr_page_label_->setStyleSheet(
            QStringLiteral("#ptr_page_label_{color: #FFFFFF; font-size: 13px; font-family: \"Segoe UI\";}"));
        ptr_next_btn_ = PageButton(ptr_bottom_widget_, "ptr_next_btn_");
        ptr_last_btn_ = PageButton(ptr_bottom_widget_, "ptr_last_btn_");
        // One sheet carries the rules of both step buttons and is set on each of them; the object
        // name in a rule decides which button it applies to. A renamed button would lose its
        // picture without any error.
        const QString steps =
            PageButtonSheet("ptr_pre_btn_",
                            ":/Brisel/Public/PlayPublic/Images/Public/PlayPublic/PlayPublic_PrePage_dis.svg",
                            ":/Brisel/Public/PlayPublic/Images/Public/PlayPublic/PlayPublic_PrePage_hover.svg",
                            ":/Brisel/Public/PlayPublic/Images/Public/PlayPublic/PlayPublic_PrePage_nor.svg")
            + PageButtonSheet("ptr_next_btn_",
                              ":/Brisel/Public/PlayPublic/Images/Public/PlayPublic/PlayPublic_NextPage_dis.svg",
                              ":/Brisel/Public/PlayPublic/Images/Public/PlayPublic/PlayPublic_NextPage_hover.svg",
                              ":/Brisel/Public/PlayPublic/Images/Public/PlayPublic/PlayPublic_NextPage_nor.svg");
        ptr_pre_btn_->setStyleSheet(steps);
        ptr_next_btn_->setStyleSheet(steps);
        // The outer pair shares a sheet in the same way.
        const QString jumps =
            PageButtonSheet("ptr_home_btn_",
                            ":/Brisel/Public/PlayPublic/Images/Public/PlayPublic/PlayPublic_Prev_nor.svg",
                            ":/Brisel/Public/PlayPublic/Images/Public/PlayPublic/PlayPublic_FirstPage_hover.svg",
                            ":/Brisel/Public/PlayPublic/Images/Public/PlayPublic/PlayPublic_Prev_dis.svg")
            + PageButtonSheet("ptr_last_btn_",
                              ":/Brisel/Public/PlayPublic/Images/Public/PlayPublic/PlayPublic_Next_nor.svg",
                              ":/Brisel/Public/PlayPublic/Images/Public/PlayPublic/PlayPublic_LastPage_hover.svg",
                              ":/Brisel/Public/PlayPublic/Images/Public/PlayPublic/PlayPublic_Next_dis.svg");
        ptr_home_btn_->setStyleSheet(jumps);
        ptr_last_btn_->setStyleSheet(jumps);
        // Columns 1 to 5 set the order on screen, independently of the order in which the widgets
        // were created.
        gridLayout_4->addWidget(ptr_home_btn_, 0, 1);
        gridLayout_4->addWidget(ptr_pre_btn_, 0, 2);
        gridLayout_4->addWidget(ptr_page_label_, 0, 3);
        gridLayout_4->addWidget(ptr_next_btn_, 0, 4);
        gridLayout_4->addWidget(ptr_last_btn_, 0, 5);
        gridLayout_4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 6);
        verticalLayout_2->addWidget(ptr_bottom_widget_);

        retranslateUi(form);
        // Connects slots of the form named on_<object>_<signal>, so it has to follow the creation
        // and naming of the children.
        QMetaObject::connectSlotsByName(form);
    }

    // Can be called again after a language change: it touches only the window title and the five
    // links, so the information text and the page label keep what they show. The context string
    // has to match the one in the translation files.
    void retranslateUi(QWidget* form)
    {
        form->setWindowTitle(QCoreApplication::translate("CUiSnapshotInfoWnd", "Form"));
        ptr_jump_btn_->setText(QCoreApplication::translate("CUiSnapshotInfoWnd", "Go to config"));
        ptr_save_btn_->setText(QCoreApplication::translate("CUiSnapshotInfoWnd", "Save as"));
        ptr_search_by_image_->setText(QCoreApplication::translate("CUiSnapshotInfoWnd", "Search By Image"));
        ptr_open_btn_->setText(QCoreApplication::translate("CUiSnapshotInfoWnd", "Open Folder"));
        ptr_edit_btn_->setText(QCoreApplication::translate("CUiSnapshotInfoWnd", "Edit"));
    }

private:
    // Works for both box directions, since each can be constructed on a widget. Spacing and
    // margins are always given, so the style's defaults never apply.
    template <class Layout>
    static Layout* Box(QWidget* owner, const char* name, int spacing, const QMargins& margins)
    {
        // Constructing it on the owner makes it that widget's layout and hands over ownership. A
        // widget takes only one, so call this once for each owner.
        auto* layout = new Layout(owner);
        layout->setObjectName(QLatin1String(name));
        layout->setSpacing(spacing);
        layout->setContentsMargins(margins);
        return layout;
    }

    // The new widget is only a child of its parent; the caller still has to add it to a layout.
    static QWidget* Widget(QWidget* parent, const char* name)
    {
        auto* widget = new QWidget(parent);
        widget->setObjectName(QLatin1String(name));
        return widget;
    }

    // A text link: blue, underlined while hovered.
    static CToolButton* Link(QWidget* parent, const char* name, bool segoeFont)
    {
        auto* link = new CToolButton(parent);
        link->setObjectName(QLatin1String(name));
        link->setFixedHeight(24);
        // The style sheet below names the same family for every link, so those created without
        // this font ask for it too.
        if (segoeFont)
            link->setFont(QFont(QStringLiteral("Segoe UI")));
        link->setCursor(Qt::PointingHandCursor);
        // The name fills both places of %1, giving "#ptr_edit_btn_{...}" and
        // "#ptr_edit_btn_:hover{...}" for the edit link. It has to equal the object name set
        // above, or neither rule matches.
        link->setStyleSheet(QStringLiteral("#%1{border: none; color: rgb(33, 150, 243); background: transparent; "
                                           "font-size: 13px; font-family: \"Segoe UI\";}"
                                           "#%1:hover{text-decoration: underline;}")
                                .arg(QLatin1String(name)));
        return link;
    }

    // Sets size and name only; the picture comes from the sheet setupUi applies afterwards, and
    // the position from the grid.
    static CPushButton* PageButton(QWidget* parent, const char* name)
    {
        auto* button = new CPushButton(parent);
        button->setObjectName(QLatin1String(name));
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        button->setFixedSize(24, 24);
        button->setIconSize(QSize(24, 24));
        return button;
    }

    // A page button's pictures, selected by its object name: plain, under the mouse and disabled.
    static QString PageButtonSheet(const char* name, const char* plain, const char* hover, const char* disabled)
    {
        // The hover and disabled rules weigh the same, so the later one wins: a disabled button
        // under the mouse keeps its disabled picture. Passing all four values in one arg() call
        // replaces them in a single pass, so a percent sign inside a path is not taken for a
        // placeholder.
        return QStringLiteral("#%1{background: transparent; border: hidden; image: url(%2);}"
                              "#%1:hover{background: transparent; border: hidden; image: url(%3);}"
                              "#%1:disabled{background: transparent; border: hidden; image: url(%4);}")
            .arg(QLatin1String(name), QLatin1String(plain), QLatin1String(hover), QLatin1String(disabled));
    }
};

} // namespace Ui
} // namespace TalvoGUIToolkit

#endif // TALVOGUITOOLKIT_DIALOGS_UISNAPSHOTINFOWND_P_H
