#include "ruler/ScaleRuleEntry.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSvgRenderer>

#include "common/FormFont.h"
#include "engine/Zln.h"
#include "help/Manual.h"
#include "platform/MessageBox.h"
#include "settings/CaptionWording.h"
#include "settings/Config.h"
#include "ui_ScaleRuleEntry.h"
#include "units/ParseLength.h"

TfrmScaleRuleEntry *frmScaleRuleEntry = nullptr;

namespace {

// With no engine connection nothing is sent and nothing is read.
class NoEngine final : public engine::CommandSink {
public:
    int Run(const char *) override { return 0; }
    int Probe(const char *) override { return 0; }
    bool ReadNumber(const char *, double &) override { return false; }
};

engine::CommandSink &Engine() {
    static NoEngine none;
    if (g_zln) return *g_zln;
    return none;
}

}  // namespace

ruler::RulerSheet TfrmScaleRuleEntry::Sheet() {
    ruler::SheetOptions options;
    if (g_config) {
        options.largeText = g_config->LargeText;
        options.wording = settings::CaptionWordingFrom(g_config->ImperialRulerOutput);
    }
    const settings::PaperSize paper = g_config ? g_config->Paper : settings::PaperSize::A4;
    return ruler::RulerSheet(Engine(), options, ruler::LayoutForPaper(paper));
}

TfrmScaleRuleEntry::TfrmScaleRuleEntry(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), ui(new Ui::TfrmScaleRuleEntry) {
    // The picture lives in this static library; pull its resources in.
    Q_INIT_RESOURCE(ruler);
    ui->setupUi(this);
    // The forms' 8 point face (11 pixels), or a substitute of the same width.
    setFont(common::FormFont(11));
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
    return ruler::RulerSheet::CommentForEngine(comment.toUtf8().toStdString());
}

void TfrmScaleRuleEntry::DrawRuler(double actual, double dimension) {
    ImperialMode = ui->Radio_ImperialScale->isHidden() ? ruler::kMetricRuler : ImperialItemIndex() + 1;
    const Entries entries{actual, dimension, ImperialMode, ui->Edit_Comment->text().toUtf8().toStdString()};
    if (!DrawSheet(entries)) {
        platform::ShowMessage(
            {"Tallimark", ruler::kScaleTooLargeText, platform::MsgIcon::Question, platform::MsgButtons::Ok});
        return;
    }
    last_ = entries;
}

bool TfrmScaleRuleEntry::DrawSheet(const Entries &entries) {
    ruler::RulerSheet sheet = Sheet();
    if (!sheet.Draw(entries.actual, entries.dimension, static_cast<ruler::RulerKind>(entries.kind), entries.comment))
        return false;
    FineGraduation = sheet.FineGraduation();
    engine::ShownSheetMarks() = sheet.Marks();
    return true;
}

void TfrmScaleRuleEntry::RedrawLastRuler() {
    ImperialMode = last_.kind;
    if (DrawSheet(last_)) DrawFooter();
}

void TfrmScaleRuleEntry::DrawFooter() { Sheet().DrawFooter(); }

void TfrmScaleRuleEntry::DrawDecimalGraduations(double engineScale) {
    ruler::RulerSheet sheet = Sheet();
    sheet.DrawDecimalGraduations(engineScale, static_cast<ruler::RulerKind>(ImperialMode));
    FineGraduation = sheet.FineGraduation();
}

void TfrmScaleRuleEntry::DrawFeetInchGraduations(double engineScale) {
    ruler::RulerSheet sheet = Sheet();
    sheet.DrawFeetInchGraduations(engineScale);
    FineGraduation = sheet.FineGraduation();
}
