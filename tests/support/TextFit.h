// Whether the texts of a shown form fit their controls: each label, button
// and group title needs no more room than its control has, and each control
// lies inside its parent. Returns one line per text that does not fit.
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

namespace testsupport {

inline QStringList ClippedTexts(const QWidget *form) {
    QStringList clipped;
    auto say = [&](const QWidget *w, const QString &text, const QString &why) {
        clipped << QStringLiteral("%1 \"%2\": %3").arg(w->objectName(), text, why);
    };
    for (const QWidget *w : form->findChildren<QWidget *>()) {
        if (w->window() != form || !w->isVisibleTo(form)) continue;
        QString text;
        QSize needed;
        if (auto *label = qobject_cast<const QLabel *>(w)) {
            text = label->text();
            if (text.isEmpty()) continue;
            const QRect inside = label->contentsRect();
            needed =
                label->wordWrap()
                    ? QSize(inside.width(), label->heightForWidth(label->width()) - (label->height() - inside.height()))
                    : label->sizeHint();
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height()) say(w, text, QStringLiteral("too low"));
                needed = {};
            }
        } else if (auto *push = qobject_cast<const QPushButton *>(w)) {
            // The style's least button width is no text's need: the text and its frame.
            text = push->text();
            if (text.isEmpty()) continue;
            QString shown = text;
            shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
            needed = QSize(push->fontMetrics().horizontalAdvance(shown) + 8, push->fontMetrics().height());
        } else if (auto *button = qobject_cast<const QAbstractButton *>(w)) {
            text = button->text();
            if (text.isEmpty()) continue;
            needed = button->sizeHint();
        } else if (auto *group = qobject_cast<const QGroupBox *>(w)) {
            text = group->title();
            if (text.isEmpty()) continue;
            needed =
                QSize(group->fontMetrics().horizontalAdvance(text) + 2 * group->fontMetrics().averageCharWidth(), 0);
        } else {
            continue;
        }
        if (needed.width() > w->width())
            say(w, text, QStringLiteral("needs %1 px, has %2").arg(needed.width()).arg(w->width()));
        if (needed.height() > w->height())
            say(w, text, QStringLiteral("needs %1 px high, has %2").arg(needed.height()).arg(w->height()));
        const QWidget *parent = w->parentWidget();
        if (parent && !parent->rect().contains(w->geometry()))
            say(w, text, QStringLiteral("reaches outside %1").arg(parent->objectName()));
    }
    return clipped;
}

}  // namespace testsupport
