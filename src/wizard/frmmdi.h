#pragma once

#include <QWidget>

// The assistant's one window: the eight-page wizard.
class frmMDI : public QWidget
{
    Q_OBJECT

public:
    explicit frmMDI(QWidget *parent = nullptr);
    ~frmMDI() override;

    // The loaded form, or nullptr when there is none.
    static frmMDI *instance();
};
