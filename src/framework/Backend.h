#pragma once
#include "framework/Dialog.h"
#include "framework/Gdi.h"
#include "framework/Types.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

// The interface between the framework and a toolkit. The framework's objects hold their
// content; a peer is the toolkit window of one object and shows that content. Only
// framework/qt implements these; nothing else in the program uses this header.
namespace fw {

class Wnd;

// What changed in a window's content (Update's aspect); index: the row or pane concerned.
enum Aspect : int {
    AText,
    AEnabled,
    AVisible,
    ARect,
    AFont,
    AStyle,
    AToolTip,
    ACursor,
    AItems,  // the whole list (rows, columns) changed
    AItemInserted,
    AItemRemoved,
    AItemChanged,
    ASelection,
    ACheck,
    ARange,
    APos,
    AColors,
    AIcon,
    ALimit,
    ATicks,
    APages,  // property sheet pages
    APaneText,
    AButtons,
    ADock,
    AMinSize,        // a view's least client size
    AEditSelection,  // the selected part of an edit box's text or a combo box's edit field's
};

class WndPeer {
public:
    virtual ~WndPeer() = default;
    virtual void Update(int aspect, int index) = 0;
    virtual void Rebind(Wnd& owner) = 0;
    virtual void SetFocus() = 0;
    virtual bool HasFocus() const = 0;
    virtual void Invalidate(const Rect* r, bool erase) = 0;
    virtual void UpdateNow() = 0;
    virtual Rect WindowRect() const = 0;  // parent client coordinates (screen for top level)
    virtual Rect ClientRect() const = 0;
    virtual void Show(int cmd) = 0;
    virtual bool IsVisible() const = 0;
    virtual bool SetTimer(int id, int ms) = 0;
    virtual void KillTimer(int id) = 0;
    virtual void SetCapture(bool on) = 0;
    virtual bool HasCapture() const = 0;
    virtual void Center() = 0;
    // A person's click on a button (through the toolkit's own button).
    virtual void Click() = 0;
    // Rectangle of part `index` (a list view's row) in the window's client coordinates.
    virtual Rect PartRect(int index) const { return Rect{}; }
    // Dialogs and sheets.
    virtual int RunModal() = 0;
    virtual void EndModal(int code) = 0;
};

// Primitive drawing in device pixels; DC does the mapping and keeps the state.
class DCPeer {
public:
    virtual ~DCPeer() = default;
    virtual void FillRect(const Rect& r, Color c) = 0;
    virtual void Line(Point a, Point b, Color c, int width) = 0;
    virtual void FocusRect(const Rect& r) = 0;
    // Text in a box with DrawTextFormat flags; bk null: transparent.
    virtual void DrawText(const std::string& text, const Rect& r, unsigned format, const FontSpec& font, Color color,
                          const Color* bk) = 0;
    // Text at a point with TextAlign flags.
    virtual void TextOut(Point p, unsigned align, const std::string& text, const FontSpec& font, Color color,
                         const Color* bk) = 0;
    virtual Size TextExtent(const FontSpec& font, const std::string& text) = 0;
    // Text laid out as DrawText lays it out with `format` in a box `width` pixels wide (wrapped
    // there with DT_WORDBREAK); {-1, -1} when the device cannot tell.
    virtual Size TextBoxExtent(const FontSpec& font, const std::string& text, int width, unsigned format)
    {
        return Size{-1, -1};
    }
    virtual Size TextMetrics(const FontSpec& font) = 0;  // average width, height
    // `text` cut with an ellipsis to fit `room` pixels, its last `keptEnd` bytes kept whole (the
    // text before them gives way); whole when it fits. A device that cannot measure keeps it whole.
    virtual std::string GiveWay(const FontSpec& font, const std::string& text, int room, size_t keptEnd)
    {
        return text;
    }
    virtual void SetClip(const Rect* r) = 0;             // null: none
    virtual void DrawPicture(const char* kind, int id, const Rect& dest, bool tile, bool disabled) = 0;
    virtual void Blit(Point dest, Size size, DCPeer& source, Point src) = 0;
    virtual int DeviceCaps(int index) = 0;
    // Printers.
    virtual bool StartDoc(const std::string& name) { return true; }
    virtual bool NewPage() { return true; }
    virtual bool EndDoc() { return true; }
};

class Backend {
public:
    virtual ~Backend() = default;
    virtual std::unique_ptr<WndPeer> CreatePeer(Wnd& wnd) = 0;
    virtual void PumpMessages() = 0;
    virtual void Post(std::function<void()> fn) = 0;
    virtual void Quit(int code) = 0;
    virtual Size ScreenSize() = 0;
    virtual Size BaseUnits(const DialogFont& font) = 0;
    virtual Size TextExtent(const FontSpec& font, const std::string& text) = 0;
    virtual Size TextMetrics(const FontSpec& font) = 0;
    // As DCPeer::GiveWay, on the screen.
    virtual std::string GiveWay(const FontSpec& font, const std::string& text, int room, size_t keptEnd) = 0;
    virtual Size PictureSize(const char* kind, int id) = 0;
    // A printer context: the print dialog (null when cancelled), or a PDF file when pdfPath is set.
    virtual std::unique_ptr<DCPeer> CreatePrinter(const std::string& pdfPath) = 0;
    virtual std::unique_ptr<DCPeer> CreateMemory(Size size) = 0;
    virtual bool FileDialog(bool open, const std::string& defaultExt, const std::string& initialName,
                            const std::string& filter, std::string& path, Wnd* parent, const std::string& caption,
                            const std::string& acceptLabel) = 0;
    virtual void ShowHelp(int topic) = 0;  // 0: contents
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual std::string ReadSetting(const std::string& key, bool& found) = 0;
    virtual void WriteSetting(const std::string& key, const std::string& value) = 0;
};

Backend* CurrentBackend();
// The backend reports the window that gained the keyboard focus (HasFocus answers from it).
void NoteFocus(Wnd* wnd);
void SetBackend(Backend* backend);

}  // namespace fw
