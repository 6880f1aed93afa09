// The Qt side of the engine: its window (when it has a parent) and its output.
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <memory>

#include "zepline/core/Engine.h"
#include "zepline/core/EngineHost.h"
#include "zepline/view/Fonts.h"
#include "zepline/view/SheetPrinter.h"
#include "zepline/view/SheetRenderer.h"
#include "zepline/view/SheetView.h"

namespace zepline {

namespace {

class ViewHost final : public EngineHost {
public:
    ViewHost(ZLNHWND parent, Engine &engine) : engine_(engine) {
        if (parent == 0) return;
        // A window needs the program's widget application; without one the
        // engine still draws and prints, it only has no window.
        if (!qobject_cast<QApplication *>(QCoreApplication::instance())) return;
        QWidget *host = QWidget::find(static_cast<WId>(parent));
        if (!host) return;
        view::EnsureFontSubstitutions();
        view_ = new view::SheetView(engine_, host);
        view_->resize(host->size());
        view_->show();
        windowId_ = static_cast<ZLNHWND>(view_->winId());
    }

    ~ViewHost() override { Shutdown(); }

    ZLNHWND WindowId() const override { return view_ ? windowId_ : 0; }

    void Redraw() override {
        if (view_) view_->Canvas()->Refresh(false);
    }
    void ZoomPage() override {
        if (view_) view_->Canvas()->ZoomPage();
    }
    void ZoomExtents() override {
        if (view_) view_->Canvas()->ZoomExtents();
    }

    bool Print(std::string &message) override {
        if (!output_) output_ = std::make_unique<view::SheetRenderer>();
        return view::PrintSheet(engine_.Display(), engine_.Printer(), *output_, message);
    }

    void Idle() override {
        // Drawing without %SD still shows once the program waits for input.
        if (view_) view_->Canvas()->UpdateIfChanged();
    }

    void Shutdown() override {
        delete view_.data();
        view_ = nullptr;
        output_.reset();
        view::ReleaseOwnApplication();
    }

private:
    Engine &engine_;
    QPointer<view::SheetView> view_;
    ZLNHWND windowId_ = 0;
    std::unique_ptr<view::SheetRenderer> output_;
};

}  // namespace

std::unique_ptr<EngineHost> CreateViewHost(ZLNHWND parent, Engine &engine) {
    return std::make_unique<ViewHost>(parent, engine);
}

}  // namespace zepline
