// The drawing tab: a page of the opened drawing in the view, its page
// chooser and zoom box.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include "drawview/DrawingView.h"

class QComboBox;
class QLabel;
class QFileSystemWatcher;

namespace drawview {

class DrawingDocument;

class DrawingPanel : public QWidget {
    Q_OBJECT
public:
    explicit DrawingPanel(QWidget *parent = nullptr);
    ~DrawingPanel() override;

    // Opens a drawing in place of the one shown. Asks for a password or a
    // picture's resolution when needed; a file that cannot be opened is said
    // in a message box and the drawing shown before stays.
    bool Open(const QString &path);
    bool HasDrawing() const { return document_ != nullptr; }
    // "plan.pdf – page 1 of 5"
    QString Title() const;
    DrawingView *View() const { return view_; }

    // The questions the panel asks, replaceable by tests: the password (none
    // when cancelled) and a picture's resolution.
    std::function<std::optional<QString>(const QString &fileName, bool wrongBefore)> askPassword;
    std::function<std::optional<double>(const QString &fileName)> askDpi;

signals:
    void TitleChanged(const QString &title);
    void StatusMessage(const QString &text);

private:
    void ShowPage(int page);
    void ZoomShown(double zoom);
    void ZoomTyped();
    void FileChanged(const QString &path);

    std::shared_ptr<DrawingDocument> document_;
    DrawingView *view_ = nullptr;
    QComboBox *pageBox_ = nullptr;
    QComboBox *zoomBox_ = nullptr;
    QLabel *scaleLabel_ = nullptr;
    QFileSystemWatcher *watcher_ = nullptr;
};

}  // namespace drawview
