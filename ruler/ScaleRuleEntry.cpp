#include "ruler/ScaleRuleEntry.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSvgRenderer>
#include <cmath>
#include <string_view>

#include "engine/Zln.h"
#include "help/ProductInfo.h"
#include "platform/MessageBox.h"
#include "ruler/CommandText.h"
#include "ruler/ScaleMath.h"
#include "settings/Config.h"
#include "ui_ScaleRuleEntry.h"
#include "units/FormatLength.h"
#include "units/ParseLength.h"

#include "help/FormFont.h"
#include "help/Manual.h"

TfrmScaleRuleEntry *frmScaleRuleEntry = nullptr;

namespace {

using ruler::CommandText;

// Reporting execution: a refused command shows the engine error dialog.
void R(const CommandText &command) {
    if (g_zln && command.Fits()) g_zln->ExecImmediate(command.c_str());
}
void R(const char *command) {
    if (g_zln) g_zln->ExecImmediate(command);
}
// Probing execution: the result comes back, nothing is shown.
int P(const char *command) { return g_zln ? g_zln->ExecProbe(command) : 0; }

// The pen's sheet Y in millimetres; keeps the last value if the engine cannot say.
double ReadPenY(double last) {
    double y = last;
    ZLNGETMACROFLOAT("$py", &y);
    return y;
}

bool LargeTextSet() { return g_config ? g_config->LargeText : true; }
int32_t ImperialRulerOutput() { return g_config ? g_config->ImperialRulerOutput : 1; }

// Numbers that stand too close: every n-th is written, every m-th is crowded.
bool Multiple(long p, long period) { return p % period == 0; }

constexpr double kRulerEndY = 285.0;       // no graduation beyond this sheet Y
constexpr double kLastMajorY = 265.0;      // a major graduation past this ends the ruler
constexpr double kInchStep = 1000.0 / 12.0;      // 83.33333333333333, one inch in 0.001 ft
constexpr double kSixteenthStep = 1000.0 / 16.0;  // 62.5, 1/16 inch in 0.001 in

}  // namespace

struct TfrmScaleRuleEntry::Graduation {
    double s = 0.0;
    long p = 0;
    long r = 0;
    int numberSize = 12;
    double penY = 20.0;
    bool goOn = true;
};

TfrmScaleRuleEntry::TfrmScaleRuleEntry(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(new Ui::TfrmScaleRuleEntry) {
    // The picture lives in this static library; pull its resources in.
    Q_INIT_RESOURCE(ruler);
    ui->setupUi(this);
    // The forms' 8 point face (11 pixels), or a substitute of the same width.
    setFont(helpforms::FormFont(11));
    EntryUnit.SetName("MM");

    // The example picture, drawn from its vector form at the control's size.
    QPixmap picture(ui->Image1->size());
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        QSvgRenderer svg(QStringLiteral(":/ruler/ExampleEntry.svg"));
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(ui->Image1->size())));
    }
    ui->Image1->setPixmap(picture);

    connect(ui->Edit_Dimension, &QLineEdit::textChanged, this, [this] { Edit_DimensionChange(ui->Edit_Dimension); });
    connect(ui->Edit_Actual, &QLineEdit::textChanged, this, [this] { Edit_DimensionChange(ui->Edit_Actual); });
    connect(ui->Ok, &QPushButton::clicked, this, [this] { OkClick(ui->Ok); });
    connect(ui->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->Help, &QPushButton::clicked, this, [this] { HelpClick(ui->Help); });
    FormCreate(this);
}

TfrmScaleRuleEntry::~TfrmScaleRuleEntry() { delete ui; }

void TfrmScaleRuleEntry::FormCreate(QObject *) {}

void TfrmScaleRuleEntry::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow(this);
}

void TfrmScaleRuleEntry::FormShow(QObject *Sender) {
    EntryUnit.SetName("MM");
    ImperialMode = EntryUnit.IsImperial() ? 1 : 0;
    Edit_DimensionChange(Sender);
    ui->Edit_Dimension->setFocus();
}

