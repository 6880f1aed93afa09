/*
 * Lays out the drawing window's panel and turns clicks on the view into scales and measurements.
 * Open reads a file twice, into drawing_ for page sizes and carried scales and into document_ for
 * painting; ShowPage then loads the page's scales_. Points from the view go through ToMm to paper
 * millimetres with y upwards, the drawing functions measure them against scales_, and the results
 * gather in measurements_. The list and the marks are rebuilt from these members after a change,
 * so code that alters scales_ or measurements_ must call the matching Refresh method.
 */
#include "drawview/DrawingPanel.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSaveFile>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

#include "drawview/DrawingDocument.h"
#include "drawing/StoredScales.h"
#include "platform/AppPath.h"
#include "platform/MessageBox.h"
#include "settings/Config.h"

namespace drawview {

namespace {

// Why a drawing did not open, a scale was refused or a copy not saved, as
// the drawing room writes it (the command line says it so): the window's own
// words for it.
constexpr platform::Wording kDrawingWordings[] = {
    {QT_TRANSLATE_NOOP("DrawingPanel", "\"%1\" is locked: it needs a password"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "\"%1\" does not open with this password"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "\"%1\" is a damaged PDF that cannot be read"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "\"%1\" is a damaged PDF whose pages cannot be read"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "\"%1\" cannot be read"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "\"%1\" cannot be opened (%2)"), 2},
    {QT_TRANSLATE_NOOP("DrawingPanel", "\"%1\" has a page without a readable size"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "\"%1\" has a page larger than 200 inches a side"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "\"%1\" is a PDF without pages"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "\"%1\" is neither a PDF nor a picture (PNG, JPEG, TIFF)"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "\"%1\" is a picture without a size"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "\"%1\" is too large a picture (%2 x %3 pixels; at most %4 million)"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "\"%1\" is a damaged picture"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "\"%1\" states an impossible resolution (%2 dots per inch; %3 to %4 are taken)"),
     0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "the dimension is not a length (cannot read \"%1\")"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "the dimension is not a length"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "the dimension must be at least 0.001 mm"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "the two points must be at least 0.001 mm apart on the page"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "a scale of 1:%1 is no drawing's scale"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "a scale is written 1:100, 1/4\"=1' or 1\"=20'"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "cannot read \"%1\" as a scale (1:100, 1/4\"=1', 1\"=20')"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "cannot write \"%1\": it is not a regular file"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "cannot write \"%1\": %2"), 2},
    {QT_TRANSLATE_NOOP("DrawingPanel", "cannot read \"%1\": %2"), 2},
    {QT_TRANSLATE_NOOP("DrawingPanel",
                       "the copy cannot be written over the drawing itself (\"%1\"): choose another name"),
     0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "page %1 is not in \"%2\""), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "\"%1\" is locked: it needs its password"), 0},
    {QT_TRANSLATE_NOOP("DrawingPanel", "\"%1\" cannot be read as a PDF"), 0},
};

// The drawing functions report in English; the table above holds their messages, marked with the
// context "DrawingPanel". The context passed here must be the same word, or the translations are
// not found.
QString Reason(const std::string &english) {
    return QString::fromStdString(
        platform::InUserLanguage(english, std::begin(kDrawingWordings), std::end(kDrawingWordings), "DrawingPanel"));
}

constexpr double kMmPerPoint = 25.4 / 72.0;
const int kZoomChoices[] = {10, 25, 50, 75, 100, 150, 200, 400, 800, 1600, 3200};

// Read afresh at each use, so a changed setting shows at the next refresh; without a loaded
// configuration the default wording stands in.
settings::CaptionWording Wording() {
    return g_config ? settings::CaptionWordingFrom(g_config->ImperialRulerOutput) : settings::kDefaultCaptionWording;
}

void Tell(const QString &text, platform::MsgIcon icon = platform::MsgIcon::Warning) {
    platform::ShowMessage({"Tallimark", text.toStdString(), icon, platform::MsgButtons::Ok});
}

}  // namespace

