#pragma once
#include "framework/Types.h"

#include <string>

// Drawing objects: fonts, brushes, pens, bitmaps, icons and cursors. They are plain
// descriptions; the backend builds and caches the toolkit objects behind them, so they can be
// made, copied and kept without any window or toolkit.
namespace fw {

// A font by face, height and weight (as the program's font descriptions give them).
// A positive height is the cell height in pixels (or logical units on a printer), a negative
// one the character height; weight 0 is normal (400), 700 bold; values above 1000 draw as 1000.
struct FontSpec {
    std::string face = "Arial";
    int height = 0;
    int weight = 0;
    bool italic = false;
    bool underline = false;
    int pitchAndFamily = 0;
    bool operator==(const FontSpec&) const = default;
};

class Font {
public:
    Font() = default;
    explicit Font(FontSpec desc) : m_desc(std::move(desc)), m_bCreated(true) {}
    // The program's usual call: face, height, weight.
    bool Create(const std::string& face, int height, int weight, int pitchAndFamily = 0);
    // A font of `tenthsOfPoint` (80 = 8 points) on the screen.
    bool CreatePointFont(int tenthsOfPoint, const std::string& face);
    void DeleteObject() { m_bCreated = false; }
    bool IsCreated() const { return m_bCreated; }
    const FontSpec& Description() const { return m_desc; }

private:
    FontSpec m_desc;
    bool m_bCreated = false;
};

// A solid brush.
class Brush {
public:
    Brush() = default;
    explicit Brush(Color color) : m_color(color), m_bCreated(true) {}
    bool CreateSolidBrush(Color color)
    {
        m_color = color;
        m_bCreated = true;
        return true;
    }
    void DeleteObject() { m_bCreated = false; }
    bool IsCreated() const { return m_bCreated; }
    Color GetColor() const { return m_color; }

private:
    Color m_color = kWhite;
    bool m_bCreated = false;
};

class Pen {
public:
    Pen() = default;
    Pen(Color color, int width = 1) : m_color(color), m_nWidth(width) {}
    bool CreatePen(int width, Color color)
    {
        m_color = color;
        m_nWidth = width;
        return true;
    }
    Color GetColor() const { return m_color; }
    int Width() const { return m_nWidth; }

private:
    Color m_color = kBlack;
    int m_nWidth = 1;
};

// A picture from the program's resources, by id. Its size is known once a backend runs (a
// bitmap without a backend, or one that does not load, has size 0 × 0 and draws nothing).
class Bitmap {
public:
    Bitmap() = default;
    bool LoadBitmap(int resourceId);
    void DeleteObject()
    {
        m_nId = 0;
        m_size = {};
    }
    int ResourceId() const { return m_nId; }
    bool IsLoaded() const { return m_nId != 0 && m_size.cx > 0; }
    Size GetSize() const { return m_size; }

private:
    int m_nId = 0;
    Size m_size;
};

// An icon from the resources, by id (32 × 32 unless the picture says otherwise).
class Icon {
public:
    Icon() = default;
    explicit Icon(int resourceId) { Load(resourceId); }
    bool Load(int resourceId);
    bool IsLoaded() const { return m_nId != 0 && m_size.cx > 0; }
    int ResourceId() const { return m_nId; }
    Size GetSize() const { return m_size; }
    // The hot spot of an icon is its centre.
    Point HotSpot() const { return {m_size.cx / 2, m_size.cy / 2}; }

private:
    int m_nId = 0;
    Size m_size;
};

// A mouse cursor: a resource picture (hot spot at its centre) or the standard arrow.
class Cursor {
public:
    Cursor() = default;
    bool Load(int resourceId);
    bool IsLoaded() const { return m_nId != 0 && m_bLoaded; }
    int ResourceId() const { return m_nId; }

private:
    int m_nId = 0;
    bool m_bLoaded = false;
};

}  // namespace fw
