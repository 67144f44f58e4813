#pragma once

#include "setup/inputcheck.h"
#include "wizard/controls/flatedit.h"
#include "wizard/controls/label.h"
#include "wizard/formbuilder.h"

#include <array>

// What the SQL Server fields of pages 6 and 7 hold.
inline SqlFields fieldsOf(const std::array<FlatEdit *, 4> &fields)
{
    return {fields[0]->text(), fields[1]->text(), fields[2]->text(), fields[3]->text()};
}

// lblInf(index) below the SQL Server fields of a page.
inline Label *leaveEmptyNote(QWidget *page, int index, int top)
{
    Label *note = FormBuilder::label(
        page, FormBuilder::groupName("lblInf", index),
        QStringLiteral(
            "+--------------  Bei 'Windows-Authentifizierung' bitte leer lassen!  --------------+"),
        240, top, 6975, 225);
    note->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return note;
}
