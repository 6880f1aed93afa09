#include "ruler/ScaleRuleEntry.h"

#include <QFile>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSvgRenderer>
#include <cmath>
#include <optional>

#include "common/ErrorColour.h"
#include "common/FormFont.h"
#include "common/RadioFocus.h"
#include "platform/MessageBox.h"
#include "settings/CaptionWording.h"
#include "settings/Config.h"
#include "ui_ScaleRuleEntry.h"
#include "units/FormatLength.h"
#include "units/NumberFormat.h"
#include "units/ParseLength.h"

TfrmScaleRuleEntry *frmScaleRuleEntry = nullptr;

namespace {

// Lengths below this are refused by Ok, silently.
constexpr double kShortestMm = 0.001;

// For feet and inches, precision is the denominator of the smallest fraction, such as 64.
std::string Formatted(const char *unitName, double mm, int precision) {
    LengthUnit unit{};
    unit.SetName(unitName);
    char text[64] = {};
    FormatLength(unit, mm, text, sizeof text, precision);
    return text;
}

// "5943.6 mm": to the thousandth, trailing zeros dropped (not snapped to
// whole millimetres as the millimetre unit writes lengths).
QString MmText(double mm) {
    return QString::fromStdString(units::FormatPicture(units::NumberPicture{3, true}, mm)) + QStringLiteral(" mm");
}

// Feet and inches written as people type them: 19' 6", 1 1/2", 3/16".
QString FeetInchText(double mm, int precision) {
    QString text = QString::fromStdString(Formatted("IMPERIAL", mm, precision));
    // The hyphen must become a space before the whole-feet test below, which looks for that space:
    // 8'-0" turns into 8' 0", and chopping three characters leaves 8'.
    text.replace(QStringLiteral("'-"), QStringLiteral("' "));
    text.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    if (text.endsWith(QStringLiteral("' 0\""))) text.chop(3);  // whole feet: 8', not 8' 0"
    return text.trimmed();
}

// Feet or inches marked in the text, as typed or pasted (primes and curly
// quotes): the length reader's own judgement, so that what reads as feet
// makes a feet ruler.
bool MarksFeetOrInches(const QString &text) {
    // A plain quote mark counts even in text that does not read as a length yet, so the imperial
    // choice can appear while the user is still typing.
    return text.contains(QLatin1Char('\'')) || text.contains(QLatin1Char('"')) ||
           ReadTypedLength(text.toStdU16String()).imperial;
}

// A scale's number as the sheet's caption writes it: whole without decimals,
// else with two.
QString CaptionNumber(double value) { return QString::number(value, 'f', value == std::floor(value) ? 0 : 2); }

// The scale as the sheet's caption words it, for the wording chosen in the options.
QString ScaleWords(const ruler::RulerScale &scale, ruler::RulerKind kind, settings::CaptionWording wording) {
    if (kind == ruler::kMetricRuler) return QStringLiteral("Scale 1:") + CaptionNumber(scale.engineScale);
    // The imperial engine scale is the ratio divided by 0.3048, so this multiplication brings the
    // plain ratio back: about 314.96 becomes 96.
    if (wording == settings::CaptionWording::StandardRatio)
        return QStringLiteral("Scale 1:") + CaptionNumber(scale.engineScale * 0.3048) +
               (kind == ruler::kFeetInchRuler ? QStringLiteral(" (Imperial)") : QString());
    if (kind == ruler::kDecimalFeetRuler)
        return QStringLiteral("Scale 1\" = ") + CaptionNumber(scale.captionValue) + QStringLiteral("' (Decimal ft)");
    // 304.8 mm is one foot, so this is the paper length that stands for a foot: a ratio of 96
    // gives 3.175 mm, which is 1/8 inch.
    return QStringLiteral("Scale ") + FeetInchText(304.8 * (1.0 / scale.ratio), settings::CaptionFraction(wording)) +
           QStringLiteral(" = 1'");
}

}  // namespace

ruler::RulerSheet TfrmScaleRuleEntry::Sheet() const {
    ruler::SheetOptions options;
    if (settings_) {
        options.largeText = settings_->LargeText;
        options.wording = settings::CaptionWordingFrom(settings_->ImperialRulerOutput);
    }
    const settings::PaperSize paper = settings_ ? settings_->Paper : settings::PaperSize::A4;
    return ruler::RulerSheet(*engine_, options, ruler::LayoutForPaper(paper));
}

TfrmScaleRuleEntry::TfrmScaleRuleEntry(engine::CommandSink *engine, const TConfig *settings, QWidget *parent,
                                       Controls controls)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      ui(new Ui::TfrmScaleRuleEntry()),  // no controls yet: every pointer null
      engine_(engine),
      settings_(settings) {
    Q_ASSERT_X(engine, "TfrmScaleRuleEntry", "made without the engine connection: it could draw no ruler");
    Q_ASSERT_X(settings, "TfrmScaleRuleEntry", "made without the settings");
    if (!engine_) qCritical("The ruler entry dialog has no engine connection: no ruler will be drawn");
    // The picture lives in this static library; pull its resources in.
    Q_INIT_RESOURCE(ruler);
    // The forms' 8 point face (11 pixels), or a substitute of the same width;
    // set before the controls are made, which lay their texts out at once.
    setFont(common::FormFont(11));
    EntryUnit.SetName("MM");
    if (controls == Controls::Now) MakeControls();
}

