#include "help/Manual.h"

#include "ui_Manual.h"

static void InitHelpResources()
{
    // The pictures live in this static library; nothing else would pull them in.
    Q_INIT_RESOURCE(help);
}

TfrmManual *frmManual = nullptr;

TfrmManual::TfrmManual(QWidget *parent) : QDialog(parent), ui(new Ui::TfrmManual)
{
    InitHelpResources();
    ui->setupUi(this);
    // Designer fonts are in points; the form's fonts are given in pixels.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setPixelSize(14);
    setFont(font);
    QFont heading = font;
    heading.setPixelSize(15);
    heading.setBold(true);
    for (QLabel *label : {ui->Label9, ui->Label6, ui->Label7})
        label->setFont(heading);
    setFixedSize(812, 821);
    move(167, 0);
    connect(ui->Ok, &QPushButton::clicked, this, &QDialog::accept);
}

TfrmManual::~TfrmManual()
{
    delete ui;
}
