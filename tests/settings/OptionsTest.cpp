// The Options dialog against a real settings file beside the test binary.
#include "tests/support/Application.h"
#include "settings/Options.h"

#include "platform/AppPath.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "settings/Config.h"
#include "settings/CrowdedNumbersPicture.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace {

// Drives the Options dialog as a user would and compares three places: the radio groups, the
// settings file and the settings object in memory. The environment registered here supplies the Qt
// application before a test builds a widget, and the test framework takes ownership of it. The
// fixture starts a test with no file and default settings, and catches messages in a list instead
// of letting a box wait for an answer. Further tests fail chosen writes, send keys, check texts
// and positions, and examine grabbed pixels. Most tests set g_config before they build or show the
// dialog, since showing is what copies settings into the groups.
const auto *const kQtEnvironment =
    ::testing::AddGlobalTestEnvironment(new testsupport::ApplicationEnvironment("tm_options_test", "Tallimark"));

using testsupport::ReadFile;
using testsupport::WriteFile;

class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        path_ = platform::SettingsFilePath();
        ::chmod(path_.c_str(), 0644);
        // The file may have been left by an earlier run; its absence is what makes the object
        // built next hold the defaults.
        std::remove(path_.c_str());
        // Both pointers name one object. A test that reloads the settings must delete config_ and
        // set both again, or TearDown would delete an object that is already gone.
        config_ = g_config = new TConfig;  // no file: every option at its default
        // Answers Ok at once, so an error message can't stop the test, and keeps the request for
        // later checks. The hook captures this fixture and must be removed before the fixture
        // ends.
        platform::SetMessageHook([this](const platform::MessageRequest &r) {
            messages_.push_back(r);
            return platform::MsgResult::Ok;
        });
    }
    void TearDown() override {
        // Taken out first, so that no later message reaches a fixture that no longer exists.
        platform::SetMessageHook({});
        delete config_;
        g_config = nullptr;
        ::chmod(path_.c_str(), 0644);
        std::remove(path_.c_str());
    }

    // Opens the file anew on each call and so sees what is stored now. A key that isn't there
    // gives "<missing>", which differs from a key with an empty value.
    std::string Key(const std::string &key) const {
        return platform::IniFile(path_).ReadString("Options", key, "<missing>");
    }
    // The assertion returns from this helper only. The calling test goes on after a missing
    // button, with the failure recorded.
    static void Click(TfrmOptions &dialog, const char *button) {
        auto *b = dialog.findChild<QPushButton *>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
    }
    // An option as the settings object holds it, in the file's form.
    static std::string Memory(const std::string &key) {
        if (key == "PrinterWarning") return g_config->PrinterWarning ? "1" : "0";
        if (key == "LargeText") return g_config->LargeText ? "1" : "0";
        if (key == "ImperialRulerOutput") return std::to_string(g_config->ImperialRulerOutput);
        // Reached for any name not handled above, so a new option needs its own line or it would
        // be reported as the paper.
        return settings::Facts(g_config->Paper).key;
    }
    // Changes memory only, not the file, so a test can make the two differ. The paper is left as
    // it is.
    void SetConfig(bool printerWarning, bool largeText, int imperial) {
        g_config->PrinterWarning = printerWarning;
        g_config->LargeText = largeText;
        g_config->ImperialRulerOutput = imperial;
    }

    std::string path_;
    TConfig *config_ = nullptr;
    std::vector<platform::MessageRequest> messages_;
};

// The settings in memory differ from the defaults that a missing or empty file stands for. OK must
// still write nothing, because the selections equal what the dialog was shown with.
TEST_F(OptionsTest, ConfirmingUnchangedWritesNothing) {
    for (bool fileExists : {false, true}) {
        SCOPED_TRACE(fileExists ? "empty file" : "no file");
        std::remove(path_.c_str());
        if (fileExists) WriteFile(path_, "");
        SetConfig(false, true, 2);
        g_config->Paper = settings::PaperSize::Legal;
        TfrmOptions dialog(g_config);
        // The modal way the main window opens it.
        QTimer::singleShot(0, &dialog, [&] { Click(dialog, "BtnOK"); });
        // Blocks in its own event loop; the click queued above runs there and ends it.
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        // Needed beside the content check, which expects the same empty text whether the file is
        // absent or empty.
        EXPECT_EQ(std::filesystem::exists(path_), fileExists);
        EXPECT_EQ(ReadFile(path_), "");
        EXPECT_TRUE(messages_.empty());
    }
}

