#pragma once

#include <QString>

class HoverLink;
class Label;
class PushButton;
class QWidget;

// Creates the form's controls at their design positions (in twips) and gives them the names
// that tests and screen readers find them by.
namespace FormBuilder {

// "cmdExit(2)": the name of element index of a control group.
QString groupName(const char *name, int index);

Label *label(QWidget *parent, const QString &name, const QString &caption, int left, int top,
             int width, int height);
// A link whose width follows its caption.
HoverLink *link(QWidget *parent, const QString &name, const QString &caption, int left, int top);
PushButton *button(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                   int width, int height);
// Headings and the main choices of a page stand out in bold.
void makeBold(QWidget *control);

} // namespace FormBuilder
