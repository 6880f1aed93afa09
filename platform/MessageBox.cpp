#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QPushButton>
#include <optional>
#include <QString>

#include <cstdio>

namespace platform {

namespace {

MessageHook &Hook() {
    static MessageHook hook;
    return hook;
}

std::optional<QFont> &Font() {
    static std::optional<QFont> font;
    return font;
}

QString FromUtf8(const std::string &text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QMessageBox::Icon ToQt(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A Yes/No box has no answer for Escape: Qt would take it as No. The key is
// swallowed so that the box stays open until Yes or No is chosen.
class SwallowEscape : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) return true;
        return QObject::eventFilter(watched, event);
    }
};

// Moves the box off an area of the screen as it shows, after Qt has centred
// it on its window: above the area, else below it, inside the screen.
class KeepClear : public QObject {
public:
    KeepClear(QObject *parent, QRect area) : QObject(parent), area_(area) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        auto *box = qobject_cast<QWidget *>(watched);
        // Once shown: the box takes its final size in its own show handler.
        if (box && event->type() == QEvent::Show)
            QTimer::singleShot(0, box, [box, area = area_] {
                QRect frame = box->frameGeometry();
                if (!frame.intersects(area)) return;
                const QRect free = box->screen() ? box->screen()->availableGeometry() : QRect();
                frame.moveBottom(area.top() - 8);
                if (free.isValid() && frame.top() < free.top()) frame.moveTop(area.bottom() + 8);
                box->move(frame.topLeft());
            });
        return QObject::eventFilter(watched, event);
    }

private:
    QRect area_;
};

}  // namespace

MsgResult ShowMessage(const MessageRequest &request) { return ShowMessage(request, QRect()); }

MsgResult ShowMessage(const MessageRequest &request, const QRect &keepClear) {
    if (Hook()) return Hook()(request);
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // No windows to show it in: say it on the console and take the first button.
        std::fprintf(stderr, "%s: %s\n", request.title.c_str(), request.text.c_str());
        return request.buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
    }
    QMessageBox box(ToQt(request.icon), FromUtf8(request.title), FromUtf8(request.text), QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    switch (request.buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::YesNo: {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // Closing the window (where the window manager offers it) is neither
        // answer: it goes to a hidden button and reads as Cancel.
        QPushButton *closed = box.addButton(QMessageBox::Cancel);
        closed->hide();
        box.setEscapeButton(closed);
        box.installEventFilter(new SwallowEscape(&box));
        break;
    }
    case MsgButtons::OkIgnore:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Ignore);
        box.setDefaultButton(QMessageBox::Ok);
        break;
    }
    if (!keepClear.isEmpty()) box.installEventFilter(new KeepClear(&box, keepClear));
    if (Font()) box.setFont(*Font());
    // Plain buttons, as on the forms, even where the desktop's style would
    // put its coloured icons on them.
    for (QAbstractButton *button : box.buttons()) button->setIcon(QIcon());
    switch (box.exec()) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Ignore: return MsgResult::Ignore;
    default: return MsgResult::Cancel;
    }
}

void SetMessageHook(MessageHook hook) { Hook() = std::move(hook); }

void SetMessageFont(const QFont &font) { Font() = font; }

void ShowStandardError(const std::exception &error) {
    std::string title = "Tallimark";
    if (QCoreApplication::instance() && !QCoreApplication::applicationName().isEmpty())
        title = QCoreApplication::applicationName().toStdString();
    ShowMessage({title, error.what(), MsgIcon::Error, MsgButtons::Ok});
}

}  // namespace platform
