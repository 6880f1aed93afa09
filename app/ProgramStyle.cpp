#include "app/ProgramStyle.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>

namespace app {

namespace {

// The base style's icon, asked for when the icon is first used, with the
// layout direction the asker had.
class LaterStandardIcon : public QIconEngine {
public:
    LaterStandardIcon(const QStyle *style, QStyle::StandardPixmap which, Qt::LayoutDirection direction)
        : style_(style), which_(which), direction_(direction) {}

    QIconEngine *clone() const override {
        auto *copy = new LaterStandardIcon(style_, which_, direction_);
        copy->icon_ = icon_;
        copy->made_ = made_;
        return copy;
    }
    // As a pixmap icon paints: its pixmap for the rectangle's device pixels, drawn over the rectangle.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override {
        const QPaintDevice *device = painter->device();
        const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, scaledPixmap(rect.size() * ratio, mode, state, ratio));
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, 1.0, mode, state);
    }
    // Asked in device pixels; the icon is asked in its own, as its engine then is.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        if (!(scale > 0)) return Icon().pixmap(size, 1.0, mode, state);
        return Icon().pixmap((QSizeF(size) / scale).toSize(), scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    bool isNull() override { return Icon().isNull(); }

private:
    const QIcon &Icon() {
        if (!made_) {
            made_ = true;
            if (style_) {
                QStyleOption option;
                option.direction = direction_;
                icon_ = style_->standardIcon(which_, &option, nullptr);
            }
        }
        return icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    Qt::LayoutDirection direction_;
    QIcon icon_;
    bool made_ = false;
};

}  // namespace

TProgramStyle::TProgramStyle(QStyle *base) : QProxyStyle(base) {}

QIcon TProgramStyle::standardIcon(StandardPixmap which, const QStyleOption *option, const QWidget *widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
        const Qt::LayoutDirection direction =
            option ? option->direction : (widget ? widget->layoutDirection() : QGuiApplication::layoutDirection());
        return QIcon(new LaterStandardIcon(baseStyle(), which, direction));
    }
    return QProxyStyle::standardIcon(which, option, widget);
}

void UseProgramStyle() {
    // The same style made anew by its name keeps the user's choice; a style
    // without a name (none made by the factory) is left as it is.
    const QString name = QApplication::style()->name();
    QStyle *base = name.isEmpty() ? nullptr : QStyleFactory::create(name);
    if (!base) return;
    QApplication::setStyle(new TProgramStyle(base));
}

}  // namespace app
