// The drawing tab: a page of the opened drawing in the view, its page
// chooser, zoom box and tools, the scale of the page and the list of
// finished measurements.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "drawing/Drawing.h"
#include "drawview/DrawingView.h"

class QAction;
class QComboBox;
class QLabel;
class QTreeWidget;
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
    const std::vector<drawing::Measurement> &Measurements() const { return measurements_; }
    const drawing::PageScales &Scales() const { return scales_; }
    // The scale's caption shown under the view ("Scale 1:100"), or what to do.
    QString ScaleText() const;

    // The questions the panel asks, replaceable by tests: the password (none
    // when cancelled), a picture's resolution, the dimension or scale typed
    // for a scale line, the scale of a new scale area.
    std::function<std::optional<QString>(const QString &fileName, bool wrongBefore)> askPassword;
    std::function<std::optional<double>(const QString &fileName)> askDpi;
    std::function<std::optional<QString>(const QString &question)> askText;
    std::function<QString(const QString &title, const QString &suggested)> askSaveName;
    // Where the pages' scales are kept (the program's settings file).
    std::string settingsFile;

    // The paper millimetres a page point of the view stands for, and the page
    // point as the arithmetic takes it (from the bottom-left corner).
    drawing::PointMm ToMm(QPointF pagePoint) const;
    // The rows of the list as tab-separated text (what Ctrl+C copies).
    QString TabText() const;
    // Lengths and areas written in other units than the scale's (none: the scale's).
    void SetShownUnits(std::optional<drawing::UnitKind> kind);

    // Actions of the toolbar, for the window's keys and the tests.
    QAction *setScaleAction = nullptr;
    QAction *measureAction = nullptr;
    QAction *areaAction = nullptr;
    QAction *scaleAreaAction = nullptr;
    QAction *panAction = nullptr;
    QAction *rulerAction = nullptr;
    QAction *saveCopyAction = nullptr;
    QAction *exportAction = nullptr;
    QAction *copyAction = nullptr;
    QAction *deleteAction = nullptr;

    // Removes the selected measurement (or the last when none is selected).
    void DeleteSelected();
    void CopyList();
    void ExportList();
    // The page's scales and the measurements into a copy of the PDF.
    void SaveScalesIntoCopy();
    // The ruler entry for the drawing printed at 100 %, or fit to a paper.
    std::optional<drawing::RulerEntry> RulerEntryForPrint(const QString &printedAs) const;

signals:
    void TitleChanged(const QString &title);
    void StatusMessage(const QString &text);
    // Open the ruler entry dialog filled in with this.
    void RulerRequested(const drawing::RulerEntry &entry);

private:
    void ShowPage(int page);
    void PageChosen(int index);
    void ZoomShown(double zoom);
    void ZoomTyped();
    void ScaleLineChosen(QPointF from, QPointF to);
    void ScaleAreaChosen(QPointF corner, QPointF opposite);
    void AddScaleArea(const drawing::RectMm &rect, const drawing::DrawingScale &scale);
    void MeasureFinished(Tool tool, const std::vector<QPointF> &points);
    QString RunningLabel(Tool tool, const std::vector<QPointF> &points) const;
    double PaperMmPerClick() const;
    void RefreshMarks();
    void RefreshList();
    void RefreshScale();
    void StoreScales();
    void LoadScales();
    void FileChanged(const QString &path);
    void AskRuler();
    std::vector<drawing::PointMm> ToMm(const std::vector<QPointF> &points) const;
    QString Say(const std::string &utf8) const { return QString::fromStdString(utf8); }
    drawing::Measured Shown(drawing::Measured m) const;
    QString Text(const drawing::Measured &m, drawing::MeasureKind kind) const;
    std::vector<drawing::Measurement> ShownList() const;
    std::optional<drawing::UnitKind> shownKind_;
    QComboBox *unitsBox_ = nullptr;

    std::shared_ptr<DrawingDocument> document_;
    drawing::Drawing drawing_;
    QString password_;
    DrawingView *view_ = nullptr;
    QComboBox *pageBox_ = nullptr;
    QComboBox *zoomBox_ = nullptr;
    QLabel *scaleLabel_ = nullptr;
    QTreeWidget *list_ = nullptr;
    QFileSystemWatcher *watcher_ = nullptr;
    drawing::PageScales scales_;
    bool carried_ = false;           // the scales are the drawing's own viewports, not the user's
    std::u16string dimensionTyped_;  // the dimension the page's scale was set from
    double scaleLineMm_ = 0;         // the paper distance it was set on
    // A scale area drawn and left without a scale: the next Set Scale line and
    // its dimension give it its scale.
    std::optional<drawing::RectMm> pendingArea_;
    std::vector<drawing::Measurement> measurements_;
    std::vector<PageMark> scaleMarks_;
};

}  // namespace drawview