DrawingPanel::DrawingPanel(QWidget *parent) : QWidget(parent) {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    auto *bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    layout->addWidget(bar);
    pageBox_ = new QComboBox(bar);
    pageBox_->setAccessibleName(tr("Page"));
    pageBox_->setToolTip(tr("Page (Page Up, Page Down)"));
    bar->addWidget(pageBox_);
    zoomBox_ = new QComboBox(bar);
    zoomBox_->setEditable(true);
    zoomBox_->setAccessibleName(tr("Zoom"));
    zoomBox_->setToolTip(tr("Zoom (wheel, + and -, Home for the whole page)"));
    // The item's data is the factor SetZoom takes, not the percentage: 150 % carries 1.5.
    for (int z : kZoomChoices) zoomBox_->addItem(QStringLiteral("%1 %").arg(z), z / 100.0);
    zoomBox_->setMinimumContentsLength(7);
    bar->addWidget(zoomBox_);
    bar->addSeparator();

    auto tool = [&](const QString &text, const QKeySequence &key, Tool which) {
        QAction *action = bar->addAction(text);
        action->setCheckable(true);
        action->setShortcut(key);
        // The shortcut works while the focus is anywhere within the panel. That needs the action
        // on the panel itself, hence addAction(action) besides the toolbar's own.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setToolTip(QStringLiteral("%1 (%2)").arg(QString(text).remove(QLatin1Char('&')),
                                                         key.toString(QKeySequence::NativeText)));
        addAction(action);
        connect(action, &QAction::triggered, this, [this, which] {
            // A scale area waiting for its dimension survives the switch to Set Scale, which
            // completes it; going to another tool gives it up.
            if (which != Tool::SetScale) pendingArea_.reset();
            view_->SetTool(which);
            // A click on the tool already in use has just unchecked it, so all are cleared and the
            // current one is checked again. setChecked does not emit triggered, so this handler
            // does not run again.
            for (QAction *a : {panAction, setScaleAction, measureAction, areaAction, scaleAreaAction})
                a->setChecked(false);
            switch (which) {
            case Tool::Pan: panAction->setChecked(true); break;
            case Tool::SetScale: setScaleAction->setChecked(true); break;
            case Tool::Measure: measureAction->setChecked(true); break;
            case Tool::Area: areaAction->setChecked(true); break;
            case Tool::ScaleArea: scaleAreaAction->setChecked(true); break;
            }
            view_->setFocus();
        });
        return action;
    };
    panAction = tool(tr("Pan"), QKeySequence(Qt::Key_H), Tool::Pan);
    setScaleAction = tool(tr("Set Scale"), QKeySequence(Qt::Key_S), Tool::SetScale);
    measureAction = tool(tr("Measure"), QKeySequence(Qt::Key_M), Tool::Measure);
    areaAction = tool(tr("Area"), QKeySequence(Qt::Key_A), Tool::Area);
    scaleAreaAction = tool(tr("Scale Area"), QKeySequence(Qt::Key_R), Tool::ScaleArea);
    panAction->setChecked(true);
    unitsBox_ = new QComboBox(bar);
    unitsBox_->setAccessibleName(tr("Units"));
    unitsBox_->setToolTip(tr("The units lengths and areas are shown in"));
    // -1 stands for no choice: the handler below turns a negative value into nullopt, and each
    // measurement keeps its own scale's units.
    unitsBox_->addItem(tr("Units of the scale"), -1);
    unitsBox_->addItem(tr("Millimetres and metres"), int(drawing::UnitKind::Metric));
    unitsBox_->addItem(tr("Feet and inches"), int(drawing::UnitKind::FeetInches));
    unitsBox_->addItem(tr("Decimal feet"), int(drawing::UnitKind::DecimalFeet));
    bar->addWidget(unitsBox_);
    connect(unitsBox_, &QComboBox::activated, this, [this](int index) {
        const int kind = unitsBox_->itemData(index).toInt();
        SetShownUnits(kind < 0 ? std::nullopt : std::optional(static_cast<drawing::UnitKind>(kind)));
        view_->setFocus();
    });
    bar->addSeparator();
    rulerAction = bar->addAction(tr("Ruler for this drawing"));
    saveCopyAction = bar->addAction(tr("Save Scales Into a Copy..."));

    auto *split = new QSplitter(this);
    layout->addWidget(split, 1);
    view_ = new DrawingView(split);
    split->addWidget(view_);
    auto *side = new QWidget(split);
    auto *sideLayout = new QVBoxLayout(side);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    list_ = new QTreeWidget(side);
    list_->setRootIsDecorated(false);
    list_->setHeaderLabels({tr("Kind"), tr("Value"), tr("Page")});
    list_->setAccessibleName(tr("Measurements"));
    list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    sideLayout->addWidget(list_, 1);
    // One button a row, so that the list stays narrow in a small window.
    auto *buttons = new QVBoxLayout;
    sideLayout->addLayout(buttons);
    auto button = [&](const QString &text, const QKeySequence &key) {
        auto *action = new QAction(text, this);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
        auto *b = new QToolButton(side);
        b->setDefaultAction(action);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        buttons->addWidget(b);
        return action;
    };
    deleteAction = button(tr("Delete"), QKeySequence::Delete);
    copyAction = button(tr("Copy"), QKeySequence::Copy);
    exportAction = button(tr("Export..."), QKeySequence());
    split->addWidget(side);
    split->setStretchFactor(0, 4);
    split->setStretchFactor(1, 1);
    side->setMinimumWidth(list_->fontMetrics().horizontalAdvance(QStringLiteral("Length  19' 11 31/32\"  99")));

    scaleLabel_ = new QLabel(this);
    scaleLabel_->setAccessibleName(tr("Scale"));
    layout->addWidget(scaleLabel_);

    watcher_ = new QFileSystemWatcher(this);
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, &DrawingPanel::FileChanged);
    // activated comes from the user's choice and not from setCurrentIndex, so ShowPage can set the
    // box without starting PageChosen again.
    connect(pageBox_, &QComboBox::activated, this, &DrawingPanel::PageChosen);
    connect(zoomBox_, &QComboBox::activated, this, [this](int index) {
        view_->SetZoom(zoomBox_->itemData(index).toDouble());
        view_->setFocus();
    });
    connect(zoomBox_->lineEdit(), &QLineEdit::returnPressed, this, &DrawingPanel::ZoomTyped);
    connect(view_, &DrawingView::ZoomChanged, this, &DrawingPanel::ZoomShown);
    connect(view_, &DrawingView::PageChanged, this, &DrawingPanel::ShowPage);
    connect(view_, &DrawingView::ScaleLineChosen, this, &DrawingPanel::ScaleLineChosen);
    connect(view_, &DrawingView::ScaleAreaChosen, this, &DrawingPanel::ScaleAreaChosen);
    connect(view_, &DrawingView::MeasureFinished, this, &DrawingPanel::MeasureFinished);
    connect(deleteAction, &QAction::triggered, this, &DrawingPanel::DeleteSelected);
    connect(copyAction, &QAction::triggered, this, &DrawingPanel::CopyList);
    connect(exportAction, &QAction::triggered, this, &DrawingPanel::ExportList);
    connect(rulerAction, &QAction::triggered, this, &DrawingPanel::AskRuler);
    connect(saveCopyAction, &QAction::triggered, this, &DrawingPanel::SaveScalesIntoCopy);
    connect(list_, &QTreeWidget::itemSelectionChanged, this, &DrawingPanel::RefreshMarks);
    view_->SetLabeller([this](Tool t, const std::vector<QPointF> &points) { return RunningLabel(t, points); });

    // In the questions below nullopt means cancelled, while an empty text is an answer: Open gives
    // up on the first and tries again on the second.
    askPassword = [this](const QString &fileName, bool wrongBefore) -> std::optional<QString> {
        bool ok = false;
        const QString text = QInputDialog::getText(this, tr("Password"),
                                                   (wrongBefore ? tr("That password does not open %1. Password:")
                                                                : tr("%1 is protected by a password. Password:"))
                                                       .arg(fileName),
                                                   QLineEdit::Password, QString(), &ok);
        if (!ok) return std::nullopt;
        return text;
    };
    askDpi = [this](const QString &fileName) -> std::optional<double> {
        bool ok = false;
        const double dpi = QInputDialog::getDouble(
            this, tr("Resolution"),
            tr("This picture does not say its resolution: dots per inch?") + QStringLiteral("\n") + fileName, 300,
            drawing::kMinDpi, drawing::kMaxDpi, 2, &ok);
        if (!ok) return std::nullopt;
        return dpi;
    };
    askText = [this](const QString &question) -> std::optional<QString> {
        bool ok = false;
        const QString text = QInputDialog::getText(this, tr("Set Scale"), question, QLineEdit::Normal, QString(), &ok);
        if (!ok) return std::nullopt;
        return text;
    };
    askSaveName = [this](const QString &title, const QString &suggested) {
        return QFileDialog::getSaveFileName(this, title, suggested);
    };
    settingsFile = platform::SettingsFilePath();
    RefreshScale();
}

