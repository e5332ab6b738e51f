#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/FileStream.h"

// Whole ranges of a league file in one call each: the formats read a range into memory, parse
// it with IntAt/TextAt, patch it with PutInt/PutText and write it back in one piece.

// Up to `length` bytes from `offset` (fewer at the end of the file).
inline std::string ReadSpan(CFileStream& file, int64_t offset, size_t length)
{
    file.Seek(offset);
    return file.Read(length);
}

// The same for a range that is patched and written back: the bytes past the end of the file
// come as blanks, so the written range fills any gap with blanks as the stream does, and the
// bytes that are not patched go back as they were.
inline std::string ReadSpanForUpdate(CFileStream& file, int64_t offset, size_t length)
{
    std::string bytes = ReadSpan(file, offset, length);
    bytes.resize(length, ' ');
    return bytes;
}

inline void WriteSpan(CFileStream& file, int64_t offset, std::string_view bytes)
{
    file.Seek(offset);
    file.Write(bytes);
}
