#pragma once
#include <string>

// The name lists fnames.txt and lnames.txt and the person names drawn from them. A pool is an
// array of 1,001 strings: entries 1..1000 hold the first 1,000 lines of its list, entry 0 and
// the entries past the list's last line stay empty.

constexpr int kNamePoolSize = 1001;
constexpr int kNamePoolNames = 1000;

// Reads the list at path into pool[1..1000]; raises CFileException when it cannot be opened.
void LoadNamePool(const std::string& path, std::string* pool);

// A first name, a blank and a last name: entries i and j drawn with RandomInt(1000) each,
// drawn again while either is empty (or, unless allowSame, while both are the same text).
// When pools hold no such pair, raises CFileException naming `lists`; when the pair is rare
// the draw falls back, after many misses, to a direct choice among the usable entries, so
// it always ends.
std::string DrawPersonName(const std::string* firstNames, const std::string* lastNames, bool allowSame,
                           const std::string& lists);

// Raises the same error as DrawPersonName when no name could be drawn; draws nothing.
void CheckNamePools(const std::string* firstNames, const std::string* lastNames, bool allowSame,
                    const std::string& lists);