DrawingPanel::~DrawingPanel() {
    view_->SetDocument(nullptr);  // its tile thread ends before the document goes
}

QString DrawingPanel::Title() const {
    if (!document_) return tr("Drawing");
    // The view counts pages from 0, while the title, drawing_ and the stored keys count from 1;
    // the + 1 recurs wherever one meets the other.
    return tr("%1 – page %2 of %3")
        .arg(QFileInfo(document_->Path()).fileName())
        .arg(view_->Page() + 1)
        .arg(document_->PageCount());
}

// Tries the file with drawing::OpenDrawing, asking for a password or a resolution where that is
// the obstacle, then opens it again for painting with the answers. No member changes until both
// have succeeded, so a failed or cancelled Open leaves the earlier drawing, its scales and its
// measurements in place.
bool DrawingPanel::Open(const QString &path) {
    const QString fileName = QFileInfo(path).fileName();
    drawing::OpenOptions options;
    drawing::OpenResult opened = drawing::OpenDrawing(path.toStdString(), options);
    // An encrypted PDF: ask until it opens or the user gives up.
    for (bool wrong = false;
         opened.error == drawing::OpenError::NeedsPassword || opened.error == drawing::OpenError::WrongPassword;) {
        wrong = opened.error == drawing::OpenError::WrongPassword;
        const std::optional<QString> password = askPassword(fileName, wrong);
        if (!password) return false;
        options.password = password->toStdString();
        opened = drawing::OpenDrawing(path.toStdString(), options);
    }
    if (opened.error == drawing::OpenError::NoResolution) {
        const std::optional<double> dpi = askDpi(fileName);
        if (!dpi) return false;
        options.dpi = *dpi;
        opened = drawing::OpenDrawing(path.toStdString(), options);
    }
    if (!opened.ok()) {
        Tell(Reason(opened.message));
        return false;
    }
    OpenStatus status = OpenStatus::Ok;
    QString detail;
    std::unique_ptr<DrawingDocument> document =
        DrawingDocument::Open({path, QString::fromStdString(options.password), opened.drawing.dpiX}, status, &detail);
    if (!document) {
        Tell(OpenStatusText(status, fileName, detail));
        return false;
    }
    // The view's page numbers index drawing_ as well, so the two readings must agree on the count.
    if (document->PageCount() != opened.drawing.PageCount()) {
        Tell(OpenStatusText(OpenStatus::Damaged, fileName, {}));
        return false;
    }
    // One file is watched at a time. The test is there because Qt warns when given an empty list
    // to remove.
    if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
    watcher_->addPath(document->Path());
    drawing_ = std::move(opened.drawing);
    password_ = QString::fromStdString(options.password);
    measurements_.clear();
    document_ = std::move(document);
    pageBox_->clear();
    for (int p = 1; p <= document_->PageCount(); ++p)
        pageBox_->addItem(tr("Page %1 of %2").arg(p).arg(document_->PageCount()));
    // By now drawing_, document_ and the page box belong to the new file, because the view's
    // signals lead to slots that read them. ShowPage is called outright, so the scales load
    // whether or not the view reports a page change.
    view_->SetDocument(document_, 0);
    ShowPage(view_->Page());
    RefreshList();
    view_->setFocus();
    return true;
}

