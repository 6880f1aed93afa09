// The ruler entry dialog: two typed lengths in, a whole ruler sheet out.
//
// The dialog reads and checks the entries; the sheet itself is drawn by
// ruler::RulerSheet over the engine connection it is given. The drawing
// members stay here as forwarders and run the same with the dialog hidden
// (start-up, tests).
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

#include "ruler/RulerSheet.h"
#include "units/LengthUnit.h"

namespace Ui {
class TfrmScaleRuleEntry;
}
class TConfig;

class TfrmScaleRuleEntry : public QDialog {
    Q_OBJECT

public:
    // Draws through engine and reads the ruler options from settings as they
    // are when a ruler is drawn. Both are needed: one missing is a
    // programming error (an assertion in a debug build; otherwise nothing is
    // drawn, or the defaults are used).
    //
    // The controls are made with the dialog, or (Later) when first needed:
    // by MakeControls, by showing the dialog, or by any member that reads or
    // fills them in. Until then the members answer as the controls stand
    // when made (empty entries, "ft & inches" chosen): the program's start
    // draws the first ruler through a dialog whose controls, which lay out
    // their texts as they are made, wait until after the first frame.
    enum class Controls { Now, Later };
    TfrmScaleRuleEntry(engine::CommandSink *engine, const TConfig *settings, QWidget *parent = nullptr,
                       Controls controls = Controls::Now);
    ~TfrmScaleRuleEntry() override;

    // Makes the controls once; later calls do nothing.
    void MakeControls();
    void setVisible(bool visible) override;

    void FormShow(QObject *Sender);
    void Edit_DimensionChange(QObject *Sender);
    bool EntriesLookImperial() const;
    void OkClick(QObject *Sender);
    // Asks the owner for the Manual (HelpRequested): the dialog knows no help window.
    void HelpClick(QObject *Sender);
    // Under each length what it reads as, and under them the scale Ok draws
    // from them: updated as the user types or picks the imperial choice.
    void ShowReadings();

    // Both lengths in millimetres, the measured paper length first.
    void DrawRuler(double actual, double dimension);
    void DrawFooter();
    // The last ruler drawn (the start-up ruler, metric at 1:100, before any
    // other) once more, with its footer, as the options now are: a change of
    // paper shows at once.
    void RedrawLastRuler();
    // What the sheet drawn last holds where (nothing drawn yet: not drawn),
    // for the print that asks what a printer's edges would cut.
    const engine::SheetMarks &ShownMarks() const { return marks_; }
    void DrawDecimalGraduations(double engineScale);
    void DrawFeetInchGraduations(double engineScale);

    // The imperial choice: 0 = "ft & inches", 1 = "decimal ft".
    int ImperialItemIndex() const;
    void SetImperialItemIndex(int index);
    // The three entries and the imperial choice filled in, as a user would
    // type them (a drawing's scale hands its ruler over this way).
    void FillIn(const QString &dimension, const QString &actual, const QString &comment, int imperialItem);

    // 0 = metric, 1 = feet and inches, 2 = decimal feet (of the last ruler).
    int32_t ImperialMode = 0;
    // Set by the graduation routines for engine scales of 5 or less.
    bool FineGraduation = false;
    // The unit typed lengths are read in: millimetres, always (set once, when
    // the dialog is made; the caption is written without it).
    LengthUnit EntryUnit{};

    // The controls; all null while they are not made (Controls::Later).
    Ui::TfrmScaleRuleEntry *ui;

signals:
    // The Help button: whoever owns the dialog shows the Manual, modally.
    void HelpRequested();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The example picture, drawn when its label first paints (shown or
    // grabbed), not when the dialog is made at start.
    void DrawPicture();
    // What a ruler was drawn from.
    struct Entries {
        double actual = 1.0;  // millimetres on the paper
        double dimension = 100.0;
        int32_t kind = 0;     // as ImperialMode
        std::string comment;  // UTF-8, as typed
    };

    // A sheet over the engine with the options as they are set now; only
    // with an engine.
    ruler::RulerSheet Sheet() const;
    bool DrawSheet(const Entries &entries);

    engine::CommandSink *engine_;
    const TConfig *settings_;
    bool controlsMade_ = false;
    Entries last_;
    engine::SheetMarks marks_;
};

extern TfrmScaleRuleEntry *frmScaleRuleEntry;