// Two instances open at once: what the other saved while this dialog was
// open survives this OK, and this instance takes it on.
TEST_F(OptionsTest, OkKeepsWhatAnotherInstanceSavedMeanwhile) {
    const struct {
        const char *name;
        const char *otherKey;  // saved by the other instance
        const char *otherValue;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*change)(TfrmOptions &);  // what the user changes here
        const char *ownKey;
        const char *ownValue;
    } cases[] = {
        {"paper_kept", "Paper", "Letter", [](TfrmOptions &d) { d.RgpLargeText.SetItemIndex(1); }, "LargeText", "0"},
        {"reminder_kept", "PrinterWarning", "0", [](TfrmOptions &d) { d.RgpPaper.SetItemIndex(3); }, "Paper", "A3"},
        {"wording_kept", "ImperialRulerOutput", "3", [](TfrmOptions &d) { d.RgpPrinterWarning.SetItemIndex(1); },
         "PrinterWarning", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(path_, "[Options]\nPrinterWarning=1\nLargeText=1\nImperialRulerOutput=1\nPaper=A4\n");
        // The fixture's object was read while there was no file, so it is replaced by one that has
        // read the text just written.
        delete config_;
        config_ = g_config = new TConfig;
        TfrmOptions dialog(g_config);
        dialog.show();
        // Happens after the dialog has taken its selections. The dialog still shows the old value
        // for this key, and OK must not write that old value back.
        platform::IniFile(path_).WriteString("Options", c.otherKey, c.otherValue);
        c.change(dialog);
        Click(dialog, "BtnOK");
        EXPECT_EQ(Key(c.otherKey), c.otherValue);
        EXPECT_EQ(Key(c.ownKey), c.ownValue);
        // This instance now holds what the file holds.
        EXPECT_EQ(Memory(c.otherKey), c.otherValue);
        EXPECT_EQ(Memory(c.ownKey), c.ownValue);
    }
}

// Starts with the option off and turns it on, so OK really has to write. The foreign key in the
// same section and the separate section must both come through that write.
TEST_F(OptionsTest, OtherKeysAndSectionsOfTheFileSurvive) {
    WriteFile(path_, "[Window]\nLeft=10\n[Options]\nLargeText=0\nExtra=x\n");
    delete config_;
    config_ = g_config = new TConfig;
    TfrmOptions dialog(g_config);
    dialog.show();
    dialog.RgpLargeText.SetItemIndex(0);
    Click(dialog, "BtnOK");
    EXPECT_EQ(Key("LargeText"), "1");
    EXPECT_EQ(Key("Extra"), "x");
    EXPECT_EQ(platform::IniFile(path_).ReadString("Window", "Left", ""), "10");
}

// The first three fields are the settings before showing, the last three the items expected to be
// selected. For the two switches, item 0 means on and item 1 means off.
struct ShowCase {
    bool printerWarning;
    bool largeText;
    int imperial;
    int printerIndex;
    int largeIndex;
    int imperialIndex;
};

// Wordings 0 to 3 select the item of the same number. Values outside that range, here 4, -1 and
// the largest int, select item 0, unlike a bad text in the file, which is read as 1.
TEST_F(OptionsTest, ShowingSelectsTheItemsOfTheSettings) {
    const ShowCase cases[] = {
        {true, true, 0, 0, 0, 0},          {false, false, 1, 1, 1, 1}, {true, false, 2, 0, 1, 2},
        {false, true, 3, 1, 0, 3},         {true, true, 4, 0, 0, 0},   {true, true, -1, 0, 0, 0},
        {true, true, 2147483647, 0, 0, 0},
    };
    // One dialog serves all rows, so the selection has to be taken from the settings at each
    // showing and not just at construction.
    TfrmOptions dialog(g_config);
    for (const ShowCase &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.printerWarning << c.largeText << " " << c.imperial);
        SetConfig(c.printerWarning, c.largeText, c.imperial);
        // Leave a different choice behind so the showing has to change it.
        dialog.RgpPrinterWarning.SetItemIndex(-1);
        dialog.RgpLargeText.SetItemIndex(-1);
        dialog.RgpImperialOutput.SetItemIndex(2);
        dialog.show();
        EXPECT_EQ(dialog.RgpPrinterWarning.ItemIndex(), c.printerIndex);
        EXPECT_EQ(dialog.RgpLargeText.ItemIndex(), c.largeIndex);
        EXPECT_EQ(dialog.RgpImperialOutput.ItemIndex(), c.imperialIndex);
        // Hidden so that the next row's show() is a real showing again.
        dialog.hide();
        // Showing never changes the settings themselves.
        EXPECT_EQ(g_config->ImperialRulerOutput, c.imperial);
    }
}

// A row runs from the selected items, through the texts expected in the file, to the values
// expected in memory.
struct OkCase {
    int printerIndex;  // -1: nothing selected
    int largeIndex;
    int imperialIndex;
    const char *printerKey;
    const char *largeKey;
    const char *imperialKey;
    bool printerWarning;
    bool largeText;
    int imperial;
};

