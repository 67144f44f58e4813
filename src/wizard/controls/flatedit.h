#pragma once

#include <QLineEdit>

// The toolkit's flat edit field. As a password field it shows a filled dot for every character,
// whatever the style would choose.
class FlatEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit FlatEdit(QWidget *parent = nullptr);

    void setPasswordMask(bool masked);
    bool hasPasswordMask() const { return echoMode() == QLineEdit::Password; }
};