// Brings the panel in line with the page the view shows. LoadScales must come before the two
// refreshes, which read scales_.
void DrawingPanel::ShowPage(int page) {
    pageBox_->setCurrentIndex(page);
    pendingArea_.reset();  // drawn on the page left
    ZoomShown(view_->Zoom());
    LoadScales();
    RefreshScale();
    RefreshMarks();
    emit TitleChanged(Title());
}

void DrawingPanel::PageChosen(int index) {
    view_->SetPage(index);
    view_->setFocus();
}

void DrawingPanel::ZoomShown(double zoom) {
    // Below 10 % one decimal is shown: 0.075 gives "7.5 %", 1.5 gives "150 %".
    zoomBox_->setEditText(QStringLiteral("%1 %").arg(zoom * 100, 0, 'f', zoom < 0.1 ? 1 : 0));
}

void DrawingPanel::ZoomTyped() {
    QString text = zoomBox_->currentText();
    text.remove(QLatin1Char('%'));
    bool ok = false;
    const double percent = QLocale().toDouble(text.trimmed(), &ok);
    if (ok && percent > 0) view_->SetZoom(percent / 100.0);
    // Writes the view's actual zoom back, which replaces text that was not a positive number.
    ZoomShown(view_->Zoom());
    view_->setFocus();
}

drawing::PointMm DrawingPanel::ToMm(QPointF p) const {
    const drawing::DrawingPage *page = drawing_.Page(view_->Page() + 1);
    const QSizeF shown = document_ ? document_->PageSizePoints(view_->Page()) : QSizeF();
    // Without a page or its size, plain points to millimetres, with y negated so that it still
    // points up.
    if (!page || shown.isEmpty()) return {p.x() * kMmPerPoint, -p.y() * kMmPerPoint};
    // The view's points spread over the page as the drawing's reading sizes
    // it (its user unit included), y turned up from the bottom edge.
    const double w = page->box.ShownWidthMm(), h = page->box.ShownHeightMm();
    // On a page shown as 720 x 360 points and 254 x 127 mm in size, the point (180, 90) becomes x
    // = 180 / 720 * 254 = 63.5 and y = 127 - 90 / 360 * 127 = 95.25.
    return {p.x() / shown.width() * w, h - p.y() / shown.height() * h};
}

std::vector<drawing::PointMm> DrawingPanel::ToMm(const std::vector<QPointF> &points) const {
    std::vector<drawing::PointMm> mm;
    mm.reserve(points.size());
    for (const QPointF &p : points) mm.push_back(ToMm(p));
    return mm;
}

// The length on paper that one screen pixel covers, handed to the measuring functions with the
// points. It shrinks as the view zooms in: at 0.5 points a pixel on a page of 720 points and 254
// mm it is 0.5 * 254 / 720, about 0.18 mm.
double DrawingPanel::PaperMmPerClick() const {
    const drawing::DrawingPage *page = drawing_.Page(view_->Page() + 1);
    const QSizeF shown = document_ ? document_->PageSizePoints(view_->Page()) : QSizeF();
    if (!page || shown.isEmpty()) return view_->PointsPerPixel() * kMmPerPoint;
    return view_->PointsPerPixel() * page->box.ShownWidthMm() / shown.width();
}

