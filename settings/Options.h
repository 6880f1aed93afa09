// The Options dialog: printing reminder, crowded numbers, the wording of
// imperial scale captions and the paper, loaded from the settings object when
// shown; on OK the options the user changed are saved.
#pragma once

#include <QDialog>
#include <QList>
#include <array>
#include <string>

#include "settings/Config.h"

class QButtonGroup;
class QGroupBox;
class QRadioButton;
class TConfig;

namespace Ui {
class TfrmOptions;
}
namespace platform {
class IniFile;
}

// A box of radio buttons with one selected item index; -1 means that no item
// is selected, which the box can show (all buttons clear).
class TRadioGroup {
public:
    void Attach(QGroupBox *box, const QList<QRadioButton *> &items);
    int ItemIndex() const;
    // An index outside 0 .. Count()-1 clears the selection.
    void SetItemIndex(int index);
    int Count() const;
    QRadioButton *Item(int index) const;
    QGroupBox *Box() const { return box_; }

private:
    QGroupBox *box_ = nullptr;
    QButtonGroup *group_ = nullptr;
};

class TfrmOptions : public QDialog {
    Q_OBJECT
public:
    // Shows and saves the options of settings, which it needs: made without
    // them is a programming error (an assertion in a debug build; otherwise
    // the dialog shows the defaults and saves nothing).
    explicit TfrmOptions(TConfig *settings, QWidget *parent = nullptr);
    ~TfrmOptions() override;

private:
    // One radio group an option, in settings::Option order, each bound to
    // the control its key names (settings::kOptionKeys).
    std::array<TRadioGroup, settings::kOptionCount> groups_;

public:
    TRadioGroup &Group(settings::Option option) { return groups_[static_cast<std::size_t>(option)]; }
    TRadioGroup &RgpPrinterWarning = Group(settings::Option::PrinterWarning);
    TRadioGroup &RgpLargeText = Group(settings::Option::LargeText);
    TRadioGroup &RgpImperialOutput = Group(settings::Option::ImperialRulerOutput);
    TRadioGroup &RgpPaper = Group(settings::Option::Paper);

public slots:
    void FormShow();
    void BtnOKClick();

protected:
    void showEvent(QShowEvent *event) override;
    // One key of the "Options" section; tests replace it to fail a chosen write.
    virtual void WriteOption(platform::IniFile &ini, const std::string &key, const std::string &value);

private:
    Ui::TfrmOptions *ui;
    TConfig *settings_;
    // The item each group showed when the dialog opened, in settings::Option
    // order; -2 before it ever showed (every option then counts as changed).
    std::array<int, settings::kOptionCount> shown_ = [] {
        std::array<int, settings::kOptionCount> never{};
        never.fill(-2);
        return never;
    }();
};

extern TfrmOptions *frmOptions;
