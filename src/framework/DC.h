#pragma once
#include "framework/Gdi.h"
#include "framework/Types.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

// Drawing contexts. A DC draws on a window (handed to OnDraw / OnPaint / DrawItem), in an
// off-screen buffer, or on a printer page. All coordinates are logical; the default mapping
// is one logical unit per pixel. A DC without a device (no window yet, no toolkit) accepts
// every call and draws nothing, so drawing code runs in tests without a display.
namespace fw {

class DCPeer;

// DrawText formats.
enum DrawTextFormat : unsigned {
    DT_LEFT = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_NOCLIP = 0x100,
    DT_CALCRECT = 0x400,
    DT_NOPREFIX = 0x800,
    DT_END_ELLIPSIS = 0x8000,
};
// Text alignment of TextOut: the reference point is the text's top-left by default.
enum TextAlign : unsigned {
    TA_LEFT = 0,
    TA_TOP = 0,
    TA_RIGHT = 2,
    TA_CENTER = 6,
    TA_BOTTOM = 8,
    TA_BASELINE = 24,
};
enum BkMode { Transparent = 1, Opaque = 2 };
enum MapMode { MM_TEXT = 1, MM_ISOTROPIC = 7, MM_ANISOTROPIC = 8 };
// GetDeviceCaps indexes.
enum DeviceCap { HORZRES = 8, VERTRES = 10, LOGPIXELSX = 88, LOGPIXELSY = 90 };

class DC {
public:
    DC();
    explicit DC(std::unique_ptr<DCPeer> peer);
    virtual ~DC();
    DC(const DC&) = delete;
    DC& operator=(const DC&) = delete;

    bool HasDevice() const { return m_pPeer != nullptr; }

    // ---- state ----
    const Font* SelectObject(const Font* font);  // returns the previous font (null: default)
    static FontSpec DefaultFont();  // what a device draws in with no font selected
    void SelectObject(const Pen& pen) { m_pen = pen; }
    Color SetTextColor(Color c)
    {
        Color o = m_textColor;
        m_textColor = c;
        return o;
    }
    Color GetTextColor() const { return m_textColor; }
    Color SetBkColor(Color c)
    {
        Color o = m_bkColor;
        m_bkColor = c;
        return o;
    }
    Color GetBkColor() const { return m_bkColor; }
    int SetBkMode(int mode)
    {
        int o = m_nBkMode;
        m_nBkMode = mode;
        return o;
    }
    unsigned SetTextAlign(unsigned align)
    {
        unsigned o = m_nTextAlign;
        m_nTextAlign = align;
        return o;
    }
    int SaveDC();
    void RestoreDC(int saved = -1);
    // Clipping, in logical coordinates; IntersectClipRect narrows the current clip.
    void IntersectClipRect(const Rect& r);
    void SelectClipRect(const Rect& r);  // replaces the clip
    void ResetClip();
    Rect GetClipBox() const;

    // ---- mapping ----
    int SetMapMode(int mode);
    int GetMapMode() const { return m_nMapMode; }
    void SetWindowExt(int cx, int cy) { m_windowExt = {cx, cy}; }
    void SetViewportExt(int cx, int cy) { m_viewportExt = {cx, cy}; }
    void SetViewportOrg(int x, int y) { m_viewportOrg = {x, y}; }
    void SetWindowOrg(int x, int y) { m_windowOrg = {x, y}; }
    Point LPtoDP(Point p) const;
    Rect LPtoDP(const Rect& r) const;
    Point DPtoLP(Point p) const;
    int GetDeviceCaps(int index) const;