// The first case that fits wins: the page's own scale, then scales carried by the drawing, then
// areas alone. For a carried page the first area speaks for all of them.
QString DrawingPanel::ScaleText() const {
    if (!document_) return {};
    if (scales_.page)
        return Say(drawing::Caption(*scales_.page, Wording())) +
               (scales_.areas.empty() ? QString() : tr(" (scale areas: %1)").arg(scales_.areas.size()));
    if (carried_ && !scales_.areas.empty())
        return tr("%1, as the drawing carries it").arg(Say(drawing::Caption(scales_.areas.front().scale, Wording())));
    if (!scales_.areas.empty()) return tr("Scale areas on this page: %1").arg(scales_.areas.size());
    return tr("No scale: Set Scale (S) and click the two ends of a dimension");
}

void DrawingPanel::RefreshScale() { scaleLabel_->setText(ScaleText()); }

// Starts from nothing for the page now shown. The typed dimension, its length on paper and the
// scale line's mark are not stored, so they are gone after a page change even when the scale
// itself comes back.
void DrawingPanel::LoadScales() {
    scales_ = {};
    carried_ = false;
    dimensionTyped_.clear();
    scaleLineMm_ = 0;
    scaleMarks_.clear();
    if (!document_) return;
    const int page = view_->Page() + 1;
    if (std::optional<drawing::PageScales> stored =
            drawing::LoadPageScales(settingsFile, document_->Path().toStdString(), page)) {
        scales_ = *stored;
    } else if (const drawing::DrawingPage *p = drawing_.Page(page); p && !p->viewports.empty()) {
        // The drawing's own viewport scales, until the user sets others.
        scales_.areas = p->viewports;
        carried_ = true;
        emit StatusMessage(
            tr("This page carries its scale: %1").arg(Say(drawing::Caption(p->viewports.front().scale, Wording()))));
    }
}

// Writes all of scales_, carried areas included, so from then on the stored entry is what
// LoadScales finds. Clearing carried_ changes the caption too, hence the callers refresh the label
// afterwards.
void DrawingPanel::StoreScales() {
    if (!document_) return;
    carried_ = false;
    try {
        drawing::SavePageScales(settingsFile, document_->Path().toStdString(), view_->Page() + 1, scales_);
    } catch (const std::exception &e) {
        // scales_ stays as set for the page shown, but the next LoadScales goes back to what the
        // file holds.
        Tell(tr("The scale is set but could not be kept for the next time: %1")
                 .arg(QString::fromStdString(platform::InUserLanguage(e.what()))));
    }
}

void DrawingPanel::ScaleLineChosen(QPointF from, QPointF to) {
    const std::optional<QString> typed =
        askText(tr("The dimension between the two points, as written on the drawing (6000, 6m, 19' 6\"),\nor the scale "
                   "itself (1:100, 1/4\"=1'):"));
    if (!typed || typed->trimmed().isEmpty()) {
        if (pendingArea_) {
            // The area stays without a scale; back to drawing areas.
            view_->DropPending();
            scaleAreaAction->trigger();
        }
        return;
    }
    const std::u16string text = typed->trimmed().toStdU16String();
    // A colon or an equals sign marks a scale, as in 1:100 or 1/4"=1'; other text is taken as the
    // dimension between the two points.
    const bool scaleTyped = typed->contains(QLatin1Char(':')) || typed->contains(QLatin1Char('='));
    const drawing::PointMm a = ToMm(from), b = ToMm(to);
    const drawing::ScaleResult result =
        scaleTyped ? drawing::ParseTypedScale(text) : drawing::ScaleFromTwoPoints(a, b, text);
    // Nothing has changed yet, so after a refusal a pending area still waits, and the next scale
    // line chosen serves it.
    if (!result.ok) {
        Tell(Reason(result.error));
        return;
    }
    // The scale goes to the waiting area and not to the page. AddScaleArea comes first because
    // triggering the Scale Area tool clears pendingArea_.
    if (pendingArea_) {
        AddScaleArea(*pendingArea_, result.scale);
        view_->DropPending();
        scaleAreaAction->trigger();
        return;
    }
    scales_.page = result.scale;
    // RulerEntryForPrint uses the dimension together with its length on paper. A scale typed
    // outright empties both, so that an earlier line's dimension does not describe the new scale.
    dimensionTyped_ = scaleTyped ? std::u16string() : text;
    scaleLineMm_ = scaleTyped ? 0 : drawing::DistanceMm(a, b);
    scaleMarks_.clear();
    if (!scaleTyped) scaleMarks_.push_back({MarkKind::ScaleLine, view_->Page(), {from, to}, *typed, false});
    StoreScales();
    view_->DropPending();
    RefreshScale();
    RefreshMarks();
}