TEST_F(OptionsTest, OkStoresTheSelectionInFileAndSettings) {
    const OkCase cases[] = {
        {0, 0, 0, "1", "1", "0", true, true, 0},
        {1, 1, 3, "0", "0", "3", false, false, 3},
        {1, 0, 1, "0", "1", "1", false, true, 1},
        {0, 1, 2, "1", "0", "2", true, false, 2},
        // Nothing selected counts as the option on; the wording falls back to
        // the settings file's default.
        {-1, -1, -1, "1", "1", "1", true, true, 1},
    };
    for (const OkCase &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.printerIndex << c.largeIndex << c.imperialIndex);
        // Starts from the opposite of what is expected: switches inverted, and wording 3 where 0
        // is expected, otherwise 0. An option that OK left alone would keep the wrong value and
        // fail.
        SetConfig(!c.printerWarning, !c.largeText, c.imperial == 0 ? 3 : 0);
        TfrmOptions dialog(g_config);
        dialog.show();
        dialog.RgpPrinterWarning.SetItemIndex(c.printerIndex);
        dialog.RgpLargeText.SetItemIndex(c.largeIndex);
        dialog.RgpImperialOutput.SetItemIndex(c.imperialIndex);
        // Confirms that -1 really clears the group, on which the last row depends.
        EXPECT_EQ(dialog.RgpPrinterWarning.ItemIndex(), c.printerIndex);
        Click(dialog, "BtnOK");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(Key("PrinterWarning"), c.printerKey);
        EXPECT_EQ(Key("LargeText"), c.largeKey);
        EXPECT_EQ(Key("ImperialRulerOutput"), c.imperialKey);
        EXPECT_EQ(g_config->PrinterWarning, c.printerWarning);
        EXPECT_EQ(g_config->LargeText, c.largeText);
        EXPECT_EQ(g_config->ImperialRulerOutput, c.imperial);
    }
}

// The file and the settings agree at the start, so any difference afterwards comes from the
// dialog. Both ways out must give the same result.
TEST_F(OptionsTest, CancelOrCloseChangesNothingAndReopeningShowsTheOldChoices) {
    const std::string before = "[Options]\nPrinterWarning=1\nLargeText=1\nImperialRulerOutput=1\n";
    for (bool byCloseBox : {false, true}) {
        SCOPED_TRACE(byCloseBox ? "close box" : "Cancel");
        WriteFile(path_, before);
        SetConfig(true, true, 1);
        TfrmOptions dialog(g_config);
        dialog.show();
        dialog.RgpPrinterWarning.SetItemIndex(1);
        dialog.RgpLargeText.SetItemIndex(1);
        dialog.RgpImperialOutput.SetItemIndex(3);
        if (byCloseBox)
            dialog.close();
        else
            Click(dialog, "btnCancel");
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(ReadFile(path_), before);
        EXPECT_TRUE(g_config->PrinterWarning);
        EXPECT_TRUE(g_config->LargeText);
        EXPECT_EQ(g_config->ImperialRulerOutput, 1);

        // The same dialog is shown again without touching the settings. The abandoned choices were
        // still selected when it closed, so the showing has to replace them.
        dialog.show();
        EXPECT_EQ(dialog.RgpPrinterWarning.ItemIndex(), 0);
        EXPECT_EQ(dialog.RgpLargeText.ItemIndex(), 0);
        EXPECT_EQ(dialog.RgpImperialOutput.ItemIndex(), 1);
        dialog.hide();
    }
}

TEST_F(OptionsTest, ReadOnlySettingsFileIsReportedByNameAndTheDialogStillCloses) {
    const std::string before = "[Options]\nPrinterWarning=1\n";
    WriteFile(path_, before);
    // Must follow the write above, which needs the file writable; SetUp and TearDown make it
    // writable again.
    ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
    SetConfig(true, true, 1);
    TfrmOptions dialog(g_config);
    dialog.show();
    dialog.RgpPrinterWarning.SetItemIndex(1);
    dialog.RgpLargeText.SetItemIndex(1);
    dialog.RgpImperialOutput.SetItemIndex(3);
    Click(dialog, "BtnOK");

    // Three options were changed but one message is expected: the first refused write ends the
    // saving instead of each option reporting its own failure.
    ASSERT_EQ(messages_.size(), 1u);
    // The path in the text tells the user which file could not be written.
    EXPECT_NE(messages_[0].text.find(path_), std::string::npos) << messages_[0].text;
    EXPECT_EQ(messages_[0].icon, platform::MsgIcon::Error);
    EXPECT_EQ(messages_[0].title, "Tallimark");
    // Accepted although nothing was stored: a failed save is reported, but it doesn't keep the
    // dialog open.
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    // The first write failed: nothing after it was done.
    EXPECT_EQ(ReadFile(path_), before);
    EXPECT_TRUE(g_config->PrinterWarning);
    EXPECT_TRUE(g_config->LargeText);
    EXPECT_EQ(g_config->ImperialRulerOutput, 1);
}

// Fails the write of one chosen key the way a file that turns read-only
// between two writes would.
class FailingOptions : public TfrmOptions {
public:
    // Passes the global settings to the base class, so g_config must be set before this is built.
    explicit FailingOptions(std::string failKey) : TfrmOptions(g_config), failKey_(std::move(failKey)) {}

protected:
    // Depends on OK sending its writes through this virtual method. The chosen key throws before
    // the base class is called, so nothing of it reaches the file, while other keys are written
    // normally.
    void WriteOption(platform::IniFile &ini, const std::string &key, const std::string &value) override {
        // Throws the type a refused write throws, so the dialog's own error handling is what gets
        // tested.
        if (key == failKey_) throw platform::IniWriteError("Unable to write to " + ini.FileName());
        TfrmOptions::WriteOption(ini, key, value);
    }

private:
    std::string failKey_;
};

