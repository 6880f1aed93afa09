#include "help/LinkLabel.h"

#include <QMouseEvent>
#include <QPalette>

TLinkLabel::TLinkLabel(QWidget *parent) : QLabel(parent)
{
    // Only these two attributes are set, so the family follows the form's font.
    QFont f;
    f.setUnderline(true);
    f.setPixelSize(15);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::blue);
    setPalette(p);
    setCursor(Qt::PointingHandCursor);
    setTextFormat(Qt::PlainText);
}

void TLinkLabel::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // A click is press and release over the label, as with a button.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}
