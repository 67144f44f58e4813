#pragma once

#include "wizard/pictures.h"

#include <QString>

#include <array>

class FlatEdit;
class HoverLink;
class Label;
class PushButton;
class QLabel;
class QWidget;

// Creates the form's controls at their design positions (in twips) and gives them the names
// that tests and screen readers find them by.
namespace FormBuilder {

// The row of buttons at the bottom of a page.
constexpr int kButtonTop = 3720;
constexpr int kButtonHeight = 375;
inline const QString kCancel = QStringLiteral("&Abbrechen");

// "cmdExit(2)": the name of element index of a control group.
QString groupName(const char *name, int index);

Label *label(QWidget *parent, const QString &name, const QString &caption, int left, int top,
             int width, int height);
// A link whose width follows its caption.
HoverLink *link(QWidget *parent, const QString &name, const QString &caption, int left, int top);
PushButton *button(QWidget *parent, const QString &name, const QString &caption, int left, int top,
                   int width, int height);
// Picture img(index) of the given kind, 480 twips square.
QLabel *picture(QWidget *parent, int index, Pictures::Kind kind, int left, int top);
// Headings and the main choices of a page stand out in bold.
void makeBold(QWidget *control);
// A folder link grows with its caption only up to the page's right margin.
void keepOnPage(HoverLink *link, int pageWidth);

// The four SQL Server fields of a page with their five labels above them.
struct LoginRow
{
    std::array<Label *, 5> labels{};
    std::array<FlatEdit *, 4> fields{};
};
// firstLabel is the index of the first lblLogin of the row, fieldName the name of the field group.
LoginRow loginRow(QWidget *page, int firstLabel, const char *fieldName, int labelTop, int fieldTop);

} // namespace FormBuilder
