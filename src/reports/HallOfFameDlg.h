#pragma once
#include "framework/Controls.h"
#include "framework/Dialog.h"

#include <string>
#include <vector>

class CKorDoc;

// Hall of Fame Inductees: every player the league's training camps elected, oldest election
// first, as "PG <name> was elected in 2003."; a double click opens his Year by Year Stats.
class CHallOfFameDlg : public fw::Dialog {
public:
    enum Control : int { kInductees = 107, kCareerStats = 1399 };
    static constexpr int kTemplateId = 285;
    static constexpr int kHelpTopic = 35;

    struct Inductee {
        std::string text;
        int playerId = 0;
    };

    CHallOfFameDlg();

    // Set by the opener before the dialog runs.
    std::string m_strLeague;
    std::string m_strFolder;
    CKorDoc* m_pDoc = nullptr;

    fw::ListBox m_lbInductees;
    // The id of each list line, index = line number.
    std::vector<int> m_nPlayerIds;

    // The inductees of a Hall of Fame file's lines, in file order, up to the first blank line.
    static std::vector<Inductee> ReadInductees(const std::vector<std::string>& lines);

    bool OnInitDialog() override;
    void DoDataExchange(fw::DataExchange& dx) override;
    void ReadHallOfFame();
    void OnDblclkInductee();
    void OnPlayerCareerStats();

private:
    void OpenCareer(bool withContract);
};
