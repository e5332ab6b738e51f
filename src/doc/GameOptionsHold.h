#pragma once
#include "doc/KorDoc.h"

// Holds the options offer of a league nobody controls for the length of a command that
// replaces the open league, so that it is made once, over the league the command leaves open
// (the view's OfferHeldGameOptions), rather than over the old league on the way and again
// after the save in between. Left without that offer, the hold ends with nothing waiting.
// A hold made inside another leaves the offer to the outer one.
class CGameOptionsHold {
public:
    explicit CGameOptionsHold(CKorDoc& doc) : m_doc(doc), m_outer(!doc.m_bGameOptionsHeld)
    {
        doc.m_bGameOptionsHeld = true;
    }
    ~CGameOptionsHold()
    {
        if (m_outer && m_doc.m_bGameOptionsHeld)
            m_doc.m_bGameOptionsHeld = m_doc.m_bGameOptionsWaiting = false;
    }
    CGameOptionsHold(const CGameOptionsHold&) = delete;
    CGameOptionsHold& operator=(const CGameOptionsHold&) = delete;

private:
    CKorDoc& m_doc;
    bool m_outer;
};