void TfrmScaleRuleEntry::Edit_DimensionChange(QObject *) {
    ui->Radio_ImperialScale->setVisible(EntryUnit.IsImperial() || EntriesLookImperial());
}

bool TfrmScaleRuleEntry::EntriesLookImperial() const {
    auto marked = [](const QString &text) {
        return text.contains(QLatin1Char('\'')) || text.contains(QLatin1Char('"'));
    };
    if (marked(ui->Edit_Dimension->text())) return true;
    if (marked(ui->Edit_Actual->text())) return true;
    return EntryUnit.IsImperial();
}

int TfrmScaleRuleEntry::ImperialItemIndex() const { return ui->Radio_DecimalFt->isChecked() ? 1 : 0; }

void TfrmScaleRuleEntry::SetImperialItemIndex(int index) {
    (index == 1 ? ui->Radio_DecimalFt : ui->Radio_FtInches)->setChecked(true);
}

void TfrmScaleRuleEntry::OkClick(QObject *) {
    const std::u16string dimensionText = ui->Edit_Dimension->text().toStdU16String();
    const std::u16string actualText = ui->Edit_Actual->text().toStdU16String();
    const double dimension = ParseLength(EntryUnit, dimensionText.c_str(), false);
    const double actual = ParseLength(EntryUnit, actualText.c_str(), false);
    // Written as "not at least" so that a length that is not a number is refused too.
    if (!(actual >= 0.001) || !(dimension >= 0.001)) return;  // stays open for correction
    DrawRuler(actual, dimension);
    DrawFooter();
    accept();
}

void TfrmScaleRuleEntry::HelpClick(QObject *) {
    if (frmManual) frmManual->exec();
}

std::string TfrmScaleRuleEntry::CommentForEngine(const QString &comment) {
    const QByteArray utf8 = comment.toUtf8();
    std::string out;
    out.reserve(static_cast<std::size_t>(utf8.size()));
    for (char c : utf8)
        if (c != '`' && c != '\0') out.push_back(c);
    if (out.size() > kMaxCommentBytes) {
        std::size_t cut = kMaxCommentBytes;
        // Back off over continuation bytes so no character is split.
        while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
        out.resize(cut);
    }
    return out;
}

void TfrmScaleRuleEntry::DrawRuler(double actual, double dimension) {
    ImperialMode = ui->Radio_ImperialScale->isHidden() ? ruler::kMetricRuler : ImperialItemIndex() + 1;
    const ruler::RulerScale scale = ruler::ComputeRulerScale(actual, dimension, ImperialMode);

    if (!ruler::ScaleWithinLimit(scale.engineScale)) {
        platform::MessageRequest box;
        box.title = "Tallimark";
        box.text = "Maximum Scale is 1:2500";
        box.icon = platform::MsgIcon::Question;
        box.buttons = platform::MsgButtons::Ok;
        platform::ShowMessage(box);
        return;
    }

    R("%NWP%PS4%ORP");
    R("SC1;");
    R("LC20;20;M");
    if (ImperialMode == ruler::kFeetInchRuler)
        DrawFeetInchGraduations(scale.engineScale);
    else
        DrawDecimalGraduations(scale.engineScale);

    // Fold marks past the end and before the start; probing, so a refused one
    // shows nothing and only loses its "Fold here".
    static constexpr char kFoldText[] = "TPBCA90;F`Arial,Italic`SS6;`Fold here`";
    P("Y3M");
    if (P("%TH1%TE3Y10D")) {
        P("Y-5M");
        P(kFoldText);
    }
    R("LC20;20;M");
    P("Y-3M");
    if (P("%TH1%TE3Y-10D")) {
        P("Y5M");
        P(kFoldText);
    }
    R("LC20;20;M");
    R("%TE1%TH2TPF`Arial`SS12;``");
    R("LC45;145;M");
    SendScaleCaption(scale.engineScale, scale.ratio, scale.captionValue);

    if (ImperialMode == ruler::kFeetInchRuler && FineGraduation) {
        R("LC26;21;M");
        R("TPMLSS6;A90;`16ths`");
    }

    const std::string comment = CommentForEngine(ui->Edit_Comment->text());
    if (!comment.empty()) {
        R("LC55;145;M");
        R(CommandText("TPTCSS12;A90;`").Add(comment).Add("`"));
    }
    R("%SD");
}

