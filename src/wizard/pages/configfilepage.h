#pragma once

#include "common/edition.h"
#include "config/konfiginhalt.h"
#include "setup/inputcheck.h"
#include "wizard/pages/wizardpage.h"

#include <array>
#include <optional>

class FlatEdit;
class HoverLink;
class Label;
class SetupView;

// Page 7: the workstation configuration file, laid out for the chosen edition, with its
// connection test and the link that saves the file.
class ConfigFilePage : public WizardPage
{
    Q_OBJECT

public:
    ConfigFilePage(const TabControl &tabs, SetupView &view, const ::Edition &edition);

    // Small-Business needs no SQL Server data: its fields go and the path moves up.
    void aboutToShow() override;
    // Enables the save link once the input is complete.
    void checkInput();
    // The page after a new multi-user set-up: its data directory, for the Professional
    // edition also its SQL Server fields, and the panel that tells where the file goes.
    void takeOver(const QString &dataDirCaption, const std::optional<SqlFields> &fields);
    // What the page holds, as the configuration file takes it.
    ConfigFileData input();
    // The page that opened this one, to which the save link returns.
    void setReturnPage(Page page);
    void setServerTestBusy(bool busy);
    // Opens the fields again after a test closed them.
    void setFieldsEnabled(bool enabled);

Q_SIGNALS:
    void dataDirectoryChosen();

protected:
    void create() override;

private:
    void lnkSQLServerTest_Click();
    void lnkMakeKTClient_MouseButton();

    SetupView &m_view;
    const ::Edition &m_edition;
    std::optional<Page> m_returnPage;
    std::array<Label *, 5> m_lblLogin{};
    std::array<FlatEdit *, 4> m_txtLoginChk{};
    Label *m_lblInf17 = nullptr;
    Label *m_lblDVerPfad = nullptr;
    HoverLink *m_lnkNetzDir = nullptr;
    TabPage *m_Hider = nullptr;
    HoverLink *m_lnkSQLServerTest = nullptr;
    HoverLink *m_lnkMakeKTClient = nullptr;
};
