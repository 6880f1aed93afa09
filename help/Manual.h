// The Manual: a one-page illustrated guide in three sections.
#pragma once

#include <QDialog>

namespace Ui {
class TfrmManual;
}

class TfrmManual : public QDialog {
    Q_OBJECT
public:
    explicit TfrmManual(QWidget *parent = nullptr);
    ~TfrmManual() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Ui::TfrmManual *ui;
};

extern TfrmManual *frmManual;
