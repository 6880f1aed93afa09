#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QPushButton>
#include <QString>

#include <cstdio>
#include <iterator>
#include <optional>
#include <vector>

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
    ShowMessage({title, InUserLanguage(error.what()), MsgIcon::Error, MsgButtons::Ok});
}

namespace {

// Longer forms before their shorter prefixes.
constexpr Wording kWordings[] = {
    // settings file (platform/IniFile)
    {QT_TRANSLATE_NOOP("messages", "Unable to write to %1: %2"), 2},
    {QT_TRANSLATE_NOOP("messages", "Unable to write to %1"), 0},
    {QT_TRANSLATE_NOOP("messages", "another program keeps it locked"), 0},
    {QT_TRANSLATE_NOOP("messages", "it is read-only"), 0},
    {QT_TRANSLATE_NOOP("messages", "is larger than %1 MB"), 0},
    {QT_TRANSLATE_NOOP("messages", "is %1, not a regular file"), 1},
    {QT_TRANSLATE_NOOP("messages", "a named pipe"), 0},
    {QT_TRANSLATE_NOOP("messages", "a device"), 0},
    {QT_TRANSLATE_NOOP("messages", "a socket"), 0},
    {QT_TRANSLATE_NOOP("messages", "a folder"), 0},
    {QT_TRANSLATE_NOOP("messages", "not a plain file"), 0},
    {QT_TRANSLATE_NOOP("messages", "Invalid settings section or key name"), 0},
    // print server (cupslib, platform/PrinterInfo)
    {QT_TRANSLATE_NOOP("messages", "the print server did not answer within %1"), 0},
    {QT_TRANSLATE_NOOP("messages", "cannot reach the print server (%1)"), 1},
    {QT_TRANSLATE_NOOP("messages", "cannot load the print server's client library (%1)"), 0},
    {QT_TRANSLATE_NOOP("messages", "cannot load the drawing module (%1)"), 0},
    {QT_TRANSLATE_NOOP("messages", "No printer name given."), 0},
    {QT_TRANSLATE_NOOP("messages", "Printer \"%1\" not found"), 0},
    // the system's reasons (strerror), which are English here
    {QT_TRANSLATE_NOOP("messages", "Permission denied"), 0},
    {QT_TRANSLATE_NOOP("messages", "No such file or directory"), 0},
    {QT_TRANSLATE_NOOP("messages", "Read-only file system"), 0},
    {QT_TRANSLATE_NOOP("messages", "No space left on device"), 0},
    {QT_TRANSLATE_NOOP("messages", "Disk quota exceeded"), 0},
    {QT_TRANSLATE_NOOP("messages", "Is a directory"), 0},
    {QT_TRANSLATE_NOOP("messages", "Not a directory"), 0},
    {QT_TRANSLATE_NOOP("messages", "Input/output error"), 0},
    {QT_TRANSLATE_NOOP("messages", "Connection refused"), 0},
    {QT_TRANSLATE_NOOP("messages", "Connection timed out"), 0},
    {QT_TRANSLATE_NOOP("messages", "No route to host"), 0},
};

// The arguments when text has the form english; a separator between two of
// them is looked for from the right, since a path may hold it too.
std::optional<std::vector<std::string>> Match(const std::string &english, const std::string &text) {
    std::vector<std::string> literals(1);
    for (std::size_t i = 0; i < english.size(); ++i) {
        if (english[i] == '%' && i + 1 < english.size() && english[i + 1] >= '1' && english[i + 1] <= '9') {
            literals.emplace_back();
            ++i;
        } else {
            literals.back() += english[i];
        }
    }
    const std::string &first = literals.front();
    const std::string &last = literals.back();
    if (literals.size() == 1) return text == first ? std::optional(std::vector<std::string>{}) : std::nullopt;
    if (text.size() < first.size() + last.size() || text.compare(0, first.size(), first) != 0 ||
        text.compare(text.size() - last.size(), last.size(), last) != 0)
        return std::nullopt;
    std::vector<std::string> args;
    std::size_t begin = first.size();
    std::size_t end = text.size() - last.size();
    // Interior separators from the right: the later arguments are reasons.
    std::vector<std::string> tail;
    for (std::size_t k = literals.size() - 2; k >= 1; --k) {
        const std::string &separator = literals[k];
        if (separator.empty()) return std::nullopt;
        const std::size_t at = text.rfind(separator, end);
        if (at == std::string::npos || at < begin || at + separator.size() > end) return std::nullopt;
        tail.insert(tail.begin(), text.substr(at + separator.size(), end - at - separator.size()));
        end = at;
    }
    args.push_back(text.substr(begin, end - begin));
    args.insert(args.end(), tail.begin(), tail.end());
    return args;
}

}  // namespace

std::string FillArguments(const QString &format, const std::vector<std::string> &args) {
    QString out;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const int n = format[i] == QLatin1Char('%') && i + 1 < format.size() ? format[i + 1].digitValue() : -1;
        if (n >= 1 && n <= static_cast<int>(args.size())) {
            out += QString::fromStdString(args[static_cast<std::size_t>(n - 1)]);
            ++i;
        } else {
            out += format[i];
        }
    }
    return out.toStdString();
}

std::string InUserLanguage(const std::string &english) {
    return InUserLanguage(english, std::begin(kWordings), std::end(kWordings), "messages");
}

std::string InUserLanguage(const std::string &english, const Wording *begin, const Wording *end, const char *context) {
    for (const Wording *wording = begin; wording != end; ++wording) {
        std::optional<std::vector<std::string>> args = Match(wording->english, english);
        if (!args) continue;
        std::vector<std::string> &values = *args;
        for (std::size_t n = 0; n < values.size(); ++n)
            if (wording->reasons & (1u << n)) values[n] = InUserLanguage(values[n]);
        return FillArguments(QCoreApplication::translate(context, wording->english), values);
    }
    return english;
}

}  // namespace platform
