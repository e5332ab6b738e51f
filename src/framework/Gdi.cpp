/*
 * Does rectangle arithmetic, fills in the descriptions of drawing objects and holds the current
 * backend. Bitmaps, icons and cursors ask that backend for their picture's size, so it must be set
 * before they can load.
 */
#include "framework/Gdi.h"

#include "framework/Backend.h"

#include <algorithm>

namespace fw {

// Without overlap the edges would cross, so a default Rect is returned instead.
Rect Rect::Intersect(const Rect& o) const
{
    Rect r{std::max(left, o.left), std::max(top, o.top), std::min(right, o.right), std::min(bottom, o.bottom)};
    if (r.IsEmpty())
        return Rect{};
    return r;
}

// An empty side is ignored, or its coordinates would stretch the result.
Rect Rect::Union(const Rect& o) const
{
    if (IsEmpty())
        return o;
    if (o.IsEmpty())
        return *this;
    return Rect{std::min(left, o.left), std::min(top, o.top), std::max(right, o.right), std::max(bottom, o.bottom)};
}

bool Font::Create(const std::string& face, int height, int weight, int pitchAndFamily)
{
    m_desc = FontSpec{face, height, weight, false, false, pitchAndFamily};
    m_bCreated = true;
    return true;
}

// Adding 360, half the divisor, rounds to the nearest pixel: 80 gives 8040 / 720 = 11, stored as
// -11.
bool Font::CreatePointFont(int tenthsOfPoint, const std::string& face)
{
    // Screen fonts are 96 pixels to the inch; a negative height is the character height.
    m_desc = FontSpec{face, -((tenthsOfPoint * 96 + 360) / 720), 0};
    m_bCreated = true;
    return true;
}

namespace {
Size PictureSize(const char* kind, int id)
{
    Backend* b = CurrentBackend();
    return b ? b->PictureSize(kind, id) : Size{};
}
}  // namespace

bool Bitmap::LoadBitmap(int resourceId)
{
    // The id is kept even if loading fails; the zero width then makes IsLoaded false.
    m_nId = resourceId;
    m_size = PictureSize("bitmap", resourceId);
    return m_size.cx > 0;
}

bool Icon::Load(int resourceId)
{
    m_nId = resourceId;
    m_size = PictureSize("icon", resourceId);
    return m_size.cx > 0;
}

bool Cursor::Load(int resourceId)
{
    m_nId = resourceId;
    m_bLoaded = PictureSize("cursor", resourceId).cx > 0;
    return m_bLoaded;
}

namespace {
Backend* g_backend = nullptr;
}

Backend* CurrentBackend() { return g_backend; }
void SetBackend(Backend* backend) { g_backend = backend; }

}  // namespace fw
