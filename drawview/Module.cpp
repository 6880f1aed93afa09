// The drawing module's entry: the drawing tab for the window and the command
// line's measuring, behind drawing/Module.h.
#include <QFile>
#include <QFileInfo>

#include <charconv>
#include <memory>

#include "drawing/Drawing.h"
#include "drawing/Module.h"
#include "drawing/Scale.h"
#include "drawview/DrawingPanel.h"
#include "settings/CaptionWording.h"
#include "settings/Config.h"
#include "settings/Paper.h"
#include "units/NumberFormat.h"

namespace {

using drawing::module::MeasureQuery;
using drawing::module::OnPage;
using drawing::module::Status;

// Only the pointer is kept, so config has to outlive the module's use of it; the message hook is
// moved on to the platform layer.
void Attach(TConfig *config, platform::MessageHook message) {
    g_config = config;
    platform::SetMessageHook(std::move(message));
}

// A hook that is not set is left unconnected. The panel is also the context object of each
// connection, so Qt drops the connections when the panel goes.
QWidget *MakePanel(QWidget *parent, const drawing::module::PanelHooks &hooks) {
    auto *panel = new drawview::DrawingPanel(parent);
    if (hooks.titleChanged) QObject::connect(panel, &drawview::DrawingPanel::TitleChanged, panel, hooks.titleChanged);
    if (hooks.statusMessage)
        QObject::connect(panel, &drawview::DrawingPanel::StatusMessage, panel, hooks.statusMessage);
    if (hooks.rulerRequested) {
        // The lambda holds its own copy of the hook, because hooks is a reference that need not
        // live longer than this call. The entry is unpacked into QStrings, so the receiver needn't
        // know RulerEntry.
        QObject::connect(panel, &drawview::DrawingPanel::RulerRequested, panel,
                         [ask = hooks.rulerRequested](const drawing::RulerEntry &entry) {
                             ask(QString::fromStdU16String(entry.dimension), QString::fromStdU16String(entry.actual),
                                 QString::fromStdU16String(entry.comment), entry.imperialItem);
                         });
    }
    return panel;
}

// Null for a null widget or one of another class; Open, Title and View rely on this and then
// answer false, an empty string or null.
drawview::DrawingPanel *Panel(QWidget *widget) { return qobject_cast<drawview::DrawingPanel *>(widget); }

bool Open(QWidget *panel, const QString &path) { return Panel(panel) && Panel(panel)->Open(path); }
QString Title(QWidget *panel) { return Panel(panel) ? Panel(panel)->Title() : QString(); }
QWidget *View(QWidget *panel) { return Panel(panel) ? Panel(panel)->View() : nullptr; }

std::string FileName(const OnPage &at) {
    return QFileInfo(QFile::decodeName(at.file.c_str())).fileName().toStdString();
}

// A page of the drawing and points on it, checked: the file opens, the page
// is there, every point lies on it.
struct OnDrawing {
    // page is obtained from drawing, so the two are kept together for as long as page is used.
    drawing::Drawing drawing;
    const drawing::DrawingPage *page = nullptr;
    std::vector<drawing::PointMm> points;
};

// On false, error holds the text for the user and on may be partly filled.
bool OpenOnDrawing(const OnPage &at, OnDrawing &on, std::string &error) {
    drawing::OpenResult opened = drawing::OpenDrawing(at.file);
    // This error and NoResolution are tested ahead of the general failure, since each adds the
    // hint about the window; other failures pass their message on unchanged.
    if (opened.error == drawing::OpenError::NeedsPassword) {
        // A password on the command line would show in the process list.
        error = opened.message + " (open it in the window, which asks for it)";
        return false;
    }
    if (opened.error == drawing::OpenError::NoResolution) {
        error = opened.message + " (open it in the window, which asks for it)";
        return false;
    }
    if (!opened.ok()) {
        error = opened.message;
        return false;
    }
    on.drawing = std::move(opened.drawing);
    // Asked of on.drawing after the move, since opened.drawing has by then given up its contents.
    on.page = on.drawing.Page(at.page);
    if (!on.page) {
        const int count = on.drawing.PageCount();
        error = "page " + std::to_string(at.page) + " is not in \"" + FileName(at) + "\" (it has " +
                std::to_string(count) + (count == 1 ? " page)" : " pages)");
        return false;
    }
    const double w = on.page->box.ShownWidthMm(), h = on.page->box.ShownHeightMm();
    // xy is read as x, y pairs: 10, 20, 30, 40 gives the points (10, 20) and (30, 40). An empty
    // list gives no points and still succeeds.
    for (std::size_t i = 0; i + 1 < at.xy.size(); i += 2) {
        const drawing::PointMm p{at.xy[i], at.xy[i + 1]};
        // The edges count as on the page: at 210 x 297 mm the point 210,297 passes and 210.5,297
        // is refused.
        if (p.x < 0 || p.y < 0 || p.x > w || p.y > h) {
            // As typed, however large: a fixed-point writer would give "0" for 1e308.
            const auto given = [](double v) {
                char text[32];
                const auto end = std::to_chars(text, text + sizeof text, v).ptr;
                // to_chars writes no terminating zero, so the string is built up to end. The
                // shortest form of a double takes at most 24 characters, which fits the 32.
                return std::string(text, end);
            };
            error = "the point " + given(p.x) + "," + given(p.y) + " is not on page " + std::to_string(at.page) + " (" +
                    units::FixedTrimmed(w, 3) + " x " + units::FixedTrimmed(h, 3) + " mm from its bottom-left corner)";
            return false;
        }
        on.points.push_back(p);
    }
    return true;
}

// The scale comes from the first source present: the typed one, then two points with their
// dimension, then the one the page carries. Usage means an option's value was refused, Failed that
// the drawing could not serve.
Status Measure(const MeasureQuery &q, std::string &line, std::string &error) {
    OnDrawing on;
    if (!OpenOnDrawing(q.along, on, error)) return Status::Failed;
    std::optional<drawing::DrawingScale> scale;
    if (q.scale) {
        const drawing::ScaleResult typed = drawing::ParseTypedScale(QString::fromLocal8Bit(*q.scale).toStdU16String());
        if (!typed.ok) {
            error = "--scale: " + typed.error;
            return Status::Usage;
        }
        scale = typed.scale;
    } else if (!q.between.empty()) {
        // Opened apart from on, so the scale's two end points get the same page check without
        // joining the points to be measured.
        OnDrawing ends;
        if (!OpenOnDrawing({q.along.file, q.along.page, q.between}, ends, error)) return Status::Failed;
        const drawing::ScaleResult set = drawing::ScaleFromTwoPoints(
            ends.points[0], ends.points[1], QString::fromLocal8Bit(q.dimension.value_or("").c_str()).toStdU16String(),
            drawing::Reading::Whole,
            q.imperialItem == 1 ? drawing::UnitKind::DecimalFeet : drawing::UnitKind::FeetInches);
        if (!set.ok) {
            error = "--dimension: " + set.error;
            return Status::Usage;
        }
        scale = set.scale;
    } else {
        drawing::PageScales carried;
        carried.areas = on.page->viewports;
        // The first point decides: the scale found there serves the whole line, wherever its later
        // points lie.
        scale = drawing::ScaleAt(carried, on.points.front());
        if (!scale) {
            error = "page " + std::to_string(q.along.page) + " of \"" + FileName(q.along) + "\" carries no scale at " +
                    units::FixedTrimmed(on.points.front().x, 6) + "," + units::FixedTrimmed(on.points.front().y, 6) +
                    ": give it with --scale (1:100, 1/4\"=1')";
            return Status::Failed;
        }
    }
    // Each branch above has either set scale or returned, which the dereference relies on.
    const drawing::Measured m = drawing::MeasurePolyline(on.points, *scale);
    line = drawing::FormatMeasured(m, drawing::MeasureKind::Length, settings::CaptionWordingFrom(q.wording));
    return Status::Done;
}

Status RulerEntry(const OnPage &between, const std::u16string &dimension, const std::optional<std::string> &fitTo,
                  std::u16string &actual, std::u16string &comment, std::string &error) {
    OnDrawing on;
    if (!OpenOnDrawing(between, on, error)) return Status::Failed;
    const double distance = drawing::DistanceMm(on.points[0], on.points[1]);
    // Written as a negated >= so that a NaN distance is refused too; a plain < would let it
    // through.
    if (!(distance >= 0.001)) {
        error = "the two points of --between must be at least 0.001 mm apart";
        return Status::Usage;
    }
    // Printed fit to a paper: the page distance on that print, as the
    // window's "Printed fit to" makes it.
    const std::optional<settings::PaperSize> fit = fitTo ? settings::FromKey(*fitTo) : std::nullopt;
    // Without a paper the factor is 1.0 and the paper text below is empty; both hang on fit, so
    // they always agree.
    const double factor =
        fit ? drawing::FitToPaperFactor(on.page->box.ShownWidthMm(), on.page->box.ShownHeightMm(), *fit) : 1.0;
    const drawing::RulerEntry entry =
        drawing::RulerEntryFor(dimension, distance, drawing::UnitKind::Metric, factor,
                               QString::fromStdString(FileName(between)).toStdU16String(), between.page,
                               fit ? QString::fromStdString(*fitTo).toStdU16String() : std::u16string());
    actual = entry.actual;
    comment = entry.comment;
    return Status::Done;
}

// The initialisers are positional and must keep the order of Api's members.
constexpr drawing::module::Api kApi{Attach, MakePanel, Open, Title, View, Measure, RulerEntry};

}  // namespace

// C linkage keeps the name unmangled for lookup by name, and default visibility exports it even
// from a build that hides symbols. The table is static: the caller must not free it.
extern "C" __attribute__((visibility("default"))) const drawing::module::Api *tallimark_drawing_module() {
    return &kApi;
}