// For the key that fails, gives what file and memory must hold afterwards. In all rows the
// starting values are on, on and wording 1, and the user picks off, off and wording 3.
struct FailCase {
    const char *failKey;
    const char *printerKey;  // "<missing>": never written
    const char *largeKey;
    bool printerWarning;
    bool largeText;
    int imperial;
};

// The rows fix the order of writing: reminder, number size, wording. When LargeText fails,
// PrinterWarning is already "0" in the file and false in memory, while LargeText stays missing and
// true, and the wording stays 1.
TEST_F(OptionsTest, AFailedWriteStopsThereAndKeepsTheStepsBeforeIt) {
    const FailCase cases[] = {
        {"PrinterWarning", "<missing>", "<missing>", true, true, 1},
        {"LargeText", "0", "<missing>", false, true, 1},
        // The settings object holds what the file holds: the wording not written stays.
        {"ImperialRulerOutput", "0", "0", false, false, 1},
    };
    for (const FailCase &c : cases) {
        SCOPED_TRACE(c.failKey);
        std::remove(path_.c_str());
        // The fixture's list would otherwise carry over the message of the previous row and break
        // the count of one.
        messages_.clear();
        SetConfig(true, true, 1);
        FailingOptions dialog(c.failKey);
        dialog.show();
        dialog.RgpPrinterWarning.SetItemIndex(1);
        dialog.RgpLargeText.SetItemIndex(1);
        dialog.RgpImperialOutput.SetItemIndex(3);
        Click(dialog, "BtnOK");
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_NE(messages_[0].text.find(path_), std::string::npos);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(Key("PrinterWarning"), c.printerKey);
        EXPECT_EQ(Key("LargeText"), c.largeKey);
        // Missing in each row, either because its own write failed or because an earlier failure
        // ended the saving.
        EXPECT_EQ(Key("ImperialRulerOutput"), "<missing>");
        EXPECT_EQ(g_config->PrinterWarning, c.printerWarning);
        EXPECT_EQ(g_config->LargeText, c.largeText);
        EXPECT_EQ(g_config->ImperialRulerOutput, c.imperial);
    }
}

// The paper group: shown from the settings object, stored by OK with the
// other keys, left alone by Cancel.
TEST_F(OptionsTest, PaperIsShownAndStoredByOk) {
    using settings::PaperSize;
    const struct {
        PaperSize before;
        // Also the number of the paper in the enumeration: A4 is item 0 and A3 is item 3.
        int chosen;  // item index, -1 none
        const char *key;
        PaperSize after;
    } cases[] = {
        {PaperSize::A4, 1, "Letter", PaperSize::Letter},
        {PaperSize::Letter, 2, "Legal", PaperSize::Legal},
        {PaperSize::Legal, 3, "A3", PaperSize::A3},
        {PaperSize::A3, 0, "A4", PaperSize::A4},
        // Nothing selected keeps the paper held and writes nothing.
        {PaperSize::Legal, -1, "<missing>", PaperSize::Legal},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        // Without a file, "<missing>" in the last row proves that this OK wrote no paper, and not
        // that an older entry was left.
        std::remove(path_.c_str());
        g_config->Paper = c.before;
        TfrmOptions dialog(g_config);
        dialog.show();
        // Casting works because the items stand in the order of the enumerators.
        EXPECT_EQ(dialog.RgpPaper.ItemIndex(), static_cast<int>(c.before));
        dialog.RgpPaper.SetItemIndex(c.chosen);
        Click(dialog, "BtnOK");
        // With no item selected, the paper behaves differently from the other groups: they fall
        // back to a default, while here Legal stays in memory and no key appears.
        EXPECT_EQ(Key("Paper"), c.key);
        EXPECT_EQ(g_config->Paper, c.after);
        // The next start reads what was written (the new object replaces the old).
        if (c.chosen < 0) continue;
        delete config_;
        config_ = g_config = new TConfig;
        EXPECT_EQ(g_config->Paper, c.after);
    }
}

TEST_F(OptionsTest, CancelKeepsThePaper) {
    const std::string before = "[Options]\nPaper=A4\n";
    WriteFile(path_, before);
    g_config->Paper = settings::PaperSize::A4;
    TfrmOptions dialog(g_config);
    dialog.show();
    dialog.RgpPaper.SetItemIndex(3);
    Click(dialog, "btnCancel");
    EXPECT_EQ(ReadFile(path_), before);
    EXPECT_EQ(g_config->Paper, settings::PaperSize::A4);
    // A second showing must go back to A4 although item 3 was selected when the dialog was
    // cancelled.
    dialog.show();
    EXPECT_EQ(dialog.RgpPaper.ItemIndex(), 0);
}

