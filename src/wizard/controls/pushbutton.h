#pragma once

#include <QPushButton>

// The toolkit's push button: a caption that may carry a mnemonic ("&Abbrechen"), one click per
// press. As in every Windows dialog, Return and Enter press the button that has the focus, and
// the focus shows as a frame on the button's edge, whatever the skin draws (a picture-only button
// on the yellow header bar would otherwise show hardly a change). It never becomes the dialog's
// default button on focus, so Return does not press a button the person did not choose; a page's
// OK button is its default button, drawn as such while it is enabled.
class PushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButton(const QString &caption, QWidget *parent = nullptr);

    void setPageDefault(bool pageDefault);

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pageDefault = false;
};
