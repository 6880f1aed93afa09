// The ruler entry dialog: two typed lengths in, a whole ruler sheet out.
//
// The drawing routines are plain code over g_zln and the engine's pen reading;
// they touch no widget apart from reading the comment and the imperial choice,
// so they run the same with the dialog hidden (start-up, tests).
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

#include "units/LengthUnit.h"

namespace Ui {
class TfrmScaleRuleEntry;
}

class TfrmScaleRuleEntry : public QDialog {
    Q_OBJECT

public:
    explicit TfrmScaleRuleEntry(QWidget *parent = nullptr);
    ~TfrmScaleRuleEntry() override;

    void FormCreate(QObject *Sender);
    void FormShow(QObject *Sender);
    void Edit_DimensionChange(QObject *Sender);
    bool EntriesLookImperial() const;
    void OkClick(QObject *Sender);
    void HelpClick(QObject *Sender);

    // Both lengths in millimetres, the measured paper length first.
    void DrawRuler(double actual, double dimension);
    void DrawFooter();
    void DrawDecimalGraduations(double engineScale);
    void DrawFeetInchGraduations(double engineScale);

    // The imperial choice: 0 = "ft & inches", 1 = "decimal ft".
    int ImperialItemIndex() const;
    void SetImperialItemIndex(int index);

    // The comment as the engine gets it: UTF-8, no backticks, no NULs, at most
    // kMaxCommentBytes bytes, never cut inside a character.
    static std::string CommentForEngine(const QString &comment);
    static constexpr std::size_t kMaxCommentBytes = 240;
    // Steps of one graduation loop before it gives up on an engine whose pen
    // never reaches the sheet's end. The longest real ruler takes about 8,000.
    static constexpr int kMaxGraduationSteps = 20000;

    // 0 = metric, 1 = feet and inches, 2 = decimal feet (of the last ruler).
    int32_t ImperialMode = 0;
    // Set by the graduation routines for engine scales of 5 or less.
    bool FineGraduation = false;
    // Millimetres while the dialog is in use; imperial only while the
    // feet-and-inches caption is written.
    LengthUnit EntryUnit{};

    Ui::TfrmScaleRuleEntry *ui;

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Graduation;
    void MajorStep(Graduation &g, long number);
    void DecimalMinorStep(const Graduation &g);
    void FeetInchMinorStep(const Graduation &g);
    void SendScaleCaption(double engineScale, double ratio, double captionValue);
};

extern TfrmScaleRuleEntry *frmScaleRuleEntry;
