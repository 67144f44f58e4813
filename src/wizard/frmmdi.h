#pragma once

#include "common/edition.h"
#include "setup/page.h"
#include "setup/setupview.h"
#include "wizard/controls/commondialog.h"
#include "wizard/controls/twips.h"

#include <QWidget>

#include <array>
#include <memory>

class FlatEdit;
class HoverLink;
class InfoPanel;
class InputBlocker;
class Label;
class ProgressBar;
class ProgressPage;
class PushButton;
class QLabel;
class SystemServices;
class TabControl;
class TabPage;

// The assistant's one window: an eight-page wizard whose pages are the items of a tab control
// without tabs, under a header bar that names the current step, with a quick-help panel that
// covers the pages on request. Controls carry the names of the design (objectName), group
// elements as "name(index)". The roads of the set-up decide what happens; the form asks, shows
// what they report through SetupView and moves on.
class frmMDI : public QWidget, public SetupView
{
    Q_OBJECT

public:
    explicit frmMDI(QWidget *parent = nullptr);
    ~frmMDI() override;

    // The loaded form, or nullptr when there is none.
    static frmMDI *instance();

    // Design lengths are twips; the form works in pixels.
    static constexpr int twips(int value) { return Twips::toPixels(value); }

    // The selected edition (the type is named alike, hence ::Edition inside the form).
    ::Edition Edition = ::Edition::Personal;

    // Shows wizard page PageNr with its header and header buttons.
    void ShowPage(Page PageNr);
    // The selected wizard page.
    int currentPage() const;
    // Sets the header bar's text through the template kept in the tag of lblHead.
    void setHeader(const QString &text);
    bool isHelpOpen() const;

    // SetupView: what the roads show.
    void showPage(Page page) override;
    void showFailure(const QString &message, const QString &status, bool closeButton) override;
    void showCopyFailure(const QString &status) override;
    void showConfigFilePage() override;
    void databaseCheckStarted(bool testLinks) override;
    void databaseCheckFinished(bool testLinks) override;
    void log(const QString &text) override;
    void refuseOldFormat() override;
    KonfigDaten configPageInput() override;
    void copyStarted(const SharedProgress &progress) override;
    void copyFinished(const CopyReport &report) override;
    void showCompletion() override;
    void hideWindow() override;
    void endAssistant() override;
    void showCloseInsteadOfStart() override;
    // True while a copy or a database check runs: the window then takes no input and cannot be
    // closed.
    bool isBusy() const;

    // The input checks of the SQL Server fields of the Professional page and of the
    // configuration-file page; they enable the button or link that goes on. Index is the field
    // that changed; every field runs the whole check.
    void txtLogin_Change(int Index);
    void txtLoginChk_Change(int Index);
    // The save-file dialog: the chosen path, empty when cancelled. NUL characters in filter
    // separate its parts like "|".
    QString Dateidialog(const QString &directory, const QString &fileName, const QString &title,
                        const QString &filter);

    // Header and help.
    PushButton *cmdHelp() const { return m_cmdHelp; }
    PushButton *cmdGoBack() const { return m_cmdGoBack; }
    Label *lblHead() const { return m_lblHead; }
    PushButton *cmdCloseHelp() const { return m_cmdCloseHelp; }
    TabControl *tabHelp() const { return m_tabHelp; }
    TabControl *tabTab() const { return m_tabTab; }
    CommonDialog &Dlg() { return m_Dlg; }

    // Control groups, by element index. The controls of the pages other than the first are
    // made when first needed (the accessors make them), so that the first page shows quickly.
    TabPage *pan(int index) const { return m_pan.at(index); }
    TabPage *hlp(int index) const { return m_hlp.at(index); }
    PushButton *cmdExit(int index) { return element(m_cmdExit, index); }
    HoverLink *lnkEdition(int index) { return element(m_lnkEdition, index); }
    HoverLink *lnkMakeConfig(int index) { return element(m_lnkMakeConfig, index); }
    HoverLink *lnkWeb(int index) { return element(m_lnkWeb, index); }
    HoverLink *lnkNetzDir(int index) { return element(m_lnkNetzDir, index); }
    HoverLink *lnkSQLServerTest(int index) { return element(m_lnkSQLServerTest, index); }
    FlatEdit *txtLogin(int index) { return element(m_txtLogin, index); }
    FlatEdit *txtLoginChk(int index) { return element(m_txtLoginChk, index); }
    Label *lblLogin(int index) { return element(m_lblLogin, index); }
    Label *lblInf(int index) { return element(m_lblInf, index); }
    Label *lblHlp(int index) { return element(m_lblHlp, index); }
    QLabel *img(int index) { return element(m_img, index); }

    // Page 1: progress and completion.
    Label *lblPerHead() { return built(1, m_lblPerHead); }
    ProgressBar *prgss() { return built(1, m_prgss); }
    InfoPanel *infPersonal() { return built(1, m_infPersonal); }
    Label *lblStat() { return built(1, m_lblStat); }
    PushButton *cmdStartKontora() { return built(1, m_cmdStartKontora); }

    // Pages 2 to 7.
    HoverLink *lnkMakeClient() { return built(2, m_lnkMakeClient); }
    HoverLink *lnkMakeFirstNetz() { return built(2, m_lnkMakeFirstNetz); }
    HoverLink *hovAppPath() { return built(3, m_hovAppPath); }
    InfoPanel *pnlInf() { return built(3, m_pnlInf); }
    PushButton *cmdNetzEdOK() { return built(3, m_cmdNetzEdOK); }
    PushButton *cmdSBEdOK() { return built(5, m_cmdSBEdOK); }
    PushButton *cmdProEdOK() { return built(7, m_cmdProEdOK); }
    Label *lblDVerPfad() { return built(6, m_lblDVerPfad); }
    HoverLink *lnkMakeKTClient() { return built(6, m_lnkMakeKTClient); }
    TabPage *Hider() { return built(6, m_Hider); }
    Label *lblHideText() { return built(6, m_lblHideText); }