// Frees only the struct of pointers; the widgets are children of the dialog and Qt deletes them
// with it.
TfrmScaleRuleEntry::~TfrmScaleRuleEntry() { delete ui; }

void TfrmScaleRuleEntry::MakeControls() {
    if (controlsMade_) return;
    controlsMade_ = true;
    ui->setupUi(this);
    common::TabToCheckedItem({ui->Radio_FtInches, ui->Radio_DecimalFt});
    ui->Image1->installEventFilter(this);

    connect(ui->Edit_Dimension, &QLineEdit::textChanged, this, [this] { Edit_DimensionChange(ui->Edit_Dimension); });
    connect(ui->Edit_Actual, &QLineEdit::textChanged, this, [this] { Edit_DimensionChange(ui->Edit_Actual); });
    connect(ui->Radio_FtInches, &QRadioButton::toggled, this, [this] { ShowReadings(); });
    connect(ui->Ok, &QPushButton::clicked, this, [this] { OkClick(ui->Ok); });
    connect(ui->Cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->Help, &QPushButton::clicked, this, [this] { HelpClick(ui->Help); });
}

void TfrmScaleRuleEntry::setVisible(bool visible) {
    if (visible) MakeControls();
    QDialog::setVisible(visible);
}

void TfrmScaleRuleEntry::DrawPicture() {
    // From its vector form at the control's size, in the screen's pixels.
    const qreal ratio = ui->Image1->devicePixelRatioF();
    QPixmap picture(ui->Image1->size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        QFile file(QStringLiteral(":/ruler/ExampleEntry.svg"));
        QByteArray drawing = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        // The picture's two captions in the user's language.
        for (const char *caption : {QT_TR_NOOP("Dimension on drawing"), QT_TR_NOOP("Actual Length")})
            drawing.replace(QByteArray(">") + caption + "<", ">" + tr(caption).toHtmlEscaped().toUtf8() + "<");
        QSvgRenderer svg(drawing);
        svg.render(&painter, QRectF(QPointF(0, 0), QSizeF(ui->Image1->size())));
    }
    ui->Image1->setPixmap(picture);
}

