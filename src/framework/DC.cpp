/*
 * Turns drawing calls in logical coordinates into DCPeer calls in device pixels, passing the font
 * and colours along with each text. A context without a peer still keeps its state and can
 * measure: text sizes then come from the current Backend, or from an estimate when there is none.
 * Sizes are taken in device pixels with DeviceFont and scaled back to logical units, while the
 * clip stays in device pixels. For printing, PrintDialog::DoModal makes a PrinterDC; its StartDoc,
 * StartPage, EndPage and EndDoc run in that order, and EndDoc files the recorded texts for
 * TakePrintedJobs.
 */
#include "framework/DC.h"

#include "framework/Application.h"
#include "framework/Backend.h"

#include <algorithm>
#include <cmath>

namespace fw {

// Defined here because the header only declares DCPeer, and unique_ptr needs the complete type to
// destroy it.
DC::DC() = default;
DC::DC(std::unique_ptr<DCPeer> peer) : m_pPeer(std::move(peer)) {}
DC::~DC() = default;

void DC::SetPeer(std::unique_ptr<DCPeer> peer) { m_pPeer = std::move(peer); }

// Keeps the pointer, not a copy: the font must outlive its selection, since DeviceFont reads it at
// each text call.
const Font* DC::SelectObject(const Font* font)
{
    const Font* old = m_pFont;
    m_pFont = font;
    return old;
}

// Returns the new depth, counted from 1, which RestoreDC takes to come back to this state. The pen
// position of MoveTo is not part of it.
int DC::SaveDC()
{
    m_saved.push_back(State{m_pFont, m_textColor, m_bkColor, m_nBkMode, m_nTextAlign, m_pen, m_nMapMode, m_windowExt,
                            m_viewportExt, m_viewportOrg, m_windowOrg, m_bClipped, m_clip});
    return int(m_saved.size());
}

// A negative number restores the latest state; a positive one restores that level and drops it
// with those above. With three saved, RestoreDC(2) leaves one. Zero wraps to a huge index and is
// ignored, like a level that was not saved.
void DC::RestoreDC(int saved)
{
    if (m_saved.empty())
        return;
    size_t index = saved < 0 ? m_saved.size() - 1 : size_t(saved - 1);
    if (index >= m_saved.size())
        return;
    // Copied first, because the resize destroys the entry.
    const State s = m_saved[index];
    m_saved.resize(index);
    m_pFont = s.font;
    m_textColor = s.text;
    m_bkColor = s.bk;
    m_nBkMode = s.bkMode;
    m_nTextAlign = s.align;
    m_pen = s.pen;
    m_nMapMode = s.mapMode;
    m_windowExt = s.wExt;
    m_viewportExt = s.vExt;
    m_viewportOrg = s.vOrg;
    m_windowOrg = s.wOrg;
    m_bClipped = s.clipped;
    m_clip = s.clip;
    // The peer holds the clip between calls, so it must be told; fonts and colours travel with
    // each call instead.
    if (m_pPeer)
        m_pPeer->SetClip(m_bClipped ? &m_clip : nullptr);
}

void DC::IntersectClipRect(const Rect& r)
{
    // The clip is fixed in device pixels here, so a later change of mapping does not move it on
    // the device.
    Rect d = LPtoDP(r);
    m_clip = m_bClipped ? m_clip.Intersect(d) : d;
    m_bClipped = true;
    if (m_pPeer)
        m_pPeer->SetClip(&m_clip);
}

void DC::SelectClipRect(const Rect& r)
{
    m_clip = LPtoDP(r);
    m_bClipped = true;
    if (m_pPeer)
        m_pPeer->SetClip(&m_clip);
}

void DC::ResetClip()
{
    m_bClipped = false;
    if (m_pPeer)
        m_pPeer->SetClip(nullptr);
}

Rect DC::GetClipBox() const
{
    // No clip reads as a default Rect, not as the whole surface.
    if (!m_bClipped)
        return Rect{};
    Point a = DPtoLP({m_clip.left, m_clip.top});
    Point b = DPtoLP({m_clip.right, m_clip.bottom});
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

int DC::SetMapMode(int mode)
{
    int old = m_nMapMode;
    m_nMapMode = mode;
    return old;
}

// Device pixels per logical unit, negative when the axis is flipped. MM_ISOTROPIC uses the smaller
// magnitude for both axes and keeps each sign: a window of 100 by 100 on a viewport of 200 by -300
// gives 2 and -2. A zero window extent falls back to 1 to avoid dividing by it.
double DC::ScaleX() const
{
    if (m_nMapMode == MM_TEXT || m_windowExt.cx == 0)
        return 1.0;
    double sx = double(m_viewportExt.cx) / m_windowExt.cx;
    if (m_nMapMode == MM_ISOTROPIC && m_windowExt.cy != 0) {
        double sy = double(m_viewportExt.cy) / m_windowExt.cy;
        double m = std::min(std::fabs(sx), std::fabs(sy));
        sx = sx < 0 ? -m : m;
    }
    return sx;
}

double DC::ScaleY() const
{
    if (m_nMapMode == MM_TEXT || m_windowExt.cy == 0)
        return 1.0;
    double sy = double(m_viewportExt.cy) / m_windowExt.cy;
    if (m_nMapMode == MM_ISOTROPIC && m_windowExt.cx != 0) {
        double sx = double(m_viewportExt.cx) / m_windowExt.cx;
        double m = std::min(std::fabs(sx), std::fabs(sy));
        sy = sy < 0 ? -m : m;
    }
    return sy;
}

// With a scale of 2, window origin 10 and viewport origin 5, x = 30 becomes (30 - 10) * 2 + 5 =
// 45; DPtoLP takes 45 back to 30.
Point DC::LPtoDP(Point p) const
{
    return Point{int(std::lround((p.x - m_windowOrg.x) * ScaleX())) + m_viewportOrg.x,
                 int(std::lround((p.y - m_windowOrg.y) * ScaleY())) + m_viewportOrg.y};
}

Rect DC::LPtoDP(const Rect& r) const
{
    Point a = LPtoDP(Point{r.left, r.top});
    Point b = LPtoDP(Point{r.right, r.bottom});
    // A negative scale swaps the corners, so they are put in order again.
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Point DC::DPtoLP(Point p) const
{
    return Point{int(std::lround((p.x - m_viewportOrg.x) / ScaleX())) + m_windowOrg.x,
                 int(std::lround((p.y - m_viewportOrg.y) / ScaleY())) + m_windowOrg.y};
}

int DC::GetDeviceCaps(int index) const
{
    if (m_pPeer)
        return m_pPeer->DeviceCaps(index);
    switch (index) {
    case HORZRES: return ScreenWidth();
    case VERTRES: return ScreenHeight();
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    default: return 0;
    }
}

FontSpec DC::DefaultFont() { return FontSpec{"Arial", -13, 400}; }

// The height is scaled by the size of ScaleY alone, so its sign, which tells character height from
// cell height, survives: -13 at 1.5 gives -20. A height that rounds to zero becomes -1, so the
// font keeps a size.
FontSpec DC::DeviceFont() const
{
    FontSpec f = m_pFont && m_pFont->IsCreated() ? m_pFont->Description() : DefaultFont();
    if (f.height == 0)
        f.height = -13;
    f.height = int(std::lround(f.height * std::fabs(ScaleY())));
    if (f.height == 0)
        f.height = -1;
    return f;
}

void DC::FillSolidRect(const Rect& r, Color c)
{
    // The fill colour stays behind as the background colour, even without a device, and later
    // opaque text and Rectangle use it.
    m_bkColor = c;
    if (m_pPeer)
        m_pPeer->FillRect(LPtoDP(r), c);
}

void DC::FrameRect(const Rect& r, Color c)
{
    if (!m_pPeer)
        return;
    // Four fills inside the mapped rectangle, each one device pixel thick at every scale.
    Rect d = LPtoDP(r);
    m_pPeer->FillRect(Rect{d.left, d.top, d.right, d.top + 1}, c);
    m_pPeer->FillRect(Rect{d.left, d.bottom - 1, d.right, d.bottom}, c);
    m_pPeer->FillRect(Rect{d.left, d.top, d.left + 1, d.bottom}, c);
    m_pPeer->FillRect(Rect{d.right - 1, d.top, d.right, d.bottom}, c);
}

void DC::Rectangle(const Rect& r)
{
    if (!m_pPeer)
        return;
    Rect d = LPtoDP(r);
    m_pPeer->FillRect(d, m_bkColor);
    FrameRect(r, m_pen.GetColor());
}

void DC::LineTo(int x, int y)
{
    if (m_pPeer)
        m_pPeer->Line(LPtoDP(m_pos), LPtoDP(Point{x, y}), m_pen.GetColor(), std::max(1, m_pen.Width()));
    // The position moves without a device too, so a chain of LineTo calls stays consistent.
    m_pos = {x, y};
}

void DC::DrawFocusRect(const Rect& r)
{
    if (m_pPeer)
        m_pPeer->FocusRect(LPtoDP(r));
}

void DC::TextOut(int x, int y, const std::string& text)
{
    // Recorded in logical units and before the peer is checked, so a context without a device
    // records as well.
    if (m_bRecord)
        m_drawn.push_back(Drawn{x, y, text, GetTextExtent(text).cx});
    if (m_pPeer)
        m_pPeer->TextOut(LPtoDP(Point{x, y}), m_nTextAlign, text, DeviceFont(), m_textColor,
                         m_nBkMode == Opaque ? &m_bkColor : nullptr);
}

int DC::DrawText(const std::string& text, Rect& r, unsigned format)
{
    if (format & DT_CALCRECT) {
        // The wrapping width is read from r before r.right is overwritten.
        const Size s = (format & DT_SINGLELINE) ? GetTextExtent(text) : TextBoxExtent(text, r.Width(), format);
        r.right = r.left + s.cx;
        r.bottom = r.top + s.cy;
        return s.cy;
    }
    if (m_bRecord)
        m_drawn.push_back(Drawn{r.left, r.top, text, GetTextExtent(text).cx});
    if (m_pPeer)
        m_pPeer->DrawText(text, LPtoDP(r), format, DeviceFont(), m_textColor,
                          m_nBkMode == Opaque ? &m_bkColor : nullptr);
    return GetTextExtent(text).cy;
}

int DC::DrawText(const std::string& text, const Rect& r, unsigned format)
{
    // The copy must not be const, or the call would choose this same overload and recurse.
    // DT_CALCRECT is removed because its result would be lost in the copy and nothing would be
    // drawn.
    Rect copy = r;
    return DrawText(text, copy, format & ~unsigned(DT_CALCRECT));
}

Size DC::GetTextExtent(const std::string& text) const
{
    const FontSpec f = DeviceFont();
    Size d;
    if (m_pPeer)
        d = m_pPeer->TextExtent(f, text);
    else if (Backend* b = CurrentBackend())
        d = b->TextExtent(f, text);
    else {
        // The estimate takes half the height per byte, and for a negative height adds room for the
        // line: at -13, "abc" measures 18 by 16.
        const int h = std::abs(f.height);
        d = Size{int(text.size()) * std::max(1, h / 2), f.height < 0 ? h + h / 6 + 1 : h};
    }
    const double sx = std::fabs(ScaleX()), sy = std::fabs(ScaleY());
    return Size{int(std::lround(d.cx / sx)), int(std::lround(d.cy / sy))};
}

std::string DC::GiveWay(const std::string& text, int width, size_t keptEnd) const
{
    const FontSpec f = DeviceFont();
    // The peer and the backend cut in device pixels, so the logical width is scaled first. With
    // neither of them the text comes back whole.
    const int room = int(std::lround(width * std::fabs(ScaleX())));
    keptEnd = std::min(keptEnd, text.size());
    if (m_pPeer)
        return m_pPeer->GiveWay(f, text, room, keptEnd);
    if (Backend* b = CurrentBackend())
        return b->GiveWay(f, text, room, keptEnd);
    return text;
}

Size DC::TextBoxExtent(const std::string& text, int width, unsigned format) const
{
    const double sx = std::fabs(ScaleX()), sy = std::fabs(ScaleY());
    if (m_pPeer) {
        const Size d = m_pPeer->TextBoxExtent(DeviceFont(), text, int(std::lround(width * sx)), format);
        // A negative width from the peer means no layout, and the lines are measured one by one
        // instead.
        if (d.cx >= 0)
            return Size{int(std::lround(d.cx / sx)), int(std::lround(d.cy / sy))};
    }
    // One extent per line, unwrapped.
    Size total;
    // The widest line gives the width and the heights add up. The part after a final line break
    // counts as a line of its own, and an empty text is one line.
    for (size_t start = 0;;) {
        const size_t end = text.find('\n', start);
        const Size line = GetTextExtent(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        total.cx = std::max(total.cx, line.cx);
        total.cy += line.cy;
        if (end == std::string::npos)
            return total;
        start = end + 1;
    }
}

Size DC::GetTextMetrics() const
{
    const FontSpec f = DeviceFont();
    Size d;
    if (m_pPeer)
        d = m_pPeer->TextMetrics(f);
    else if (Backend* b = CurrentBackend())
        d = b->TextMetrics(f);
    else {
        const int h = std::abs(f.height);
        d = Size{std::max(1, h / 2), f.height < 0 ? h + h / 6 + 1 : h};
    }
    const double sx = std::fabs(ScaleX()), sy = std::fabs(ScaleY());
    return Size{int(std::lround(d.cx / sx)), int(std::lround(d.cy / sy))};
}

void DC::DrawBitmap(const Bitmap& bmp, int x, int y)
{
    if (!m_pPeer || bmp.ResourceId() == 0)
        return;
    // The picture's size is taken as logical units, so it grows and shrinks with the mapping.
    Size s = bmp.GetSize();
    m_pPeer->DrawPicture("bitmap", bmp.ResourceId(), LPtoDP(Rect{x, y, x + s.cx, y + s.cy}), false, false);
}

void DC::TileBitmap(const Bitmap& bmp, const Rect& r)
{
    if (m_pPeer && bmp.ResourceId() != 0)
        m_pPeer->DrawPicture("bitmap", bmp.ResourceId(), LPtoDP(r), true, false);
}

void DC::DrawIcon(const Icon& icon, int x, int y, bool disabled)
{
    if (!m_pPeer || icon.ResourceId() == 0)
        return;
    Size s = icon.GetSize();
    m_pPeer->DrawPicture("icon", icon.ResourceId(), LPtoDP(Rect{x, y, x + s.cx, y + s.cy}), false, disabled);
}

void DC::BitBlt(int x, int y, int cx, int cy, DC& source, int sx, int sy)
{
    if (!m_pPeer || !source.m_pPeer)
        return;
    // Each point goes through its own context's mapping, so a MemoryDC is read with the same
    // logical coordinates as its target.
    Point d = LPtoDP(Point{x, y});
    Point s = source.LPtoDP(Point{sx, sy});
    m_pPeer->Blit(d, Size{cx, cy}, *source.m_pPeer, s);
}

// Moves the window origin to the area's corner: for an area at (10, 20), logical (10, 20) is the
// buffer's pixel (0, 0). Without a device on the target there is no buffer and drawing does
// nothing. An empty area still gets one pixel.
MemoryDC::MemoryDC(DC& target, const Rect& area)
{
    if (target.HasDevice())
        if (Backend* b = CurrentBackend())
            SetPeer(b->CreateMemory(Size{std::max(1, area.Width()), std::max(1, area.Height())}));
    SetWindowOrg(area.left, area.top);
}

// ---- printing ----

namespace {
std::string g_pdfPath;
std::vector<std::vector<DC::Drawn>> g_jobs;
}  // namespace

void SetPrintToPdf(const std::string& path) { g_pdfPath = path; }
const std::string& PrintToPdfPath() { return g_pdfPath; }

std::vector<std::vector<DC::Drawn>> TakePrintedJobs()
{
    std::vector<std::vector<DC::Drawn>> jobs;
    // The swap hands over the jobs and leaves the list empty for the next call.
    jobs.swap(g_jobs);
    return jobs;
}

PrinterDC::PrinterDC(std::unique_ptr<DCPeer> peer) : DC(std::move(peer)) { RecordTexts(true); }

// Closes a page and a document left open. This has to happen here, while the base class still
// holds the peer.
PrinterDC::~PrinterDC()
{
    if (m_bInPage)
        EndPage();
    if (!m_strDoc.empty())
        EndDoc();
}

int PrinterDC::StartDoc(const std::string& name)
{
    // A non-empty name marks the document as open for EndDoc and the destructor, so an empty one
    // is kept as a space.
    m_strDoc = name.empty() ? std::string(" ") : name;
    m_nPages = 0;
    if (Peer() && !Peer()->StartDoc(name))
        return -1;
    return 1;
}

int PrinterDC::StartPage()
{
    // The peer is told only between pages: three pages make two NewPage calls.
    if (m_nPages > 0 && Peer())
        Peer()->NewPage();
    ++m_nPages;
    m_bInPage = true;
    return 1;
}

int PrinterDC::EndPage()
{
    m_bInPage = false;
    return 1;
}

int PrinterDC::EndDoc()
{
    if (m_strDoc.empty())
        return -1;
    if (Peer())
        Peer()->EndDoc();
    g_jobs.push_back(DrawnTexts());
    // Clearing the name marks the document as closed, so the destructor does not end it twice.
    m_strDoc.clear();
    return 1;
}

PrintDialog::PrintDialog() = default;
PrintDialog::~PrintDialog() = default;

int PrintDialog::DoModal()
{
    // The path given to SetPrintToPdf wins over the application's setting.
    std::string path = g_pdfPath;
    if (path.empty())
        if (Application* app = App())
            path = app->GetProfileString("Settings", "PrintToPdf");
    Backend* b = CurrentBackend();
    if (!b) {
        // No toolkit: a PDF request still records what would be printed.
        if (path.empty())
            return IDCANCEL;
        m_pDC = std::make_unique<PrinterDC>(nullptr);
        return IDOK;
    }
    std::unique_ptr<DCPeer> peer = b->CreatePrinter(path);
    // No peer counts as cancelled, and m_pDC is left as it was.
    if (!peer)
        return IDCANCEL;
    m_pDC = std::make_unique<PrinterDC>(std::move(peer));
    return IDOK;
}

std::unique_ptr<PrinterDC> PrintDialog::TakePrinterDC() { return std::move(m_pDC); }

}  // namespace fw
