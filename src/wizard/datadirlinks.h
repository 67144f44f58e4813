#pragma once

#include <QString>

#include <optional>

class HoverLink;
class QWidget;

// The links of pages 5, 6 and 7 that name the shared data directory, and the connection test
// links of pages 6 and 7.
namespace DataDirLinks {

// The caption of a data directory link while no directory has been chosen.
inline const QString kNoDirectoryCaption = QStringLiteral("C:\\");

// lnkNetzDir(index) on page, showing that no directory has been chosen yet.
HoverLink *dataDirLink(QWidget *page, int index, int left, int top, int pageWidth);
// The folder choice of a data directory link: the chosen folder becomes its caption, with the
// product's subfolder where the folder is not named after the product.
void chooseDataDirectory(HoverLink *link);
// The directory a data directory link names; nothing while none has been chosen.
std::optional<QString> chosenDirectory(const HoverLink *link);

// lnkSQLServerTest(index) on page.
HoverLink *serverTestLink(QWidget *page, int index, int left, int top);
// While a check runs the test link says so and cannot be clicked again.
void setServerTestBusy(HoverLink *link, bool busy);

} // namespace DataDirLinks