void TfrmScaleRuleEntry::SendScaleCaption(double engineScale, double ratio, double captionValue) {
    const int32_t wording = ImperialRulerOutput();
    auto number = [](CommandText &text, double value) {
        // Whole numbers without decimals, others with two.
        text.Fixed(value, value == std::floor(value) ? 0 : 2);
    };

    CommandText caption("TPTCSS12;A90;`");
    if (ImperialMode == ruler::kMetricRuler || wording == 3) {
        double value = engineScale;
        std::string_view suffix;
        if (ImperialMode != ruler::kMetricRuler) {
            value = engineScale * 0.3048;  // back to the ratio, as a double
            if (ImperialMode == ruler::kFeetInchRuler) suffix = " (Imperial)";
        }
        caption.Add("Scale 1=");
        number(caption, value);
        caption.Add(suffix).Add("`");
    } else if (ImperialMode == ruler::kDecimalFeetRuler) {
        caption.Add("Scale 1\"=");
        number(caption, captionValue);
        caption.Add("' (Decimal ft)`");
    } else {
        const int precision = wording == 0 ? 16 : wording == 2 ? 64 : 32;
        char text[64] = {};
        EntryUnit.SetName("IMPERIAL");
        FormatLength(EntryUnit, 304.8 * (1.0 / ratio), text, sizeof text, precision);
        EntryUnit.SetName("MM");
        caption.Add("Scale ").Add(text).Add("=1'`");
    }
    R(caption);
}

// The footer's texts must fit their commands with room to spare.
static_assert(sizeof "TCBPA90;SS12;`" + sizeof productinfo::kProductWebHost + sizeof "Sponsored by:\n" +
                      sizeof productinfo::kSiblingWebHost + sizeof productinfo::kSiblingDescription <
                  ruler::CommandText::kCapacity);
static_assert(sizeof "TF`Arial,Italic`CTPA90;SS8;`" + sizeof productinfo::kCopyright < ruler::CommandText::kCapacity);

void TfrmScaleRuleEntry::DrawFooter() {
    R("SC1;");
    R("LC150;150;M");
    CommandText footer("TCBPA90;SS12;`");
    footer.Add(productinfo::kProductWebHost)
        .Add("\n")
        .Add("Sponsored by:\n")
        .Add(productinfo::kSiblingWebHost)
        .Add("\n")
        .Add(productinfo::kSiblingDescription)
        .Add("`");
    R(footer);
    R("LC160;150;M");
    R(CommandText("TF`Arial,Italic`CTPA90;SS8;`").Add(productinfo::kCopyright).Add("`"));
}

// The major graduation: an 8 mm tick, its number (thinned and, when numbers
// crowd, offset or made smaller), and the pen back on the ruler's edge.
void TfrmScaleRuleEntry::MajorStep(Graduation &g, long number) {
    R("X8D");
    R("X2M");
    bool crowded = false;
    bool skip = false;
    if (g.s > 599) {
        if (Multiple(g.p, 10000))
            crowded = true;
        else
            skip = !Multiple(g.p, 5000);
    } else if (g.s > 299) {
        if (Multiple(g.p, 4000))
            crowded = true;
        else
            skip = !Multiple(g.p, 2000);
    } else if (g.s > 199) {
        if (Multiple(g.p, 2000)) crowded = true;
    }
    if (crowded) {
        if (LargeTextSet()) {
            R("X5M");
        } else {
            g.numberSize = 8;
            crowded = false;
        }
    }
    if (!skip) {
        R(CommandText("TF`Arial`PTCSS").Int(g.numberSize).Add(";A90;`").Int(number).Add("`"));
    }
    R("X-10M");
    if (crowded) R("X-5M");
    if (g.penY > kLastMajorY) g.goOn = false;
}