// A typed scale makes the area at once; an empty answer puts its rectangle in pendingArea_ until
// ScaleLineChosen supplies the scale; cancelling adds nothing.
void DrawingPanel::ScaleAreaChosen(QPointF corner, QPointF opposite) {
    const std::optional<QString> typed =
        askText(tr("The scale of this part of the page (1:20, 1\"=10'),\nor nothing to click the two ends of a "
                   "dimension in it next:"));
    if (!typed) return;
    const drawing::PointMm a = ToMm(corner), b = ToMm(opposite);
    // The corners may be picked in any order, and y points up in millimetres, so the edges are
    // sorted here. PageScalesFromStored refuses a value whose left exceeds its right or whose
    // bottom exceeds its top.
    const drawing::RectMm rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    if (typed->trimmed().isEmpty()) {
        // As Set Scale: two clicks, then the dimension as written.
        setScaleAction->trigger();
        pendingArea_ = rect;
        emit StatusMessage(tr("Click the two ends of a dimension in the new scale area."));
        return;
    }
    const drawing::ScaleResult result = drawing::ParseTypedScale(typed->trimmed().toStdU16String());
    if (!result.ok) {
        Tell(Reason(result.error));
        return;
    }
    AddScaleArea(rect, result.scale);
}

// Adds the area behind those already in scales_; an area carried by the drawing is not dropped
// when the user draws another.
void DrawingPanel::AddScaleArea(const drawing::RectMm &rect, const drawing::DrawingScale &scale) {
    drawing::ScaleArea area;
    area.rect = rect;
    area.scale = scale;
    scales_.areas.push_back(area);
    StoreScales();
    RefreshScale();
    RefreshMarks();
}

QString DrawingPanel::RunningLabel(Tool tool, const std::vector<QPointF> &points) const {
    // Fewer than two points make no line, and the indexing and the two-point slice below rely on
    // this test.
    if (points.size() < 2 || (tool != Tool::Measure && tool != Tool::Area && tool != Tool::SetScale)) return {};
    const std::vector<drawing::PointMm> mm = ToMm(points);
    const double click = PaperMmPerClick();
    if (tool == Tool::SetScale) {
        // A length on paper needs no scale, so this label works before one is set.
        return tr("%1 mm on the paper").arg(QLocale().toString(drawing::DistanceMm(mm[0], mm[1]), 'f', 2));
    }
    if (tool == Tool::Area) {
        const std::optional<drawing::Measured> area = drawing::MeasureAreaOn(scales_, mm, click);
        if (!area) return tr("No scale here");
        return Text(*area, drawing::MeasureKind::Area);
    }
    const std::optional<drawing::Measured> total = drawing::MeasurePolylineOn(scales_, mm, click);
    if (!total) return tr("No scale here");
    // The last leg is measured with the scale found for the whole line, not looked up anew, so
    // both figures rest on the same scale even where the leg runs into another scale area.
    const std::vector<drawing::PointMm> last(mm.end() - 2, mm.end());
    drawing::Measured segment = drawing::MeasurePolyline(last, total->scale, click);
    const QString segmentText = Text(segment, drawing::MeasureKind::Length);
    if (points.size() == 2) return segmentText;
    return tr("%1\ntotal %2").arg(segmentText, Text(*total, drawing::MeasureKind::Length));
}

// Measures the finished figure and keeps the value beside its points. A scale changed later does
// not reach entries already in the list; they keep the value and scale they were taken with.
void DrawingPanel::MeasureFinished(Tool tool, const std::vector<QPointF> &points) {
    const std::vector<drawing::PointMm> mm = ToMm(points);
    const bool area = tool == Tool::Area;
    const std::optional<drawing::Measured> measured = area ? drawing::MeasureAreaOn(scales_, mm, PaperMmPerClick())
                                                           : drawing::MeasurePolylineOn(scales_, mm, PaperMmPerClick());
    if (!measured) {
        Tell(tr("This page has no scale where the measurement starts: set one first (Set Scale, S)."),
             platform::MsgIcon::Information);
        return;
    }
    drawing::Measurement m;
    m.kind = area ? drawing::MeasureKind::Area : drawing::MeasureKind::Length;
    m.page = view_->Page() + 1;
    m.points = mm;
    m.measured = *measured;
    measurements_.push_back(m);
    RefreshList();
    // The new entry is the last row. Making it current also sends the selection change that
    // highlights its mark.
    list_->setCurrentItem(list_->topLevelItem(list_->topLevelItemCount() - 1));
    emit StatusMessage(Text(m.measured, m.kind));
}

