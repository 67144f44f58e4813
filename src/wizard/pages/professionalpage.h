#pragma once

#include "setup/professionalsetup.h"
#include "wizard/pages/wizardpage.h"

#include <array>

class FlatEdit;
class HoverLink;
class SetupView;

// Page 6: the SQL Server of the Professional edition with its connection test, and the shared
// data directory.
class ProfessionalPage : public WizardPage
{
    Q_OBJECT

public:
    ProfessionalPage(const TabControl &tabs, SetupView &view);

    // Every showing puts the stored SQL Server values in again, where there are any.
    void aboutToShow() override;
    // Enables OK once server, password and directory are complete.
    void checkInput();
    SqlFields sqlFields();
    QString dataDirCaption();
    void setServerTestBusy(bool busy);

Q_SIGNALS:
    // A field changed.
    void inputChanged();
    void dataDirectoryChosen();
    // The connection test link was clicked; the test follows.
    void connectionTestStarting();

protected:
    void create() override;

private:
    void lnkSQLServerTest_Click();
    void cmdProEdOK_Click();

    SetupView &m_view;
    std::array<FlatEdit *, 4> m_txtLogin{};
    HoverLink *m_lnkSQLServerTest = nullptr;
    HoverLink *m_lnkNetzDir = nullptr;
    PushButton *m_cmdProEdOK = nullptr;
};