    // ---- drawing ----
    void FillSolidRect(const Rect& r, Color c);
    void FillRect(const Rect& r, const Brush& b) { FillSolidRect(r, b.GetColor()); }
    void FrameRect(const Rect& r, Color c);
    void Rectangle(const Rect& r);  // current pen, filled with the background colour
    void MoveTo(int x, int y) { m_pos = {x, y}; }
    void LineTo(int x, int y);
    void DrawFocusRect(const Rect& r);
    // TextOut at (x, y) with the current font, colours and text alignment.
    void TextOut(int x, int y, const std::string& text);
    // Text in a rectangle with a DrawTextFormat; returns the text's height. With DT_CALCRECT
    // the rectangle is set to the text's extent and nothing is drawn: a single line's, or the
    // lines' as the device lays them out (wrapped at the rectangle's width with DT_WORDBREAK).
    int DrawText(const std::string& text, Rect& r, unsigned format);
    int DrawText(const std::string& text, const Rect& r, unsigned format);
    Size GetTextExtent(const std::string& text) const;
    // A name that gives way: `text` cut at its end with an ellipsis to fit `width`, whole when it
    // fits. Its last `keptEnd` bytes (a note such as a record) stay whole while the text before
    // them gives way, unless even they do not fit.
    std::string GiveWay(const std::string& text, int width, size_t keptEnd = 0) const;
    // Average character width and height of the selected font (as text metrics give them).
    Size GetTextMetrics() const;
    void DrawBitmap(const Bitmap& bmp, int x, int y);
    void TileBitmap(const Bitmap& bmp, const Rect& r);
    void DrawIcon(const Icon& icon, int x, int y, bool disabled = false);
    // Copies a rectangle of another context (an off-screen buffer) to (x, y).
    void BitBlt(int x, int y, int cx, int cy, DC& source, int sx, int sy);

    // Texts drawn so far with their logical positions: what a printout holds, for tests.
    struct Drawn {
        int x;
        int y;
        std::string text;
        int width = 0;  // in logical units, as the font selected then measures it
    };
    const std::vector<Drawn>& DrawnTexts() const { return m_drawn; }
    void RecordTexts(bool on) { m_bRecord = on; }

    DCPeer* Peer() const { return m_pPeer.get(); }

protected:
    void SetPeer(std::unique_ptr<DCPeer> peer);
    FontSpec DeviceFont() const;  // the selected font with its height in device pixels

private:
    struct State {
        const Font* font;
        Color text, bk;
        int bkMode;
        unsigned align;
        Pen pen;
        int mapMode;
        Size wExt, vExt;
        Point vOrg, wOrg;
        bool clipped;
        Rect clip;
    };
    double ScaleX() const;
    double ScaleY() const;
    Size TextBoxExtent(const std::string& text, int width, unsigned format) const;

    std::unique_ptr<DCPeer> m_pPeer;
    const Font* m_pFont = nullptr;
    Color m_textColor = kBlack;
    Color m_bkColor = kWhite;
    int m_nBkMode = Opaque;
    unsigned m_nTextAlign = TA_LEFT | TA_TOP;
    Pen m_pen;
    Point m_pos;
    int m_nMapMode = MM_TEXT;
    Size m_windowExt{1, 1};
    Size m_viewportExt{1, 1};
    Point m_viewportOrg;
    Point m_windowOrg;
    bool m_bClipped = false;
    Rect m_clip;  // device coordinates
    std::vector<State> m_saved;
    std::vector<Drawn> m_drawn;
    bool m_bRecord = false;
};

// An off-screen buffer compatible with a window's DC: draw into it, then BitBlt it out.
class MemoryDC : public DC {
public:
    MemoryDC(DC& target, const Rect& area);
};

// A printer page context, from PrintDialog. Printed texts are also recorded (DrawnTexts).
class PrinterDC : public DC {
public:
    explicit PrinterDC(std::unique_ptr<DCPeer> peer);
    ~PrinterDC() override;
    int StartDoc(const std::string& name);
    int StartPage();
    int EndPage();
    int EndDoc();
    int PageCount() const { return m_nPages; }
    const std::string& DocumentName() const { return m_strDoc; }

private:
    std::string m_strDoc;
    int m_nPages = 0;
    bool m_bInPage = false;
};

// The standard print dialog. DoModal returns IDOK with a printer context, IDCANCEL without.
// When printing to a PDF file is asked (SetPrintToPdf, or the setting "PrintToPdf" of the
// application's settings), no dialog shows and the context writes that file.
class PrintDialog {
public:
    PrintDialog();
    ~PrintDialog();
    int m_nFromPage = 1, m_nToPage = 1, m_nMinPage = 1, m_nMaxPage = 1;
    int DoModal();
    // The printer context after IDOK; the caller owns it. Null after IDCANCEL.
    std::unique_ptr<PrinterDC> TakePrinterDC();

private:
    std::unique_ptr<PrinterDC> m_pDC;
};

// Printing goes to this PDF file instead of a printer while set (empty: back to the dialog).
void SetPrintToPdf(const std::string& path);
const std::string& PrintToPdfPath();
// The printer contexts of the print jobs run since the last call, for tests that check what a
// printout held (texts and positions); the jobs' PDF files are written as usual.
std::vector<std::vector<DC::Drawn>> TakePrintedJobs();

}  // namespace fw
