#include "settings/Options.h"

#include "platform/AppPath.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "settings/Config.h"
#include "ui_Options.h"

#include <QButtonGroup>
#include <QFont>
#include <QFontInfo>
#include <QGroupBox>
#include <QRadioButton>
#include <QShowEvent>

#include <exception>

TfrmOptions *frmOptions = nullptr;

void TRadioGroup::Attach(QGroupBox *box, const QList<QRadioButton *> &items)
{
    box_ = box;
    group_ = new QButtonGroup(box);
    for (int i = 0; i < items.size(); ++i)
        group_->addButton(items[i], i);
}

int TRadioGroup::ItemIndex() const
{
    return group_ ? group_->checkedId() : -1;
}

void TRadioGroup::SetItemIndex(int index)
{
    if (!group_)
        return;
    if (QAbstractButton *button = group_->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group never lets its last checked button go; clearing
    // needs the exclusivity lifted for a moment.
    group_->setExclusive(false);
    for (QAbstractButton *button : group_->buttons())
        button->setChecked(false);
    group_->setExclusive(true);
}

int TRadioGroup::Count() const
{
    return group_ ? static_cast<int>(group_->buttons().size()) : 0;
}

QRadioButton *TRadioGroup::Item(int index) const
{
    return group_ ? qobject_cast<QRadioButton *>(group_->button(index)) : nullptr;
}

TfrmOptions::TfrmOptions(QWidget *parent) : QDialog(parent), ui(new Ui::TfrmOptions)
{
    ui->setupUi(this);
    // Designer fonts are in points; the form's font is given in pixels. Where
    // "MS Sans Serif" is missing, a font of the same metrics narrowed to its
    // width keeps the texts within the places laid out for them.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(14);
    if (QFontInfo(font).family() != QStringLiteral("MS Sans Serif"))
        font.setStretch(92);
    setFont(font);
    setFixedSize(628, 550);

    RgpPrinterWarning.Attach(ui->RgpPrinterWarning, {ui->RgpPrinterWarning_0, ui->RgpPrinterWarning_1});
    RgpLargeText.Attach(ui->RgpLargeText, {ui->RgpLargeText_0, ui->RgpLargeText_1});
    RgpImperialOutput.Attach(ui->RgpImperialOutput, {ui->RgpImperialOutput_0, ui->RgpImperialOutput_1,
                                                     ui->RgpImperialOutput_2, ui->RgpImperialOutput_3});
    ui->Panel1->raise();
    // A word-wrapped label grows downwards to show all of its text.
    const int noteHeight = ui->Label1->heightForWidth(ui->Label1->width());
    if (noteHeight > ui->Label1->height())
        ui->Label1->resize(ui->Label1->width(), noteHeight);  // the pictures lie over the right-hand part of their group

    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->BtnOK, &QPushButton::clicked, this, [this] {
        BtnOKClick();
        accept();
    });
}

TfrmOptions::~TfrmOptions()
{
    delete ui;
}

void TfrmOptions::showEvent(QShowEvent *event)
{
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TfrmOptions::FormShow()
{
    // Without a settings object the defaults of the settings file apply.
    const bool printerWarning = g_config ? g_config->PrinterWarning : true;
    const bool largeText = g_config ? g_config->LargeText : true;
    const int imperial = g_config ? g_config->ImperialRulerOutput : 1;

    RgpPrinterWarning.SetItemIndex(printerWarning ? 0 : 1);
    RgpLargeText.SetItemIndex(largeText ? 0 : 1);
    RgpImperialOutput.SetItemIndex(imperial >= 0 && imperial <= 3 ? imperial : 0);
}

void TfrmOptions::WriteOption(platform::IniFile &ini, const std::string &key, const std::string &value)
{
    ini.WriteString("Options", key, value);
}

void TfrmOptions::BtnOKClick()
{
    try {
        platform::IniFile ini(platform::SettingsFilePath());

        // No selection counts as item 0, the option switched on.
        const bool printerWarning = RgpPrinterWarning.ItemIndex() != 1;
        WriteOption(ini, "PrinterWarning", printerWarning ? "1" : "0");
        if (g_config)
            g_config->PrinterWarning = printerWarning;

        const bool largeText = RgpLargeText.ItemIndex() != 1;
        WriteOption(ini, "LargeText", largeText ? "1" : "0");
        if (g_config)
            g_config->LargeText = largeText;

        // The value in memory is set before the write, so it stays set when
        // the write fails. No selection stores the settings file's default, 1,
        // rather than an index no caption wording knows.
        int imperial = RgpImperialOutput.ItemIndex();
        if (imperial < 0 || imperial > 3)
            imperial = 1;
        if (g_config)
            g_config->ImperialRulerOutput = imperial;
        WriteOption(ini, "ImperialRulerOutput", std::to_string(imperial));
    } catch (const std::exception &error) {
        // A refused write ends the handler at that step; the dialog still
        // closes with OK.
        platform::ShowStandardError(error);
    }
}
