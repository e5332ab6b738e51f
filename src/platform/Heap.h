#pragma once

// Keeps the memory of freed league copies (about 3 MB each, made and dropped dozens of times a
// season) in the process instead of handing it back to the system, so the next copy does not
// pay for fresh pages again. Call once, at the start of the program.
void KeepFreedLeagueMemory();
