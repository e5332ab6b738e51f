#pragma once
#include <string>

#include "framework/FrameWnd.h"

class CKorDoc;

// The main view: the game screen with its buttons and lists, and the game in progress (the
// possession driver and the play loop live here because they drive the screen). Its game state
// works the same whether or not its window was ever created, so tests and benchmarks play games
// without a display.
class CKorView : public fw::View {
public:
    CKorView();
    ~CKorView() override;
    CKorView(const CKorView&) = delete;
    CKorView& operator=(const CKorView&) = delete;

    CKorDoc* GetDocument() const;

    // --- Construction, layout and drawing of the game screen ---

    // --- Start-up and shutdown ---

    // --- Possession driver and possession events ---

    // --- Computer coaching ---

    // --- Play loop, simulation commands, end of game, game logs ---

    // --- Playoffs ---

    // --- View commands ---
};