// Two options change and the paper fails. The wording is stored as "3" all the same, which shows
// that the paper is written after it; a paper written earlier would have ended the saving before
// the wording.
TEST_F(OptionsTest, AFailedPaperWriteKeepsThePaperInMemory) {
    g_config->Paper = settings::PaperSize::A4;
    FailingOptions dialog("Paper");
    dialog.show();
    dialog.RgpPaper.SetItemIndex(1);
    dialog.RgpImperialOutput.SetItemIndex(3);
    Click(dialog, "BtnOK");
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(Key("ImperialRulerOutput"), "3");
    EXPECT_EQ(Key("Paper"), "<missing>");
    EXPECT_EQ(g_config->Paper, settings::PaperSize::A4);
}

struct TextCase {
    const char *object;
    const char *text;
};

// Tries the widget kinds in turn, as qobject_cast gives null for an object of another kind. Radio
// buttons and push buttons share the first branch. The last return is a text no row expects, so an
// unsuitable object fails visibly.
QString TextOf(const QObject *o) {
    if (auto *b = qobject_cast<const QAbstractButton *>(o)) return b->text();
    if (auto *l = qobject_cast<const QLabel *>(o)) return l->text();
    if (auto *g = qobject_cast<const QGroupBox *>(o)) return g->title();
    return QStringLiteral("<no text>");
}

// The runs of spaces in the wording items belong to the expected text: they push the examples to
// the right, and a later test measures where those examples begin.
TEST_F(OptionsTest, CaptionsAndTextsAreExact) {
    const TextCase cases[] = {
        {"RgpPrinterWarning", "Printer Warnings"},
        {"RgpPrinterWarning_0", "On"},
        {"RgpPrinterWarning_1", "Off"},
        {"RgpLargeText", "Action if Numbers are too close"},
        {"RgpLargeText_0", "Offset every second Number"},
        {"RgpLargeText_1", "Reduce Number Size"},
        {"RgpImperialOutput", "Imperial Ruler Scale Wording"},
        {"RgpImperialOutput_0", "16ths inch            eg Scale 3/16\" = 1'"},
        {"RgpImperialOutput_1", "32nds inch           eg Scale 7/32\" = 1'"},
        {"RgpImperialOutput_2", "64ths inch            eg Scale 13/64\" = 1'"},
        {"RgpImperialOutput_3", "Standard Ratio     eg Scale 1:75"},
        {"RgpPaper", "Paper"},
        {"RgpPaper_0", "A4"},
        {"RgpPaper_1", "Letter"},
        {"RgpPaper_2", "Legal"},
        {"RgpPaper_3", "A3"},
        {"Label1",
         "NOTE: Changing the Imperial Ruler Scale Wording only changes the wording of 'Scale' written on the ruler "
         "eg\nScale 3/16\"=1'  or  Scale 7/32\"=1' etc\nThe accuracy of the actual ruler is identical for all "
         "options."},
        {"btnCancel", "Cancel"},
        {"BtnOK", "OK"},
    };
    TfrmOptions dialog(g_config);
    EXPECT_EQ(dialog.objectName(), QStringLiteral("frmOptions"));
    for (const TextCase &c : cases) {
        // Searches through all levels below the dialog by object name, so a renamed control is
        // reported by the assertion with the name that was looked for.
        const QObject *o = dialog.findChild<QObject *>(QString::fromLatin1(c.object));
        ASSERT_NE(o, nullptr) << c.object;
        EXPECT_EQ(TextOf(o).toStdString(), std::string(c.text)) << c.object;
    }
    // The item lists, in order, are what the index accessors count.
    EXPECT_EQ(dialog.RgpPrinterWarning.Count(), 2);
    EXPECT_EQ(dialog.RgpLargeText.Count(), 2);
    EXPECT_EQ(dialog.RgpImperialOutput.Count(), 4);
    EXPECT_EQ(dialog.RgpPaper.Count(), 4);
    // Items are named after their group plus an underscore and their index; the keyboard tests
    // find them by these names.
    EXPECT_EQ(dialog.RgpImperialOutput.Item(3)->objectName(), QStringLiteral("RgpImperialOutput_3"));
}

struct PlaceCase {
    const char *object;
    // Relative to the parent widget, not to the dialog, as geometry() gives it. That is why both
    // pictures have small coordinates.
    int x, y, w, h;
};

