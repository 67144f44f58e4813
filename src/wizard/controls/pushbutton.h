#pragma once

#include <QPushButton>

// The toolkit's push button: a caption that may carry a mnemonic ("&Abbrechen"), one click per
// press. It never becomes the dialog's default button on focus, so Return does not press a
// button the person did not choose.
class PushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButton(const QString &caption, QWidget *parent = nullptr);
};