void TfrmScaleRuleEntry::DecimalMinorStep(const Graduation &g) {
    if (g.s > 299) {
        if (Multiple(g.p, 500)) {
            R("X3D");
            R("X-3M");
        }
    } else if (g.s > 199) {
        if (Multiple(g.p, 200)) {
            R("X3D");
            R("X-3M");
        }
    } else if (Multiple(g.p, 500)) {
        R("X5D");
        R("X-5M");
    } else {
        R("X3D");
        R("X-3M");
    }
}

void TfrmScaleRuleEntry::DrawDecimalGraduations(double engineScale) {
    Graduation g;
    g.s = engineScale;
    FineGraduation = false;
    if (g.s <= 5) {
        FineGraduation = true;
        g.s *= ImperialMode > 0 ? 12 : 100;
    }
    // Numbers in millimetres on a fine metric ruler, else metres, feet or inches.
    const long factor = (FineGraduation && ImperialMode == ruler::kMetricRuler) ? 10 : 1;
    const CommandText scaleCommand = CommandText("SC1=").Fixed(g.s, 6).Add(";");

    for (int step = 0; g.goOn && step < kMaxGraduationSteps; ++step) {
        if (Multiple(g.p, 1000))
            MajorStep(g, (g.p / 1000) * factor);
        else
            DecimalMinorStep(g);
        R(scaleCommand);
        g.p += 100;
        if (!P("Y100M")) g.goOn = false;
        R("SC1;");
        g.penY = ReadPenY(g.penY);
        if (g.penY > kRulerEndY) g.goOn = false;
    }
}

void TfrmScaleRuleEntry::FeetInchMinorStep(const Graduation &g) {
    const bool half = Multiple(g.p, 500);
    const bool evenInch = g.r == 167 || g.r == 333 || g.r == 667 || g.r == 833;
    const bool eighth = g.r == 125 || g.r == 250 || g.r == 375 || g.r == 625 || g.r == 750 || g.r == 875;
    if (g.s > 299) {
        if (half) {
            R("X3D");
            R("X-3M");
        }
    } else if (g.s > 199) {
        if (evenInch) {
            R("X3.5D");
            R("X-3.5M");
        } else if (half) {
            R("X5D");
            R("X-5M");
        }
    } else if (half) {
        R("X5D");
        R("X-5M");
    } else if (evenInch || (FineGraduation && eighth)) {
        R("X3.5D");
        R("X-3.5M");
    } else {
        R("X2.5D");
        R("X-2.5M");
    }
}

void TfrmScaleRuleEntry::DrawFeetInchGraduations(double engineScale) {
    Graduation g;
    g.s = engineScale;
    FineGraduation = false;
    double a = 0.0;
    if (g.s <= 5) {
        g.s *= 12;
        FineGraduation = true;
    }
    const double step = FineGraduation ? kSixteenthStep : kInchStep;
    const char *move = FineGraduation ? "Y62.5M" : "Y83.33333333333333333333M";
    const CommandText scaleCommand = CommandText("SC1=").Fixed(g.s, 6).Add(";");

    for (int n = 0; g.goOn && n < kMaxGraduationSteps; ++n) {
        if (Multiple(g.p, 1000))
            MajorStep(g, g.p / 1000);
        else
            FeetInchMinorStep(g);
        R(scaleCommand);
        a += step;
        g.p = static_cast<long>(a + 0.5);
        g.r = g.p % 1000;
        if (!P(move)) g.goOn = false;
        R("SC1;");
        g.penY = ReadPenY(g.penY);
        if (g.penY > kRulerEndY) g.goOn = false;
    }
}
