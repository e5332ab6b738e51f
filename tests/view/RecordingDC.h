/*
 * Passes drawing calls through a peer that appends fills and texts to a log owned by the context,
 * while measurements are fixed numbers independent of the font. Fills and texts go to separate
 * lists, so call order survives within each list but not between them.
 */
#pragma once
// A drawing context that records what is drawn (fills and texts with their colours), so the
// look of owner-drawn controls can be checked without a display.
#include "framework/Backend.h"
#include "framework/DC.h"

#include <memory>
#include <string>
#include <vector>

struct DrawLog {
    struct Fill {
        fw::Rect rect;
        fw::Color color;
    };
    struct Text {
        std::string text;
        fw::Color color;
    };
    std::vector<Fill> fills;
    std::vector<Text> texts;
};

class RecordingPeer : public fw::DCPeer {
public:
    explicit RecordingPeer(DrawLog& log) : m_log(log) {}
    void FillRect(const fw::Rect& r, fw::Color c) override { m_log.fills.push_back({r, c}); }
    void Line(fw::Point, fw::Point, fw::Color, int) override {}
    void FocusRect(const fw::Rect&) override {}
    void DrawText(const std::string& text, const fw::Rect&, unsigned, const fw::FontSpec&, fw::Color color,
                  const fw::Color*) override
    {
        m_log.texts.push_back({text, color});
    }
    void TextOut(fw::Point, unsigned, const std::string& text, const fw::FontSpec&, fw::Color color,
                 const fw::Color*) override
    {
        m_log.texts.push_back({text, color});
    }
    // Counts bytes, line breaks included: "Play" measures 4 * 6 = 24 by 13.
    fw::Size TextExtent(const fw::FontSpec&, const std::string& text) override { return {6 * int(text.size()), 13}; }
    fw::Size TextMetrics(const fw::FontSpec&) override { return {6, 13}; }
    // Clipping is ignored, so text outside the clip is logged too.
    void SetClip(const fw::Rect*) override {}
    void DrawPicture(const char*, int, const fw::Rect&, bool, bool) override {}
    void Blit(fw::Point, fw::Size, fw::DCPeer&, fw::Point) override {}
    int DeviceCaps(int) override { return 96; }

private:
    DrawLog& m_log;
};

class RecordingDC : public fw::DC {
public:
    // The base is built before log, so the peer's constructor may only bind the reference;
    // appending there would use vectors not yet constructed.
    RecordingDC() : fw::DC(std::make_unique<RecordingPeer>(log)) {}
    DrawLog log;
};
