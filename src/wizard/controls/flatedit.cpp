#include "wizard/controls/flatedit.h"

FlatEdit::FlatEdit(QWidget *parent)
    : QLineEdit(parent)
{}

void FlatEdit::setPasswordMask(bool masked)
{
    setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
    // U+25CF BLACK CIRCLE; the style sheet is the one per-widget way to fix the mask character.
    setStyleSheet(masked ? QStringLiteral("FlatEdit { lineedit-password-character: 9679; }")
                         : QString());
}