    // The system services object created by Form_Load; nullptr after the unload clean-up.
    SystemServices *systemServices() const { return m_systemServices.get(); }

public Q_SLOTS:
    void cmdStartKontora_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Index of the help pages in the build bookkeeping, after the eight wizard page controls.
    static constexpr int kHelpPages = 8;
    // The caption of the test links of page 6 and 7 while no check runs.
    static const QString kServerTestCaption;
    friend struct PageFacts;

    void createControls();
    // Makes the controls of page control pan(page), or of the help pages, once.
    void ensurePage(int page);
    void ensureAllPages();
    template<class T> T *built(int page, T *const &control)
    {
        ensurePage(page);
        return control;
    }
    template<class T, std::size_t N> T *element(const std::array<T *, N> &group, int index)
    {
        if (!group.at(index))
            ensureAllPages();
        return group.at(index);
    }
    void createHeader();
    void createPage0();
    void createPage1();
    void createPage2();
    void createPage3();
    void createPage4();
    void createPage5();
    void createProfessionalPage();
    void createConfigFilePage();
    // The handlers of the controls of each page control.
    void connectHeader();
    void connectPage0();
    void connectPage1();
    void connectPage2();
    void connectPage3();
    void connectPage4();
    void connectPage5();
    void connectProfessionalPage();
    void connectConfigFilePage();
    void connectHelpPages();
    // Connects signal of an element of a control group to handler, which gets the index.
    template<class C, class S>
    void connectIndexed(C *control, S signal, void (frmMDI::*handler)(int), int index)
    {
        connect(control, signal, this, [this, handler, index] { (this->*handler)(index); });
    }
    void createLoginRow(TabPage *page, int firstLabel, std::array<FlatEdit *, 4> &fields,
                        int labelTop, int fieldTop);
    void createHelpPages();
    // ShowPage's own work on page 6 and 7: fields from the registry, page 7 laid out by edition.
    void prepareProfessionalPage();
    void prepareConfigFilePage();

    void Form_Load();
    void Form_QueryUnload();

    // Part of the navigation.
    void cmdExit_Click(int Index);
    void cmdGoBack_Click();
    void cmdHelp_Click();
    void cmdCloseHelp_Click();
    void lnkMakeClient_MouseButton();
    void lnkMakeFirstNetz_MouseButton();
    void lnkMakeConfig_Click(int Index);
    void hovAppPath_Click();
    void lnkWeb_MouseButton(int Index);
    void lnkEdition_Click(int Index);
    void lnkNetzDir_Click(int Index);
    void cmdSBEdOK_Click();
    void lnkSQLServerTest_Click(int Index);
    void cmdProEdOK_Click();
    void setConfigFieldsEnabled(bool enabled);
    void setServerTestLinksBusy(bool busy);
    void showPanelFailure(const QString &message, const QString &status, bool closeButton);

    // The further workstation and the configuration file.
    void cmdNetzEdOK_Click();
    void lnkMakeKTClient_MouseButton();

    bool m_unloaded = false;
    std::array<bool, kHelpPages + 1> m_built{};
    bool m_restQueued = false;
    std::unique_ptr<SystemServices> m_systemServices;
    std::unique_ptr<ProgressPage> m_progressPage;
    std::unique_ptr<InputBlocker> m_inputBlocker;
    CommonDialog m_Dlg;

    PushButton *m_cmdHelp = nullptr;
    PushButton *m_cmdGoBack = nullptr;
    Label *m_lblHead = nullptr;
    PushButton *m_cmdCloseHelp = nullptr;
    TabControl *m_tabHelp = nullptr;
    TabControl *m_tabTab = nullptr;

    std::array<TabPage *, 8> m_pan{};
    std::array<TabPage *, 8> m_hlp{};
    std::array<PushButton *, 6> m_cmdExit{};
    std::array<HoverLink *, 4> m_lnkEdition{};
    std::array<HoverLink *, 2> m_lnkMakeConfig{};
    std::array<HoverLink *, 2> m_lnkWeb{};
    std::array<HoverLink *, 3> m_lnkNetzDir{};
    std::array<HoverLink *, 2> m_lnkSQLServerTest{};
    std::array<FlatEdit *, 4> m_txtLogin{};
    std::array<FlatEdit *, 4> m_txtLoginChk{};
    std::array<Label *, 10> m_lblLogin{};
    std::array<Label *, 28> m_lblInf{};
    std::array<Label *, 11> m_lblHlp{};
    std::array<QLabel *, 6> m_img{};

    Label *m_lblPerHead = nullptr;
    ProgressBar *m_prgss = nullptr;
    InfoPanel *m_infPersonal = nullptr;
    Label *m_lblStat = nullptr;
    PushButton *m_cmdStartKontora = nullptr;

    HoverLink *m_lnkMakeClient = nullptr;
    HoverLink *m_lnkMakeFirstNetz = nullptr;
    HoverLink *m_hovAppPath = nullptr;
    InfoPanel *m_pnlInf = nullptr;
    PushButton *m_cmdNetzEdOK = nullptr;
    PushButton *m_cmdSBEdOK = nullptr;
    PushButton *m_cmdProEdOK = nullptr;
    Label *m_lblDVerPfad = nullptr;
    HoverLink *m_lnkMakeKTClient = nullptr;
    TabPage *m_Hider = nullptr;
    Label *m_lblHideText = nullptr;
};