// Rows stand in the order of measurements_, and DeleteSelected and RefreshMarks use the row number
// as its index, so the list must not be sorted. Clearing it drops the current row.
void DrawingPanel::RefreshList() {
    list_->clear();
    for (const drawing::Measurement &m : measurements_) {
        auto *item = new QTreeWidgetItem(list_);
        item->setText(0, m.kind == drawing::MeasureKind::Area ? tr("Area") : tr("Length"));
        item->setText(1, Text(m.measured, m.kind));
        item->setText(2, QString::number(m.page));
    }
    RefreshMarks();
}

void DrawingPanel::RefreshMarks() {
    std::vector<PageMark> marks = scaleMarks_;
    const drawing::DrawingPage *page = drawing_.Page(view_->Page() + 1);
    const QSizeF shown = document_ ? document_->PageSizePoints(view_->Page()) : QSizeF();
    // The way back from ToMm: on a page of 720 x 360 points and 254 x 127 mm, (63.5, 95.25)
    // returns to (180, 90). Measurements of other pages are converted with the size of the page
    // shown as well, so the marks are rebuilt in ShowPage when the page changes.
    auto toView = [&](drawing::PointMm p) {
        if (!page || shown.isEmpty()) return QPointF();
        const double w = page->box.ShownWidthMm(), h = page->box.ShownHeightMm();
        return QPointF(p.x / w * shown.width(), (h - p.y) / h * shown.height());
    };
    // The rectangle's top left is passed first, since its top is the larger y in millimetres and
    // the smaller one in the view.
    for (const drawing::ScaleArea &area : scales_.areas)
        marks.push_back({MarkKind::ScaleArea,
                         view_->Page(),
                         {toView({area.rect.left, area.rect.top}), toView({area.rect.right, area.rect.bottom})},
                         Say(drawing::Caption(area.scale, Wording())),
                         false});
    const int selected = list_->currentIndex().isValid() ? list_->currentIndex().row() : -1;
    for (std::size_t i = 0; i < measurements_.size(); ++i) {
        const drawing::Measurement &m = measurements_[i];
        PageMark mark;
        mark.kind = m.kind == drawing::MeasureKind::Area ? MarkKind::Area : MarkKind::Length;
        mark.page = m.page - 1;
        for (const drawing::PointMm &p : m.points) mark.points.push_back(toView(p));
        mark.label = Text(m.measured, m.kind);
        mark.selected = int(i) == selected;
        marks.push_back(std::move(mark));
    }
    view_->SetMarks(std::move(marks));
}

void DrawingPanel::DeleteSelected() {
    if (measurements_.empty()) return;
    // Without a current row the last measurement goes. The row is read before RefreshList, which
    // clears the list and its current row with it.
    int row = list_->currentIndex().isValid() ? list_->currentIndex().row() : int(measurements_.size()) - 1;
    measurements_.erase(measurements_.begin() + row);
    RefreshList();
    // The row that moved up into the gap is selected, or the last one: after deleting row 2 of
    // rows 0 to 2, min(2, 1) picks row 1.
    if (!measurements_.empty())
        list_->setCurrentItem(list_->topLevelItem(std::min(row, int(measurements_.size()) - 1)));
}

drawing::Measured DrawingPanel::Shown(drawing::Measured m) const {
    // The value stays in millimetres; only the units it is written in change.
    if (shownKind_) m.scale.kind = *shownKind_;
    return m;
}

QString DrawingPanel::Text(const drawing::Measured &m, drawing::MeasureKind kind) const {
    return Say(drawing::FormatMeasured(Shown(m), kind, Wording()));
}

std::vector<drawing::Measurement> DrawingPanel::ShownList() const {
    // The units are changed in a copy, so measurements_ keep those of their scales and a later
    // choice of "Units of the scale" brings them back.
    std::vector<drawing::Measurement> list = measurements_;
    for (drawing::Measurement &m : list) m.measured = Shown(m.measured);
    return list;
}

void DrawingPanel::SetShownUnits(std::optional<drawing::UnitKind> kind) {
    shownKind_ = kind;
    // Rebuilds the rows and, through RefreshMarks, the labels on the page; the scale's own caption
    // keeps its units.
    RefreshList();
}

QString DrawingPanel::TabText() const { return Say(drawing::MeasurementsTabText(ShownList(), Wording())); }

void DrawingPanel::CopyList() {
    if (measurements_.empty()) return;
    QApplication::clipboard()->setText(TabText());
    emit StatusMessage(tr("Measurements copied: %1").arg(measurements_.size()));
}

void DrawingPanel::ExportList() {
    if (!document_ || measurements_.empty()) return;
    const QFileInfo info(document_->Path());
    const QString target =
        askSaveName(tr("Export Measurements"), info.absolutePath() + QLatin1Char('/') + info.completeBaseName() +
                                                   QStringLiteral("-measurements.csv"));
    if (target.isEmpty()) return;
    QSaveFile file(target);
    const std::string csv = drawing::MeasurementsCsv(ShownList(), Wording());
    // QSaveFile writes to a temporary file and puts it in the target's place on commit, so a
    // failure at one of these three steps leaves an earlier file of that name as it was. A short
    // write counts as a failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(csv.data(), qint64(csv.size())) != qint64(csv.size()) ||
        !file.commit()) {
        Tell(tr("%1 could not be written: %2").arg(target, file.errorString()));
        return;
    }
    emit StatusMessage(tr("Measurements written to %1").arg(target));
}