// The numbers depend on each other: the top panel's 585 and the bottom panel's 45 make the
// dialog's height of 630. A change to one usually needs the other changed too.
TEST_F(OptionsTest, ControlsStandWhereTheFormPutsThem) {
    const PlaceCase cases[] = {
        {"Panel_Top", 0, 0, 628, 585},
        {"RgpPrinterWarning", 20, 30, 168, 99},
        {"RgpLargeText", 20, 148, 326, 139},
        {"Image1", 10, 0, 100, 60},
        {"Image2", 10, 69, 100, 50},
        {"RgpImperialOutput", 20, 305, 326, 169},
        {"RgpPaper", 20, 492, 326, 62},
        {"Panel_Bot", 0, 585, 628, 45},
        {"btnCancel", 28, 7, 92, 31},
        {"Panel_BotRight", 472, 1, 155, 43},
        {"BtnOK", 37, 6, 92, 31},
    };
    TfrmOptions dialog(g_config);
    dialog.show();
    EXPECT_EQ(dialog.size(), QSize(628, 630));
    for (const PlaceCase &c : cases) {
        auto *w = dialog.findChild<QWidget *>(QString::fromLatin1(c.object));
        ASSERT_NE(w, nullptr) << c.object;
        EXPECT_EQ(w->geometry(), QRect(c.x, c.y, c.w, c.h)) << c.object;
    }
    // The pictures' panel keeps its column and size; it moves down only as far
    // as the group's frame line needs.
    auto *pictures = dialog.findChild<QWidget *>(QStringLiteral("Panel1"));
    EXPECT_EQ(pictures->x(), 226);
    // Just encloses the two pictures: 10 + 100 gives the width of 110, and the second picture's 69
    // + 50 gives the height of 119.
    EXPECT_EQ(pictures->size(), QSize(110, 119));
    EXPECT_GE(pictures->y(), 158);
    // The note keeps its place and width and grows downwards to show every line.
    auto *note = dialog.findChild<QLabel *>(QStringLiteral("Label1"));
    EXPECT_EQ(note->geometry().topLeft(), QPoint(354, 345));
    EXPECT_EQ(note->width(), 243);
    EXPECT_GE(note->height(), 96);
    // The height that the wrapped text needs at this width depends on the font, so it is asked
    // from the label instead of being fixed here.
    EXPECT_GE(note->height(), note->heightForWidth(243));
    // Growing is limited: the note may not run down past the top panel's height.
    EXPECT_LE(note->geometry().bottom(), 585);
    // The pictures lie over their group, not under it.
    auto *picture = dialog.findChild<QWidget *>(QStringLiteral("Image1"));
    // A point well inside the 100 by 60 picture, given in the dialog's coordinates. childAt
    // returns the topmost widget there, so a group box lying above the picture would be found
    // instead.
    const QPoint inGroup = picture->mapTo(&dialog, QPoint(40, 25));
    EXPECT_EQ(dialog.childAt(inGroup), picture);
}

// The pictures follow the ruler's rules at 1:500 on the A4 sheet: numbers
// every 2 m, the ones at every 4 m crowded; made smaller, the ruler's
// three-digit numbers need 5 m each.
TEST(CrowdedNumbersStrip, OffsetMovesEverySecondNumberOut) {
    const settings::crowded::Strip strip = settings::crowded::BuildStrip(500.0, 12000, true);
    // Numbers at 0, 2000 and so on up to 12000, both ends included: 12000 / 2000 + 1 = 7.
    ASSERT_EQ(strip.numbers.size(), 7u);
    for (const settings::crowded::Number &n : strip.numbers) {
        SCOPED_TRACE(n.text);
        EXPECT_EQ(n.position % 2000, 0);
        EXPECT_EQ(n.size, 12);
        // Positions 0, 4000, 8000 and 12000 stand at distance 15, and 2000, 6000 and 10000 at 10.
        // Neighbours therefore never share a row.
        EXPECT_EQ(n.distance, n.position % 4000 == 0 ? 15.0 : 10.0);
    }
    // The text counts whole metres, so position 12000 reads "12".
    EXPECT_EQ(strip.numbers.back().text, "12");
}

// At a spacing of 5000, the numbers fall on 0, 5000 and 10000; the next would be 15000, beyond the
// end of 12000.
TEST(CrowdedNumbersStrip, ReduceWritesEveryNumberSmallInOneRow) {
    const settings::crowded::Strip strip = settings::crowded::BuildStrip(500.0, 12000, false);
    std::vector<std::string> texts;
    for (const settings::crowded::Number &n : strip.numbers) {
        texts.push_back(n.text);
        EXPECT_EQ(n.size, 8);
        EXPECT_EQ(n.distance, 10.0);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"0", "5", "10"}));
}

TEST(CrowdedNumbersStrip, TicksEveryHalfMetreWithLongOnesAtWholeMetres) {
    const settings::crowded::Strip strip = settings::crowded::BuildStrip(500.0, 12000, true);
    // One tick per 500 with both ends counted: 12000 / 500 + 1 = 25. The tick at 500 has length 3,
    // the one at 1000 length 8.
    ASSERT_EQ(strip.ticks.size(), 25u);
    for (const settings::crowded::Tick &t : strip.ticks)
        EXPECT_EQ(t.length, t.position % 1000 == 0 ? 8.0 : 3.0) << t.position;
}

// ---- keyboard, picture and examples as the user meets them -----------------

struct KeyCase {
    const char *name;
    Qt::Key key;
    int result;
    const char *printerKey;  // what the file holds afterwards
};

// Joins the fixture with a table parameter, so each key gets a fresh file, settings object and
// message hook.
class OptionsKeys : public OptionsTest, public ::testing::WithParamInterface<KeyCase> {};

