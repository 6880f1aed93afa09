// The program's widget style: the desktop's own, with the one difference that
// the toolbars' and menu bar's extension arrow is read when it is first
// shown. Qt's style reads that arrow from a picture file the moment a menu
// bar or toolbar is made, and the first picture file a process reads makes
// Qt load every image format plugin (TIFF, WebP, ...) to ask whether it reads
// it: a tenth of the window's start, for an arrow that shows only when a bar
// is too narrow for its items.
#pragma once

#include <QProxyStyle>

namespace app {

class TProgramStyle : public QProxyStyle {
public:
    // base: the style to answer as (owned); the desktop's when null.
    explicit TProgramStyle(QStyle *base = nullptr);

    QIcon standardIcon(StandardPixmap which, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

// Makes the program's style the application's, over the style the
// application would use (the desktop's, or the one the user named with
// -style or QT_STYLE_OVERRIDE). Before the first widget.
void UseProgramStyle();

}  // namespace app