void DrawingPanel::SaveScalesIntoCopy() {
    if (!document_) return;
    if (!document_->IsPdf()) {
        Tell(tr("Scales can be saved into a copy of a PDF only."), platform::MsgIcon::Information);
        return;
    }
    const QFileInfo info(document_->Path());
    const QString target =
        askSaveName(tr("Save Scales Into a Copy"),
                    info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral("-scaled.pdf"));
    if (target.isEmpty()) return;
    drawing::CopyContents contents;
    // Every page's scales: the one shown as it is, the others as kept.
    for (int page = 1; page <= document_->PageCount(); ++page) {
        // The page shown is taken from memory, which also holds carried scales and those that
        // could not be stored. Of the other pages just those with a stored entry are added.
        if (page == view_->Page() + 1) {
            contents.scales.push_back({page, scales_});
        } else if (std::optional<drawing::PageScales> kept =
                       drawing::LoadPageScales(settingsFile, document_->Path().toStdString(), page)) {
            contents.scales.push_back({page, *kept});
        }
    }
    // The measurements go in with their own scales' units; the choice in the units box does not
    // apply here, unlike in the copied or exported list.
    contents.measurements = measurements_;
    contents.wording = Wording();
    const drawing::SaveResult saved = drawing::SaveScalesIntoCopy(document_->Path().toStdString(), target.toStdString(),
                                                                  contents, password_.toStdString());
    if (!saved.ok) {
        Tell(Reason(saved.error));
        return;
    }
    emit StatusMessage(tr("Scales saved into %1").arg(target));
}

// Builds the entry for a ruler that reads true on a print of this page, or none without a page
// scale; scale areas do not count. An empty printedAs, or a paper FromKey does not know, means
// printed at full size with factor 1.
std::optional<drawing::RulerEntry> DrawingPanel::RulerEntryForPrint(const QString &printedAs) const {
    if (!document_ || !scales_.page) return std::nullopt;
    const drawing::DrawingPage *page = drawing_.Page(view_->Page() + 1);
    if (!page) return std::nullopt;
    double factor = 1.0;
    const std::optional<settings::PaperSize> paper =
        printedAs.isEmpty() ? std::nullopt : settings::FromKey(printedAs.toStdString());
    if (paper) factor = drawing::FitToPaperFactor(page->box.ShownWidthMm(), page->box.ShownHeightMm(), *paper);
    std::u16string dimension = dimensionTyped_;
    double distance = scaleLineMm_;
    // At 1:50 the entry becomes a distance of 100 mm with the dimension "5000". QString::number
    // writes a point in any locale, and 12 digits keep the result free of rounding noise.
    if (dimension.empty() || distance <= 0) {
        // A scale typed or read: 100 mm of paper and what they stand for.
        distance = 100.0;
        dimension = QString::number(100.0 * scales_.page->ratio, 'g', 12).toStdU16String();
    }
    return drawing::RulerEntryFor(dimension, distance, scales_.page->kind, factor,
                                  QFileInfo(document_->Path()).fileName().toStdU16String(), view_->Page() + 1,
                                  paper ? printedAs.toStdU16String() : std::u16string());
}

void DrawingPanel::AskRuler() {
    if (!scales_.page) {
        Tell(tr("Set the page's scale first (Set Scale, S)."), platform::MsgIcon::Information);
        return;
    }
    QMenu menu(this);
    menu.addAction(tr("Printed at 100 %"))->setData(QString());
    // The same untranslated name serves as label and as the key RulerEntryForPrint hands to
    // FromKey.
    for (const char *paper : {"A4", "Letter", "Legal", "A3"})
        menu.addAction(tr("Printed fit to %1").arg(QLatin1String(paper)))->setData(QString::fromLatin1(paper));
    QAction *chosen = menu.exec(QCursor::pos());
    if (!chosen) return;
    if (const std::optional<drawing::RulerEntry> entry = RulerEntryForPrint(chosen->data().toString()))
        emit RulerRequested(*entry);
}

// The watcher also reports changed contents; as long as the path exists the notice is ignored, and
// the drawing is not read again.
void DrawingPanel::FileChanged(const QString &path) {
    if (QFileInfo::exists(path)) return;
    // The file stays open for reading: what is shown and measured stays.
    Tell(tr("%1 was removed or renamed while open. What is shown stays until another drawing is opened.")
             .arg(QFileInfo(path).fileName()),
         platform::MsgIcon::Information);
}

}  // namespace drawview
