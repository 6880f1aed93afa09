// Windows laid out at fixed places still fit small screens (a laptop at
// twice the scale has 800 x 600 left): a form too large for the screen's free
// area scrolls its content, with its buttons kept in view, and every window
// opens over its parent and inside the free area.
#pragma once

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace common {

// The free area of the screen the window is on (its parent's before it shows).
inline QRect AvailableArea(const QWidget *window) {
    const QScreen *screen = window->screen();
    if (!screen && window->parentWidget()) screen = window->parentWidget()->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
}

// The room the window's title bar and borders take, as far as it is known.
inline QSize FrameExtra(const QWidget *window) {
    const QSize extra = window->frameGeometry().size() - window->geometry().size();
    return extra.isValid() ? extra : QSize(0, 0);
}

// The form's content (laid out at fixed places, designed.height() minus the
// bar high) goes into a scroll area above its button bar. At the designed
// size nothing scrolls: the scroll bars appear only when the screen makes the
// window smaller than that.
inline QScrollArea *ScrollWhenTooLarge(QWidget *form, QSize designed, QWidget *content, QWidget *bar) {
    auto *area = new QScrollArea(form);
    area->setObjectName(QStringLiteral("FitScroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(false);
    area->setFocusPolicy(Qt::NoFocus);  // Tab goes through the form's own controls
    content->setFixedSize(designed.width(), designed.height() - (bar ? bar->height() : 0));
    area->setWidget(content);
    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(area, 1);
    if (bar) {
        bar->setFixedHeight(bar->height());
        layout->addWidget(bar);
    }
    form->setMinimumSize(std::min(designed.width(), 320), std::min(designed.height(), 240));
    // Room for a scroll bar beside the page, so that a window cut only in
    // height does not scroll sideways too.
    const int extent = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
    form->setMaximumSize(designed + QSize(extent, extent));
    form->resize(designed);
    return area;
}

// Sized to fit the free area (never below the window's minimum) and placed
// centred on its parent window (a dialog without one on the free area; a
// main window where it stands), then moved inside the free area.
inline void PlaceOnScreen(QWidget *window, QSize wanted) {
    const QRect free = AvailableArea(window);
    const QSize extra = FrameExtra(window);
    QSize size = wanted.boundedTo(free.size() - extra);
    // A page that scrolls one way takes a scroll bar's room the other way.
    if (const auto *area = window->findChild<QScrollArea *>(QStringLiteral("FitScroll"))) {
        const int extent = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        if (size.height() < wanted.height()) size.rwidth() += extent;
        if (size.width() < wanted.width()) size.rheight() += extent;
        size = size.boundedTo(free.size() - extra);
    }
    size = size.expandedTo(window->minimumSize());
    size = size.boundedTo(window->maximumSize());
    window->resize(size);
    QRect frame(window->pos(), size + extra);
    if (const QWidget *parent = window->parentWidget(); parent && parent->isVisible())
        frame.moveCenter(parent->window()->frameGeometry().center());
    else if (window->windowType() == Qt::Dialog)
        frame.moveCenter(free.center());
    frame.moveLeft(std::max(free.left(), std::min(frame.left(), free.right() + 1 - frame.width())));
    frame.moveTop(std::max(free.top(), std::min(frame.top(), free.bottom() + 1 - frame.height())));
    window->move(frame.topLeft());
}

}  // namespace common