bool TfrmScaleRuleEntry::eventFilter(QObject *watched, QEvent *event) {
    if (watched == ui->Image1 && event->type() == QEvent::Paint) {
        ui->Image1->removeEventFilter(this);
        DrawPicture();
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmScaleRuleEntry::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as restoring a minimised window, and
    // must not move the focus or reset the mode in the middle of an entry.
    if (!event->spontaneous()) FormShow(this);
}

void TfrmScaleRuleEntry::FormShow(QObject *Sender) {
    MakeControls();
    // Lengths are typed in millimetres; only marks in the entries make a ruler imperial.
    ImperialMode = ruler::kMetricRuler;
    Edit_DimensionChange(Sender);
    ui->Edit_Dimension->setFocus();
}

void TfrmScaleRuleEntry::Edit_DimensionChange(QObject *) {
    MakeControls();
    ui->Radio_ImperialScale->setVisible(EntriesLookImperial());
    ShowReadings();
}

void TfrmScaleRuleEntry::ShowReadings() {
    MakeControls();
    QPalette fault = ui->Read_Dimension->palette();
    fault.setColor(QPalette::WindowText, common::ErrorColour(palette()));
    // What one edit reads as; the millimetres Ok takes from it, or none.
    auto reading = [&](QLineEdit *edit, QLabel *label) -> std::optional<double> {
        const QString text = edit->text();
        const std::u16string typed = text.toStdU16String();
        const double mm = ParseLength(EntryUnit, typed.c_str(), false);
        const TypedLengthReading read = ReadTypedLength(typed);
        QString shown;
        bool wrong = false;
        if (text.trimmed().isEmpty()) {
            // nothing typed, nothing to say
        } else if (!read.whole) {
            const QString unread = QString::fromStdString(read.unread).trimmed();
            shown = tr("not read: \"%1\"").arg(unread.isEmpty() ? text.trimmed() : unread);
            wrong = true;
        } else {
            shown = QStringLiteral("= ") + MmText(mm);
            if (MarksFeetOrInches(text)) shown += QStringLiteral(" (") + FeetInchText(mm, 64) + QStringLiteral(")");
            wrong = !(mm >= kShortestMm);
            if (wrong) shown = tr("%1: below 0.001 mm").arg(shown);
        }
        label->setPalette(wrong ? fault : palette());
        label->setToolTip(shown);
        label->setText(label->fontMetrics().elidedText(shown, Qt::ElideMiddle, label->width()));
        if (!(mm >= kShortestMm)) return std::nullopt;
        return mm;
    };
    const std::optional<double> dimension = reading(ui->Edit_Dimension, ui->Read_Dimension);
    const std::optional<double> actual = reading(ui->Edit_Actual, ui->Read_Actual);

    QString scale;
    if (dimension && actual) {
        // The kind DrawRuler will take from the imperial choice as it stands.
        const auto kind = static_cast<ruler::RulerKind>(ui->Radio_ImperialScale->isHidden() ? ruler::kMetricRuler
                                                                                            : ImperialItemIndex() + 1);
        const ruler::RulerScale computed = ruler::ComputeRulerScale(*actual, *dimension, kind);
        const settings::CaptionWording wording = settings::CaptionWordingFrom(
            settings_ ? settings_->ImperialRulerOutput : static_cast<int32_t>(settings::kDefaultCaptionWording));
        if (!ruler::ScaleWithinLimit(computed.engineScale))
            scale = kind == ruler::kMetricRuler ? tr("Beyond 1:2500: will be refused")
                                                : tr("Beyond 1:762: will be refused");
        else
            scale = ScaleWords(computed, kind, wording);
        ui->Read_Scale->setPalette(ruler::ScaleWithinLimit(computed.engineScale) ? palette() : fault);
    }
    ui->Read_Scale->setText(ui->Read_Scale->fontMetrics().elidedText(scale, Qt::ElideMiddle, ui->Read_Scale->width()));
}

bool TfrmScaleRuleEntry::EntriesLookImperial() const {
    if (!controlsMade_) return false;  // both entries empty
    return MarksFeetOrInches(ui->Edit_Dimension->text()) || MarksFeetOrInches(ui->Edit_Actual->text());
}

int TfrmScaleRuleEntry::ImperialItemIndex() const {
    if (!controlsMade_) return 0;  // "ft & inches", as made
    return ui->Radio_DecimalFt->isChecked() ? 1 : 0;
}

void TfrmScaleRuleEntry::SetImperialItemIndex(int index) {
    MakeControls();
    (index == 1 ? ui->Radio_DecimalFt : ui->Radio_FtInches)->setChecked(true);
}

void TfrmScaleRuleEntry::FillIn(const QString &dimension, const QString &actual, const QString &comment,
                                int imperialItem) {
    SetImperialItemIndex(imperialItem);
    ui->Edit_Dimension->setText(dimension);
    ui->Edit_Actual->setText(actual);
    ui->Edit_Comment->setText(comment);
}

void TfrmScaleRuleEntry::OkClick(QObject *) {
    MakeControls();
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

void TfrmScaleRuleEntry::HelpClick(QObject *) { emit HelpRequested(); }

void TfrmScaleRuleEntry::DrawRuler(double actual, double dimension) {
    if (!engine_) return;
    // Controls not made yet stand as made: the imperial choice hidden, no comment.
    const bool imperialShown = controlsMade_ && !ui->Radio_ImperialScale->isHidden();
    ImperialMode = imperialShown ? ImperialItemIndex() + 1 : ruler::kMetricRuler;
    const std::string comment = controlsMade_ ? ui->Edit_Comment->text().toUtf8().toStdString() : std::string();
    const Entries entries{actual, dimension, ImperialMode, comment};
    if (!DrawSheet(entries)) {
        platform::ShowMessage({"Tallimark", tr(ruler::kScaleTooLargeText).toStdString(), platform::MsgIcon::Question,
                               platform::MsgButtons::Ok});
        return;
    }
    last_ = entries;
}

bool TfrmScaleRuleEntry::DrawSheet(const Entries &entries) {
    ruler::RulerSheet sheet = Sheet();
    if (!sheet.Draw(entries.actual, entries.dimension, static_cast<ruler::RulerKind>(entries.kind), entries.comment))
        return false;
    FineGraduation = sheet.FineGraduation();
    marks_ = sheet.Marks();
    return true;
}

void TfrmScaleRuleEntry::RedrawLastRuler() {
    if (!engine_) return;
    ImperialMode = last_.kind;
    if (DrawSheet(last_)) DrawFooter();
}

void TfrmScaleRuleEntry::DrawFooter() {
    if (engine_) Sheet().DrawFooter();
}

void TfrmScaleRuleEntry::DrawDecimalGraduations(double engineScale) {
    if (!engine_) return;
    ruler::RulerSheet sheet = Sheet();
    sheet.DrawDecimalGraduations(engineScale, static_cast<ruler::RulerKind>(ImperialMode));
    FineGraduation = sheet.FineGraduation();
}

void TfrmScaleRuleEntry::DrawFeetInchGraduations(double engineScale) {
    if (!engine_) return;
    ruler::RulerSheet sheet = Sheet();
    sheet.DrawFeetInchGraduations(engineScale);
    FineGraduation = sheet.FineGraduation();
}
