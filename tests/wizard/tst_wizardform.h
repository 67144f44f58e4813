/*
 * Declares the Qt Test slots for the wizard form. QtTest runs init before each test function and
 * cleanup after it, and runs each slot that has a matching _data slot once for every row that slot
 * adds.
 */
#pragma once

#include <QObject>

// The wizard form driven through its controls: start state, pages, header, navigation, quick
// help, links, closing and the clean-up.
class TestWizardForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Called before every test function, so each one starts from a fresh state.
    void init();
    // Called after every test function, including one that failed.
    void cleanup();

    void startState();
    void pages_data();
    void pages();
    void headerTemplateKept();
    void headerTakesAnyText_data();
    void headerTakesAnyText();
    void editionLinks_data();
    void editionLinks();
    void helpShowsPageItWasOpenedFor_data();
    void helpShowsPageItWasOpenedFor();
    void backClosesHelp();
    void helpButtonPressedTwice();
    void helpCoversThePageForTheKeyboard();
    void configFilePage_data();
    void configFilePage();
    void professionalPagePrefill_data();
    void professionalPagePrefill();
    void webLinks_data();
    void webLinks();
    void productFolderLink_data();
    void productFolderLink();
    void closeButtons_data();
    void closeButtons();
    void closeRightAfterStart();
    void escape_data();
    void escape();
    void mnemonic();
    void tabOrder_data();
    void tabOrder();
    void tabVisitsOnlyVisibleControls_data();
    void tabVisitsOnlyVisibleControls();
    void enterPressesFocusedButton_data();
    void enterPressesFocusedButton();
    void okIsDefaultButton();
    void focusIsVisible_data();
    void focusIsVisible();
    void namesForTestsAndScreenReaders();
};
