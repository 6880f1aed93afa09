// The real message boxes, driven as a user would: a Yes/No box is answered
// only by Yes or No; Escape leaves it open and closing its window is Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

#include "platform/MessageBox.h"

namespace {

using platform::MsgButtons;
using platform::MsgResult;

// Runs the steps one after the other on the box while it is shown.
MsgResult ShowAndDo(MsgButtons buttons, std::vector<std::function<void(QMessageBox &)>> steps, int *stillOpen) {
    *stillOpen = 0;
    QTimer::singleShot(0, [steps, stillOpen]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (const auto &step : steps) {
            step(*box);
            QApplication::processEvents();
            // Counts the steps after which the box is still up.
            if (QApplication::activeModalWidget() == box && box->isVisible())
                ++*stillOpen;
            else
                return;
        }
    });
    return platform::ShowMessage(
        {"Tallimark", "Do you want this reminder in future?", platform::MsgIcon::Warning, buttons});
}

void Escape(QMessageBox &box) { QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Escape); }
void Close(QMessageBox &box) { box.close(); }
void Click(QMessageBox &box, QMessageBox::StandardButton which) { box.button(which)->click(); }

TEST(MessageBox, EscapeOnAYesNoBoxIsNoAnswer) {
    int open = 0;
    const MsgResult answer =
        ShowAndDo(MsgButtons::YesNo, {Escape, Escape, [](QMessageBox &b) { Click(b, QMessageBox::Yes); }}, &open);
    EXPECT_EQ(open, 2) << "Escape closed the box";
    EXPECT_EQ(answer, MsgResult::Yes);
}

TEST(MessageBox, ClosingAYesNoBoxIsCancelNotNo) {
    int open = 0;
    EXPECT_EQ(ShowAndDo(MsgButtons::YesNo, {Close}, &open), MsgResult::Cancel);
}

TEST(MessageBox, YesNoBoxShowsOnlyYesAndNo) {
    int open = 0;
    std::vector<QString> shown;
    const MsgResult answer = ShowAndDo(MsgButtons::YesNo,
                                       {[&shown](QMessageBox &b) {
                                            for (QAbstractButton *button : b.buttons())
                                                if (button->isVisible()) shown.push_back(button->text());
                                        },
                                        [](QMessageBox &b) { Click(b, QMessageBox::No); }},
                                       &open);
    EXPECT_EQ(answer, MsgResult::No);
    EXPECT_EQ(shown.size(), 2u);
}

TEST(MessageBox, EscapeStillClosesAnOkBox) {
    int open = 0;
    EXPECT_EQ(ShowAndDo(MsgButtons::Ok, {Escape}, &open), MsgResult::Ok);
}

}  // namespace
