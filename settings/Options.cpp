#include "settings/Options.h"

#include "common/FormFont.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "settings/CaptionWording.h"
#include "settings/Config.h"
#include "ui_Options.h"

#include <QButtonGroup>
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
    setFont(common::FormFont(14));
    setFixedSize(628, 550);

    RgpPrinterWarning.Attach(ui->RgpPrinterWarning, {ui->RgpPrinterWarning_0, ui->RgpPrinterWarning_1});
    RgpLargeText.Attach(ui->RgpLargeText, {ui->RgpLargeText_0, ui->RgpLargeText_1});
    RgpImperialOutput.Attach(ui->RgpImperialOutput, {ui->RgpImperialOutput_0, ui->RgpImperialOutput_1,
                                                     ui->RgpImperialOutput_2, ui->RgpImperialOutput_3});
    ui->Panel1->raise();
    // The pictures lie over the right-hand part of their group.
    common::FitHeight(ui->Label1);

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
    // A wording no item shows selects the first item.
    RgpImperialOutput.SetItemIndex(imperial >= 0 && imperial <= 3 ? imperial : 0);
}

void TfrmOptions::WriteOption(platform::IniFile &ini, const std::string &key, const std::string &value)
{
    ini.WriteString(settings::kSection, key, value);
}

void TfrmOptions::BtnOKClick()
{
    if (!g_config)
        return;  // the main window makes it before any dialog can open
    const settings::KeyWriter write = [this](platform::IniFile &ini, const std::string &key,
                                             const std::string &value) { WriteOption(ini, key, value); };
    try {
        // No selection counts as item 0, the option switched on.
        g_config->Save(settings::Option::PrinterWarning, RgpPrinterWarning.ItemIndex() != 1, write);
        g_config->Save(settings::Option::LargeText, RgpLargeText.ItemIndex() != 1, write);
        // No selection stores the settings file's default rather than an
        // index no caption wording knows.
        const auto wording = settings::CaptionWordingFrom(RgpImperialOutput.ItemIndex());
        g_config->Save(settings::Option::ImperialRulerOutput, static_cast<int32_t>(wording), write);
    } catch (const std::exception &error) {
        // A refused write ends the handler at that step; the dialog still
        // closes with OK.
        platform::ShowStandardError(error);
    }
}