// Return confirms and Escape cancels wherever the focus is among the choices.
TEST_P(OptionsKeys, ConfirmOrCancelFromTheKeyboard) {
    const KeyCase &c = GetParam();
    // One item from each of three groups, both selected and unselected ones, since a focused radio
    // button receives the key before the dialog does.
    for (const char *focus : {"RgpPrinterWarning_1", "RgpImperialOutput_3", "RgpLargeText_0"}) {
        SCOPED_TRACE(focus);
        std::remove(path_.c_str());
        // An earlier pass that confirmed has switched the reminder off in memory. Without a fresh
        // object the selection below would change nothing, and OK would write no key.
        delete config_;
        config_ = g_config = new TConfig;  // the settings of no file, as a start without one
        TfrmOptions dialog(g_config);
        // Queued before exec() because exec() doesn't return until the dialog closes; the steps
        // run inside its event loop.
        QTimer::singleShot(0, &dialog, [&] {
            dialog.RgpPrinterWarning.SetItemIndex(1);
            auto *w = dialog.findChild<QWidget *>(QString::fromLatin1(focus));
            w->setFocus();
            QTest::keyClick(w, c.key);
            // A key the dialog ignores must not leave the test waiting.
            QTimer::singleShot(0, &dialog, [&] { dialog.done(-1); });
        });
        // The fallback above closes with -1, which is neither Accepted nor Rejected, so an ignored
        // key fails here instead of passing as a cancel.
        EXPECT_EQ(dialog.exec(), c.result);
        EXPECT_EQ(Key("PrinterWarning"), c.printerKey);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, OptionsKeys,
                         ::testing::Values(KeyCase{"Return", Qt::Key_Return, QDialog::Accepted, "0"},
                                           KeyCase{"Enter", Qt::Key_Enter, QDialog::Accepted, "0"},
                                           KeyCase{"Escape", Qt::Key_Escape, QDialog::Rejected, "<missing>"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(OptionsTest, OkIsTheDefaultButton) {
    TfrmOptions dialog(g_config);
    dialog.show();
    EXPECT_TRUE(dialog.findChild<QPushButton *>(QStringLiteral("BtnOK"))->isDefault());
    EXPECT_FALSE(dialog.findChild<QPushButton *>(QStringLiteral("btnCancel"))->isDefault());
}

// The top line of a group's frame as it appears on the screen: the first row
// below the group's top edge that is drawn across the group's width, looked
// for left of the pictures.
int FrameLineY(const QImage &dialog, const QRect &group, int right) {
    // Sampled just inside the group's top left corner, so colours are judged against the dialog's
    // own background and not against a fixed value.
    const QColor background = dialog.pixelColor(group.left() + 3, group.top() + 1);
    for (int y = group.top(); y < group.bottom(); ++y) {
        int drawn = 0, count = 0;
        for (int x = group.left() + 12; x < right; ++x, ++count)
            drawn += std::abs(dialog.pixelColor(x, y).lightness() - background.lightness()) > 12;
        // At least nine tenths of the examined pixels must differ, which keeps the group's title
        // from being taken for the line: of 100 pixels, 90 are needed. The count is zero when the
        // right limit leaves no columns to examine.
        if (count > 0 && drawn * 10 >= count * 9) return y;
    }
    // No line found. The caller's check that the line lies below the group's top turns this into a
    // failure.
    return -1;
}

TEST_F(OptionsTest, PicturesLieInsideTheirGroupsFrame) {
    TfrmOptions dialog(g_config);
    dialog.show();
    QCoreApplication::processEvents();
    const QImage shot = dialog.grab().toImage();
    auto *group = dialog.findChild<QGroupBox *>(QStringLiteral("RgpLargeText"));
    // Converted to the dialog's coordinates, because the grabbed image covers the whole dialog.
    // Pixels and widget units are treated as equal here.
    const QRect groupRect(group->mapTo(&dialog, QPoint(0, 0)), group->size());
    auto *first = dialog.findChild<TCrowdedNumbersPicture *>(QStringLiteral("Image1"));
    // Looking stops 4 pixels before the first picture, so that what the picture paints can't count
    // as part of the line.
    const int line = FrameLineY(shot, groupRect, first->mapTo(&dialog, QPoint(0, 0)).x() - 4);
    ASSERT_GT(line, groupRect.top());
    for (const char *name : {"Image1", "Image2"}) {
        auto *picture = dialog.findChild<TCrowdedNumbersPicture *>(QString::fromLatin1(name));
        ASSERT_NE(picture, nullptr) << name;
        // What the picture paints: its bitmap from its top-left corner.
        const QRect painted(picture->mapTo(&dialog, QPoint(0, 0)), picture->BitmapSize());
        // Leaves at least one free row between the frame line and the picture. The two checks
        // below keep a similar margin to the bottom and right edges.
        EXPECT_GT(painted.top(), line + 1) << name;
        EXPECT_LT(painted.bottom(), groupRect.bottom() - 2) << name;
        EXPECT_LT(painted.right(), groupRect.right() - 2) << name;
    }
}

// Where the example of an imperial wording item begins on the screen: the end
// of the widest blank gap in the item's drawn text.
int ExampleStart(QRadioButton *item) {
    const QImage image = item->grab().toImage();
    // The bottom right corner serves as background, which requires that the item draws nothing
    // there.
    const QColor background = image.pixelColor(image.width() - 1, image.height() - 1);
    // One flag for each column: set as soon as a single pixel in that column is clearly darker or
    // lighter than the background.
    std::vector<bool> ink(static_cast<size_t>(image.width()), false);
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            // The high threshold passes over the faint edges of smoothed letters, which would
            // otherwise narrow the gaps.
            if (std::abs(c.lightness() - background.lightness()) > 80) ink[static_cast<size_t>(x)] = true;
        }
    int bestGap = 0, start = -1, lastInk = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (!ink[static_cast<size_t>(x)]) continue;
        // With ink in columns 50 and 80 the gap is 80 - 50 - 1 = 29 and the start is 80. The blank
        // margin before the first ink isn't counted, and of two equal gaps the left one wins.
        if (lastInk >= 0 && x - lastInk - 1 > bestGap) {
            bestGap = x - lastInk - 1;
            start = x;
        }
        lastInk = x;
    }
    // Stays -1 when the item shows no gap at all.
    return start;
}

TEST_F(OptionsTest, ImperialExamplesStartInOneColumn) {
    TfrmOptions dialog(g_config);
    dialog.show();
    QCoreApplication::processEvents();
    std::vector<int> starts;
    for (int i = 0; i < 4; ++i) {
        QRadioButton *item = dialog.RgpImperialOutput.Item(i);
        // Each start is a column within its own item, so it is moved to dialog coordinates before
        // the items are compared.
        starts.push_back(item->mapTo(&dialog, QPoint(ExampleStart(item), 0)).x());
    }
    // No tolerance: one pixel of difference fails. Changing the font or the spaces in one wording
    // can therefore break this test.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(starts[static_cast<size_t>(i)], starts[0]) << "item " << i;
}

}  // namespace

// The dialog binds each option to the radio group its key names, with one
// item for each value: a control renamed or an item added on one side only
// shows here.
TEST_F(OptionsTest, EveryKeyIsBoundToItsGroupWithAnItemForEachValue) {
    TfrmOptions dialog(g_config);
    for (const settings::OptionKey &key : settings::kOptionKeys) {
        TRadioGroup &group = dialog.Group(key.option);
        ASSERT_NE(group.Box(), nullptr) << key.key;
        // The table names the control as text, so nothing but this comparison ties that name to
        // the group the dialog returns for the option.
        EXPECT_EQ(group.Box()->objectName().toStdString(), key.control) << key.key;
        // Too few items would make some values impossible to choose; too many would offer an item
        // with no value behind it.
        EXPECT_EQ(group.Count(), key.choices) << key.key;
    }
}

namespace {

// Tab lands on the chosen item of each group, whichever it is, and the
// arrow keys go on to the next item and choose it.
struct TabCase {
    const char *name;
    bool printerWarning;
    bool largeText;
    int imperial;
    // Begins with the item that gets the focus directly; each later name is where one more press
    // of Tab must lead.
    std::vector<const char *> order;  // where Tab goes from the first choice on
};

class OptionsTab : public OptionsTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(OptionsTab, LandsOnTheChosenItems) {
    const TabCase &c = GetParam();
    // The paper isn't set here and keeps its default, which is why all rows pass through
    // RgpPaper_0.
    SetConfig(c.printerWarning, c.largeText, c.imperial);
    TfrmOptions dialog(g_config);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Keyboard focus exists only in an active window, so the test stops here if the window doesn't
    // become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto *first = dialog.findChild<QWidget *>(QString::fromLatin1(c.order.front()));
    ASSERT_NE(first, nullptr);
    first->setFocus();
    for (std::size_t i = 1; i < c.order.size(); ++i) {
        // Sent to whatever has the focus now, so the walk follows the dialog's real tab order, and
        // a wrong stop shows at the step where it happens.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.order[i]) << c.name << " step " << i;
    }
    // Down in the wording group chooses the next wording.
    dialog.RgpImperialOutput.Item(c.imperial)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Expects the next item, so a row's wording must be below 3, the last one. The rows use 1, 0
    // and 2 and end on 2, 1 and 3.
    EXPECT_EQ(dialog.RgpImperialOutput.ItemIndex(), c.imperial + 1) << c.name;
}

// The rows differ in which items are chosen, so a tab order tied to the first item of each group
// would pass for "Firsts" and fail for the other two.
INSTANTIATE_TEST_SUITE_P(
    Table, OptionsTab,
    ::testing::Values(
        TabCase{"Seconds",
                false,
                false,
                1,
                {"RgpPrinterWarning_1", "RgpLargeText_1", "RgpImperialOutput_1", "RgpPaper_0", "btnCancel", "BtnOK"}},
        TabCase{"Firsts",
                true,
                true,
                0,
                {"RgpPrinterWarning_0", "RgpLargeText_0", "RgpImperialOutput_0", "RgpPaper_0", "btnCancel", "BtnOK"}},
        TabCase{"Ratio",
                true,
                false,
                2,
                {"RgpPrinterWarning_0", "RgpLargeText_1", "RgpImperialOutput_2", "RgpPaper_0", "btnCancel", "BtnOK"}}),
    [](const auto &info) { return std::string(info.param.name); });

}  // namespace
