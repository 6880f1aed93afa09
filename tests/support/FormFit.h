// Whether a shown window fits its screen and shows every control whole: the
// window inside the screen's free area, each visible control inside its
// parent (a scroll area's page may be larger than its view: that is what
// scrolls), its text inside the control, and no two visible siblings over
// each other unless the form lays them so, and every picture drawn for the
// screen's pixels. Each problem is one line naming
// the controls, for a test to print.
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

inline std::string Name(const QWidget *w) {
    const QString name = w->objectName();
    return (name.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : name).toStdString();
}

inline std::string Rect(const QRect &r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// A button's, label's or group title's text without its Alt-key mark.
inline QString Shown(QString text) { return text.remove(QRegularExpression(QStringLiteral("&(?!&)"))); }

// The text of a control wider or taller than the control leaves it room.
inline std::string TextClipped(const QWidget *w) {
    const QFontMetrics metrics = w->fontMetrics();
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull()) return {};
        const QRect room = label->contentsRect();
        if (label->wordWrap()) {
            if (label->heightForWidth(label->width()) > label->height())
                return "wraps to " + std::to_string(label->heightForWidth(label->width())) + " px in " +
                       std::to_string(label->height());
            return {};
        }
        const QRect needed = metrics.boundingRect(room, int(label->alignment()), label->text());
        if (needed.width() > room.width() + 1 || needed.height() > room.height() + 1)
            return "text needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) + " in " +
                   std::to_string(room.width()) + "x" + std::to_string(room.height());
        return {};
    }
    if (const auto *button = qobject_cast<const QPushButton *>(w)) {
        const int needed = metrics.horizontalAdvance(Shown(button->text())) + 8;
        if (needed > button->width() || metrics.height() > button->height())
            return "text needs " + std::to_string(needed) + " px in " + std::to_string(button->width());
        return {};
    }
    if (qobject_cast<const QRadioButton *>(w) || qobject_cast<const QCheckBox *>(w)) {
        const QSize needed = w->sizeHint();
        if (needed.width() > w->width() || metrics.height() > w->height())
            return "needs " + std::to_string(needed.width()) + "x" + std::to_string(needed.height()) + " in " +
                   Rect(w->rect());
        return {};
    }
    if (const auto *group = qobject_cast<const QGroupBox *>(w)) {
        const int needed = metrics.horizontalAdvance(Shown(group->title())) + 16;
        if (needed > group->width()) return "title needs " + std::to_string(needed) + " px";
        return {};
    }
    if (qobject_cast<const QLineEdit *>(w)) {
        if (metrics.height() > w->height()) return "text taller than the entry";
        return {};
    }
    return {};
}

// What a control covers in its parent: a label only its text or picture
// (its box may run under its neighbours, as the forms lay them), anything
// else its whole box. One pixel is left off each side: lines of text touch.
inline QRect Ink(const QWidget *w) {
    QRect used = w->geometry();
    if (const auto *label = qobject_cast<const QLabel *>(w)) {
        const QRect room = label->contentsRect();
        QRect inside;
        if (!label->pixmap().isNull())
            inside = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                         label->pixmap().deviceIndependentSize().toSize(), room);
        else if (label->wordWrap())
            inside = QRect(room.topLeft(), QSize(room.width(), label->heightForWidth(label->width())));
        else
            inside = label->fontMetrics().boundingRect(room, int(label->alignment()), label->text());
        used = inside.translated(w->pos());
    }
    return used.adjusted(1, 1, -1, -1);
}

// Pairs of sibling names the form lays over each other on purpose.
using Overlaps = std::set<std::pair<std::string, std::string>>;

inline void CheckChildren(const QWidget *parent, const Overlaps &allowed, std::vector<std::string> &problems) {
    // A scroll area's page scrolls inside its view: it may be larger.
    const bool scrolls = qobject_cast<const QAbstractScrollArea *>(parent->parentWidget()) != nullptr;
    std::vector<const QWidget *> shown;
    for (const QObject *object : parent->children()) {
        const auto *w = qobject_cast<const QWidget *>(object);
        if (!w || w->isWindow() || !w->isVisible()) continue;
        shown.push_back(w);
        if (!scrolls && !parent->rect().contains(w->geometry()))
            problems.push_back(Name(w) + " " + Rect(w->geometry()) + " leaves " + Name(parent) + " " +
                               Rect(parent->rect()));
        if (const std::string text = TextClipped(w); !text.empty()) problems.push_back(Name(w) + ": " + text);
        // A picture made for fewer pixels than the screen shows is enlarged,
        // blurred. Qt's own (a message box's icon, from the style) is left out.
        if (const auto *label = qobject_cast<const QLabel *>(w);
            label && !label->objectName().startsWith(QStringLiteral("qt_")) && !label->pixmap().isNull() &&
            label->pixmap().devicePixelRatio() + 0.01 < label->devicePixelRatioF())
            problems.push_back(Name(w) + ": picture drawn at " + std::to_string(label->pixmap().devicePixelRatio()) +
                               "x on a " + std::to_string(label->devicePixelRatioF()) + "x screen");
        if (!qobject_cast<const QAbstractScrollArea *>(w) || qobject_cast<const QScrollArea *>(w))
            CheckChildren(w, allowed, problems);
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const std::string a = Name(shown[i]), b = Name(shown[j]);
            if (allowed.count({a, b}) || allowed.count({b, a})) continue;
            if (Ink(shown[i]).intersects(Ink(shown[j])))
                problems.push_back(a + " " + Rect(Ink(shown[i])) + " overlaps " + b + " " + Rect(Ink(shown[j])));
        }
}

// Everything wrong with how the shown window fits; empty when it fits.
inline std::vector<std::string> FitProblems(const QWidget *window, const Overlaps &allowed = {}) {
    std::vector<std::string> problems;
    const QScreen *screen = window->screen();
    if (screen && !screen->availableGeometry().contains(window->frameGeometry()))
        problems.push_back(Name(window) + " " + Rect(window->frameGeometry()) + " leaves the screen's free area " +
                           Rect(screen->availableGeometry()));
    // Controls inside a scroll area are checked against its page.
    CheckChildren(window, allowed, problems);
    return problems;
}

}  // namespace testsupport
