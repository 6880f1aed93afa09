#include "help/Manual.h"

#include "common/FormFont.h"
#include "help/HelpResources.h"
#include "ui_Manual.h"

TfrmManual *frmManual = nullptr;

TfrmManual::TfrmManual(QWidget *parent) : QDialog(parent), ui(new Ui::TfrmManual) {
    InitHelpResources();
    ui->setupUi(this);
    // Designer fonts are in points; the form's fonts are given in pixels.
    setFont(common::FormFont(14));
    for (QLabel *heading : {ui->Label9, ui->Label6, ui->Label7}) heading->setFont(common::FormFont(15, true));
    for (QLabel *text : {ui->Label11, ui->Label8}) common::FitHeight(text);
    setFixedSize(812, 821);
    move(167, 0);
    connect(ui->Ok, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmManual::~TfrmManual() { delete ui; }
