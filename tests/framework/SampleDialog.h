/*
 * Gives tests a dialog whose inline handlers only append a line of text to one shared vector, so a
 * test can read back which handlers ran, in what order and with which argument. The members with
 * starting values are separate from that log and give data exchange something known to show.
 */
#pragma once
// A sample dialog written as the program's dialogs are: template, ids, handler table, data
// exchange. Its layout is the defensive-assignments dialog's.
#include "framework/Dialog.h"

#include <string>
#include <vector>

class CSampleDlg : public fw::Dialog {
public:
    enum Control : int {
        kVisitor = 1168,
        kHome = 1169,
        kTeamName = 1178,
        kPlayerList = 108,
        kDefenderList = 1297,
        kOffense = 1308,
        kDefense = 1307,
        kBox1 = 1232,
        kBox5 = 1236,
        kYear = 1388,
        kRate = 1389,
        kCareer = 1384,
        kInjNone = 1310,
        kInjStat = 1311,
        kInjRandom = 1312,
        kSpeed = 1400,
    };
    CSampleDlg();

    std::string m_strTeamName = "Visitors";
    int m_nYear = 2000;
    double m_dRate = 1.5;
    bool m_bCareer = true;
    int m_nInjuries = 1;
    int m_nBox1 = 2;
    int m_nSpeed = 40;
    fw::ListBox m_listPlayers;
    fw::ListCtrl m_listOffense;

    std::vector<std::string> calls;  // what the handlers saw

protected:
    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;

public:
    void OnVisitor() { calls.push_back("visitor"); }
    void OnHome() { calls.push_back("home"); }
    void OnSwap(const fw::Notify& n) { calls.push_back("swap " + std::to_string(n.item)); }
    // The id is logged because one handler can take several boxes: kBox5 gives "box 1236".
    void OnBox(int id) { calls.push_back("box " + std::to_string(id)); }
    void OnPlayerFocus() { calls.push_back("focus players"); }
    // Reads the control at the moment of the call, so the entry holds the text in the edit then;
    // m_strTeamName is left as it was.
    void OnNameChange() { calls.push_back("name " + GetDlgItemText(kTeamName)); }
    void OnColumn(const fw::Notify& n) { calls.push_back("column " + std::to_string(n.column)); }
    void OnRowClick(const fw::Notify& n) { calls.push_back("row " + std::to_string(n.item)); }
    void OnRowDouble(const fw::Notify& n) { calls.push_back("double " + std::to_string(n.item)); }
    void OnSpeed(const fw::Notify& n) { calls.push_back("speed " + std::to_string(n.pos)); }
    void OnFailingCommand();
};

const fw::DialogTemplate& SampleTemplate();
