/*
 * Keeps whole folders as constants in memory, one list for each state a journal was left in, and
 * each entry is one file with its name and exact contents. The first two lists are plain pairs of
 * name and bytes; the later ones use a struct that adds the modification time. There is no logic
 * here: whoever reads a list has to lay its files out together, since the logs and commit records
 * name other files and describe their state. So a list is one unit, and an entry changed alone no
 * longer fits the rest. The lists are inline constants, so several source files can include them
 * and still share one object each.
 */
#pragma once
// Journal files earlier versions of the program left, byte for byte, with the league files
// beside them: made by each version's journal, in a folder of its own, with the same plays as
// OpenStep and KilledCommit. First the oldest read (its undo log "KORUNDO3", its commit record
// "KORCMT02").
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace previous_journals {

// Game > Exit with a step open (the league read, played and left unsaved): a sealed
// log beside its step's mark.
inline const std::vector<std::pair<std::string, std::string>> kLeftAtExit = {
    {"liga.box.old-000001",
     std::string("box",
                 3)},
    {"liga.cmt",
     std::string("KORCMT02O\xa9\x92\xb1\xc1\x97\x15\xeb" "a\x04\x00liga\x00\x00\x00\x00\x0a>\x94\xa8%v:\xac",
                 35)},
    {"liga.pbp",
     std::string("made in the step",
                 16)},
    {"liga.rec",
     std::string("new records",
                 11)},
    {"liga.rec.old-000001",
     std::string("records",
                 7)},
    {"liga.sal",
     std::string("contracts",
                 9)},
    {"liga.sch",
     std::string("01XY456789",
                 10)},
    {"liga.tra",
     std::string("abc",
                 3)},
    {"liga.und",
     std::string("KORUNDO3\xb4\x01\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\xb7m\x1eI\xfd\xdc"
                 "f\xd8\xa9\x92\xb1\xc1\x97\x15\xeb" "a51ba8ce9-ceae-4b9e-af52-ea6c35d90574\x0a\x00\x00\x00"
                 "\x04\x00liga\x05\x00\x04\x00.box\x04\x00.rec\x04\x00.sal\x04\x00.sch\x04\x00.tra\xa2(36H"
                 "\x91\xed\xf1\x1f\x00\x00\x00L\x04\x00.sch\x0a\x00\x00\x00\x00\x00\x00\x00@f\xde\x09\xf9\x00"
                 "n\xa8\x1f\x00\x00\x00!\x00\x00\x00" "B\x04\x00.sch\x02\x00\x00\x00\x00\x00\x00\x00" "23\x17"
                 "\xcb[U0\x0f\xb0\xde!\x00\x00\x00\x1f\x00\x00\x00L\x04\x00.tra\x0a\x00\x00\x00\x00\x00\x00"
                 "\x00\x83O\xae" "7YT\xeb" "1\x1f\x00\x00\x00&\x00\x00\x00" "B\x04\x00.tra\x03\x00\x00\x00"
                 "\x00\x00\x00\x00" "def    \xce\x9b\xdb\x8egzV|&\x00\x00\x00\x1f\x00\x00\x00L\x04\x00.rec"
                 "\x07\x00\x00\x00\x00\x00\x00\x00\xb1w\xf4\xa9R*\xae\xfa\x1f\x00\x00\x00*\x00\x00\x00R\x04"
                 "\x00.recliga.rec.old-000001y\xf4&\x97\xe5\xce\x00=*\x00\x00\x00\x1f\x00\x00\x00L\x04\x00"
                 ".pbp\xff\xff\xff\xff\xff\xff\xff\xff" "b\x8d_4\x0a\x8a" "3F\x1f\x00\x00\x00\x1f\x00\x00\x00"
                 "L\x04\x00.box\x03\x00\x00\x00\x00\x00\x00\x00\x22\xb4\xa5i\x8a\x94\x82\x9e\x1f\x00\x00\x00"
                 "*\x00\x00\x00R\x04\x00.boxliga.box.old-000001\xa9#\x8f\xdf\x92^\xe2j*\x00\x00\x00",
                 436)},
};

// A save killed between its two renames: the commit record, the step's log (unsealed), the
// budgets in place, the statistics still under their work name.
inline const std::vector<std::pair<std::string, std::string>> kKilledInSave = {
    {"liga.bud",
     std::string("new budgets!",
                 12)},
    {"liga.bud.old-000001",
     std::string("old budgets",
                 11)},
    {"liga.cmt",
     std::string("KORCMT02C\x03\x8aP'\x9b\x10\xb4\x17\x04\x00liga\x02\x00\x00\x00\x13\x00liga.bud.new-xyz7"
                 "89\x08\x00liga.bud\xc8h\xa7\x00\x00\x00\x00\x00\x0c\x00\x00\x00\x00\x00\x00\x00\x13\x00l"
                 "iga.sta.new-abc123\x08\x00liga.sta\xc9h\xa7\x00\x00\x00\x00\x00\x0e\x00\x00\x00\x00\x00\x00"
                 "\x00m\x07" "C\xa0\xd4\x02" "9\xba",
                 129)},
    {"liga.sal",
     std::string("contracts",
                 9)},
    {"liga.sch",
     std::string("AB23456789",
                 10)},
    {"liga.sta",
     std::string("old statistics",
                 14)},
    {"liga.sta.new-abc123",
     std::string("new statistics",
                 14)},
    {"liga.sta.old-000001",
     std::string("old statistics",
                 14)},
    {"liga.und",
     std::string("KORUNDO3\xb8\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xdd\xc2\xe2R\x82"
                 "U:\x8f\x03\x8aP'\x9b\x10\xb4\x17" "51ba8ce9-ceae-4b9e-af52-ea6c35d90574\x0a\x00\x00\x00\x04"
                 "\x00liga\x04\x00\x04\x00.bud\x04\x00.sal\x04\x00.sch\x04\x00.sta\x81HN\xbbqQ\xf9\xad\x1f"
                 "\x00\x00\x00L\x04\x00.sch\x0a\x00\x00\x00\x00\x00\x00\x00@f\xde\x09\xf9\x00n\xa8\x1f\x00"
                 "\x00\x00!\x00\x00\x00" "B\x04\x00.sch\x00\x00\x00\x00\x00\x00\x00\x00" "01\xbdL\xf6[7\x87"
                 "\xf3\x0f!\x00\x00\x00",
                 184)},
};

// The journal files of the version before the previous one (its undo log "KORUNDO4", its commit
// record "KORCMT03", which tie the journal to the files by their lengths and modification
// times), made by that version's journal with the same plays: each file with its modification
// time.
struct TimedFile {
    // The bare file name, without a folder, so a list can be laid out in whatever folder the
    // reader picks. Within a list each name occurs once and the entries stand in name order. The
    // names also appear as plain text inside the journal files, so renaming an entry here would
    // leave the journal pointing at a file that is not there. A name in the commit record may
    // rightly have no entry: in kKilledInSaveWithTimes "liga.bud.new-xyz789" is gone because its
    // rename was done, while "liga.sta.new-abc123" is still listed because its rename was not.
    std::string name;
    // The full contents, zero bytes included, which is why each string is built with its length.
    // Without it the text would end at the first zero: the 35 bytes of liga.cmt in
    // kLeftAtExitWithTimes would shrink to 18. The length leaves out the literal's closing zero;
    // too small a number cuts the tail, too large a one reads past the literal. A hex escape takes
    // every hex digit after it, so a literal is closed and reopened where the next character is
    // such a digit: "\xed" "e" is two bytes, while "\xede" would be a single escape too big for a
    // char. Keep those breaks when rewrapping.
    std::string bytes;
    // Whole seconds of the modification time; the rest is in the next field. Both are 64-bit
    // integers filled by position, so swapping them in an entry would compile without complaint.
    // All entries of a list have the same seconds, so the order in which its files were written
    // shows only in the nanoseconds. Writing to a file moves its time to the present, so a reader
    // that wants these times on disk has to set them after the last write to each file. If they
    // are not set, the files no longer match the times their journal was made with.
    int64_t seconds;
    // The part below a second, from 0 to 999999999. It needs its full precision: in
    // kLeftAtExitWithTimes liga.rec.old-000001 has 517030953 and the newer liga.rec 517811437, and
    // cut to milliseconds both would be 517. A file system that counts in steps of 100 nanoseconds
    // keeps 517030953 as 517030900, so a time read back there differs from the one given here.
    // Equal times are also part of the data: in kKilledInSaveWithTimes liga.sta and
    // liga.sta.new-abc123 share 543793447 and are both 14 bytes long, so only their bytes tell the
    // old statistics from the new.
    int64_t nanoseconds;
};

// Game > Exit with a step open: a sealed log beside its step's mark.
inline const std::vector<TimedFile> kLeftAtExitWithTimes = {
    {"liga.box.old-000001",
     std::string("box",
                 3),
     1797467920, 517030953},
    {"liga.cmt",
     std::string("KORCMT03O\xb5\xd9j\x18!\x90T{\x04\x00liga\x00\x00\x00\x00>=\xed" "e\xf2[`\x04",
                 35),
     1797467920, 517811437},
    {"liga.dta",
     std::string("rosters",
                 7),
     1797467920, 517030953},
    {"liga.lge",
     std::string("header",
                 6),
     1797467920, 517030953},
    {"liga.pbp",
     std::string("made in the step",
                 16),
     1797467920, 523793446},
    {"liga.rec",
     std::string("new records",
                 11),
     1797467920, 517811437},
    {"liga.rec.old-000001",
     std::string("records",
                 7),
     1797467920, 517030953},
    {"liga.sal",
     std::string("contracts",
                 9),
     1797467920, 517030953},
    {"liga.sch",
     std::string("01XY456789",
                 10),
     1797467920, 517811437},
    {"liga.tra",
     std::string("abc",
                 3),
     1797467920, 517811437},
    {"liga.und",
     std::string("KORUNDO4L\x02\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x12\x93=\x08{\xad\xd8"
                 " \xb5\xd9j\x18!\x90T{558bf44d-e9a0-4fc0-99a6-e6eaa75d0644\x0a\x00\x00\x00\x04\x00liga\x07\x00"
                 "\x04\x00.box\x03\x00\x00\x00\x00\x00\x00\x00\x10/#k\x00\x00\x00\x00)D\xd1\x1e\x04\x00.dta\x07"
                 "\x00\x00\x00\x00\x00\x00\x00\x10/#k\x00\x00\x00\x00)D\xd1\x1e\x04\x00.lge\x06\x00\x00\x00\x00"
                 "\x00\x00\x00\x10/#k\x00\x00\x00\x00)D\xd1\x1e\x04\x00.rec\x07\x00\x00\x00\x00\x00\x00\x00\x10"
                 "/#k\x00\x00\x00\x00)D\xd1\x1e\x04\x00.sal\x09\x00\x00\x00\x00\x00\x00\x00\x10/#k\x00\x00\x00"
                 "\x00)D\xd1\x1e\x04\x00.sch\x0a\x00\x00\x00\x00\x00\x00\x00\x10/#k\x00\x00\x00\x00)D\xd1\x1e"
                 "\x04\x00.tra\x0a\x00\x00\x00\x00\x00\x00\x00\x10/#k\x00\x00\x00\x00)D\xd1\x1e" "d,\xd9\xe1"
                 "}x\xae,\x1f\x00\x00\x00L\x04\x00.sch\x0a\x00\x00\x00\x00\x00\x00\x00@f\xde\x09\xf9\x00n\xa8"
                 "\x1f\x00\x00\x00!\x00\x00\x00" "B\x04\x00.sch\x02\x00\x00\x00\x00\x00\x00\x00" "23\x17\xcb"
                 "[U0\x0f\xb0\xde!\x00\x00\x00\x1f\x00\x00\x00L\x04\x00.tra\x0a\x00\x00\x00\x00\x00\x00\x00\x83"
                 "O\xae" "7YT\xeb" "1\x1f\x00\x00\x00&\x00\x00\x00" "B\x04\x00.tra\x03\x00\x00\x00\x00\x00\x00"
                 "\x00" "def    \xce\x9b\xdb\x8egzV|&\x00\x00\x00\x1f\x00\x00\x00L\x04\x00.rec\x07\x00\x00\x00"
                 "\x00\x00\x00\x00\xb1w\xf4\xa9R*\xae\xfa\x1f\x00\x00\x00*\x00\x00\x00R\x04\x00.recliga.rec."
                 "old-000001y\xf4&\x97\xe5\xce\x00=*\x00\x00\x00\x1f\x00\x00\x00L\x04\x00.pbp\xff\xff\xff\xff"
                 "\xff\xff\xff\xff" "b\x8d_4\x0a\x8a" "3F\x1f\x00\x00\x00\x1f\x00\x00\x00L\x04\x00.box\x03\x00"
                 "\x00\x00\x00\x00\x00\x00\x22\xb4\xa5i\x8a\x94\x82\x9e\x1f\x00\x00\x00*\x00\x00\x00R\x04\x00"
                 ".boxliga.box.old-000001\xa9#\x8f\xdf\x92^\xe2j*\x00\x00\x00",
                 588),
     1797467920, 539793447},
};

// A save killed between its two renames.
inline const std::vector<TimedFile> kKilledInSaveWithTimes = {
    {"liga.bud",
     std::string("new budgets!",
                 12),
     1797467920, 543793447},
    {"liga.bud.old-000001",
     std::string("old budgets",
                 11),
     1797467920, 543793447},
    {"liga.cmt",
     std::string("KORCMT03C\xcb\xda\x95\xf0" "d\xeam\xbf\x04\x00liga\x02\x00\x00\x00\x13\x00liga.bud.new-xyz"
                 "789\x08\x00liga.bud\x0c\x00\x00\x00\x00\x00\x00\x00\xb8.\x88\xde\x12*\xd0" "7\x0b\x00\x00\x00"
                 "\x00\x00\x00\x00\x10/#k\x00\x00\x00\x00'\xa1i \x13\x00liga.sta.new-abc123\x08\x00liga.sta\x0e"
                 "\x00\x00\x00\x00\x00\x00\x00\x13\x08\xa0\xb6\xa1\x9aK&\x0e\x00\x00\x00\x00\x00\x00\x00\x10"
                 "/#k\x00\x00\x00\x00'\xa1i \xac+X\x8b~\xb1R)",
                 169),
     1797467920, 563793448},
    {"liga.sal",
     std::string("contracts",
                 9),
     1797467920, 543793447},
    {"liga.sch",
     std::string("AB23456789",
                 10),
     1797467920, 551793447},
    {"liga.sta",
     std::string("old statistics",
                 14),
     1797467920, 543793447},
    {"liga.sta.new-abc123",
     std::string("new statistics",
                 14),
     1797467920, 543793447},
    {"liga.sta.old-000001",
     std::string("old statistics",
                 14),
     1797467920, 543793447},
    {"liga.und",
     std::string("KORUNDO4\x08\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00" "2\xaa\xf1\xc9\xcc"
                 "\x93+\xde\xcb\xda\x95\xf0" "d\xeam\xbf" "558bf44d-e9a0-4fc0-99a6-e6eaa75d0644\x0a\x00\x00\x00"
                 "\x04\x00liga\x04\x00\x04\x00.bud\x0b\x00\x00\x00\x00\x00\x00\x00\x10/#k\x00\x00\x00\x00'\xa1"
                 "i \x04\x00.sal\x09\x00\x00\x00\x00\x00\x00\x00\x10/#k\x00\x00\x00\x00'\xa1i \x04\x00.sch\x0a"
                 "\x00\x00\x00\x00\x00\x00\x00\x10/#k\x00\x00\x00\x00'\xa1i \x04\x00.sta\x0e\x00\x00\x00\x00"
                 "\x00\x00\x00\x10/#k\x00\x00\x00\x00'\xa1i L\x1dxf\xeb\xc2tX\x1f\x00\x00\x00L\x04\x00.sch\x0a"
                 "\x00\x00\x00\x00\x00\x00\x00@f\xde\x09\xf9\x00n\xa8\x1f\x00\x00\x00!\x00\x00\x00" "B\x04\x00"
                 ".sch\x00\x00\x00\x00\x00\x00\x00\x00" "01\xbdL\xf6[7\x87\xf3\x0f!\x00\x00\x00",
                 264),
     1797467920, 551793447},
};

// The journal files of the previous version (its undo log "KORUNDO5", its commit record
// "KORCMT04", which know the files by their lengths, times and a sample of their bytes; its log
// does not say whether its step is a creation's), made by that version's journal with the same
// plays, the log's boot id another's.

// Game > Exit with a step open: a sealed log beside its step's mark.
inline const std::vector<TimedFile> kLeftAtExitWithSamples = {
    {"liga.box.old-000001",
     std::string("box",
                 3),
     1797543444, 364269970},
    {"liga.cmt",
     std::string("KORCMT04O8\xb3q\xbf\xe2\x92\x81\xca\x04\x00liga\x00\x00\x00\x00g\xcf.\xa2%\x92(8",
                 35),
     1797543444, 365198911},
    {"liga.dta",
     std::string("rosters",
                 7),
     1797543444, 364269970},
    {"liga.lge",
     std::string("header",
                 6),
     1797543444, 364269970},
    {"liga.pbp",
     std::string("made in the step",
                 16),
     1797543444, 365198911},
    {"liga.rec",
     std::string("new records",
                 11),
     1797543444, 365198911},
    {"liga.rec.old-000001",
     std::string("records",
                 7),
     1797543444, 364269970},
    {"liga.sal",
     std::string("contracts",
                 9),
     1797543444, 364269970},
    {"liga.sch",
     std::string("01XY456789",
                 10),
     1797543444, 365198911},
    {"liga.tra",
     std::string("abc",
                 3),
     1797543444, 365198911},
    {"liga.und",
     std::string("KORUNDO5\x84\x02\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00J\xe1\xda" "4?qmh8\xb3"
                 "q\xbf\xe2\x92\x81\xca" "3f1c2a7e-5b9d-4e60-8a21-c47d90e1b2f5\x0a\x00\x00\x00\x04\x00liga\x07"
                 "\x00\x04\x00.box\x03\x00\x00\x00\x00\x00\x00\x00\x14V$k\x00\x00\x00\x00\x92Q\xb6\x15\xb3\xa3|C"
                 "\xd2J\xd2\xa7\x04\x00.dta\x07\x00\x00\x00\x00\x00\x00\x00\x14V$k\x00\x00\x00\x00\x92Q\xb6\x15*"
                 "\x0cn\x1f\xc7\x97\xfc\xc1\x04\x00.lge\x06\x00\x00\x00\x00\x00\x00\x00\x14V$k\x00\x00\x00\x00"
                 "\x92Q\xb6\x15\xb2" "4a\xd9\x13\xed$K\x04\x00.rec\x07\x00\x00\x00\x00\x00\x00\x00\x14V$k\x00"
                 "\x00\x00\x00\x92Q\xb6\x15<V\xc1L\x17\xda\x15\x8c\x04\x00.sal\x09\x00\x00\x00\x00\x00\x00\x00"
                 "\x14V$k\x00\x00\x00\x00\x92Q\xb6\x15\x17\x81\xab\x13\xfb\x17\xfa\xf4\x04\x00.sch\x0a\x00\x00"
                 "\x00\x00\x00\x00\x00\x14V$k\x00\x00\x00\x00\x92Q\xb6\x15\x94\x86" "Fa\x1cR\xa5" "7\x04\x00.tra"
                 "\x0a\x00\x00\x00\x00\x00\x00\x00\x14V$k\x00\x00\x00\x00\x92Q\xb6\x15x'j#\xbf\xdc\x90\xfaR\xcf"
                 "\xbc\x0e\x1e\xe9u=\x1f\x00\x00\x00L\x04\x00.sch\x0a\x00\x00\x00\x00\x00\x00\x00@f\xde\x09\xf9"
                 "\x00n\xa8\x1f\x00\x00\x00!\x00\x00\x00" "B\x04\x00.sch\x02\x00\x00\x00\x00\x00\x00\x00" "23"
                 "\x17\xcb[U0\x0f\xb0\xde!\x00\x00\x00\x1f\x00\x00\x00L\x04\x00.tra\x0a\x00\x00\x00\x00\x00\x00"
                 "\x00\x83O\xae" "7YT\xeb" "1\x1f\x00\x00\x00&\x00\x00\x00" "B\x04\x00.tra\x03\x00\x00\x00\x00"
                 "\x00\x00\x00" "def    \xce\x9b\xdb\x8egzV|&\x00\x00\x00\x1f\x00\x00\x00L\x04\x00.rec\x07\x00"
                 "\x00\x00\x00\x00\x00\x00\xb1w\xf4\xa9R*\xae\xfa\x1f\x00\x00\x00*\x00\x00\x00R\x04\x00.recliga."
                 "rec.old-000001y\xf4&\x97\xe5\xce\x00=*\x00\x00\x00\x1f\x00\x00\x00L\x04\x00.pbp\xff\xff\xff"
                 "\xff\xff\xff\xff\xff" "b\x8d_4\x0a\x8a" "3F\x1f\x00\x00\x00\x1f\x00\x00\x00L\x04\x00.box\x03"
                 "\x00\x00\x00\x00\x00\x00\x00\"\xb4\xa5i\x8a\x94\x82\x9e\x1f\x00\x00\x00*\x00\x00\x00R\x04\x00."
                 "boxliga.box.old-000001\xa9#\x8f\xdf\x92^\xe2j*\x00\x00\x00",
                 644),
     1797543444, 367993237},
};

// A save killed between its two renames.
inline const std::vector<TimedFile> kKilledInSaveWithSamples = {
    {"liga.bud",
     std::string("new budgets!",
                 12),
     1797543444, 374143192},
    {"liga.bud.old-000001",
     std::string("old budgets",
                 11),
     1797543444, 374143192},
    {"liga.cmt",
     std::string("KORCMT04C\x13\xc1" "D\xc6PU\x9a\xcc\x04\x00liga\x02\x00\x00\x00\x13\x00liga.bud.new-xyz789\x08"
                 "\x00liga.bud\x0c\x00\x00\x00\x00\x00\x00\x00\xb8.\x88\xde\x12*\xd0" "7\x0b\x00\x00\x00\x00\x00"
                 "\x00\x00\x14V$k\x00\x00\x00\x00\xd8\xf8L\x16\x8d\x0d\xd0\xb5\xd9\xdcv\xf6\x13\x00liga.sta.new-"
                 "abc123\x08\x00liga.sta\x0e\x00\x00\x00\x00\x00\x00\x00\x13\x08\xa0\xb6\xa1\x9aK&\x0e\x00\x00"
                 "\x00\x00\x00\x00\x00\x14V$k\x00\x00\x00\x00\xd8\xf8L\x16\x97.\x89\x0f\xdd\xc6\xff\x17\xe0" "c"
                 "\x07\x88\x87\x95\xb0\xaf",
                 185),
     1797543444, 380474477},
    {"liga.sal",
     std::string("contracts",
                 9),
     1797543444, 374143192},
    {"liga.sch",
     std::string("AB23456789",
                 10),
     1797543444, 380474477},
    {"liga.sta",
     std::string("old statistics",
                 14),
     1797543444, 374143192},
    {"liga.sta.new-abc123",
     std::string("new statistics",
                 14),
     1797543444, 374143192},
    {"liga.sta.old-000001",
     std::string("old statistics",
                 14),
     1797543444, 374143192},
    {"liga.und",
     std::string("KORUNDO5(\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x12\xa2Ng\xca\xdah\xfe"
                 "\x13\xc1" "D\xc6PU\x9a\xcc" "3f1c2a7e-5b9d-4e60-8a21-c47d90e1b2f5\x0a\x00\x00\x00\x04\x00liga"
                 "\x04\x00\x04\x00.bud\x0b\x00\x00\x00\x00\x00\x00\x00\x14V$k\x00\x00\x00\x00\xd8\xf8L\x16\x8d"
                 "\x0d\xd0\xb5\xd9\xdcv\xf6\x04\x00.sal\x09\x00\x00\x00\x00\x00\x00\x00\x14V$k\x00\x00\x00\x00"
                 "\xd8\xf8L\x16\x17\x81\xab\x13\xfb\x17\xfa\xf4\x04\x00.sch\x0a\x00\x00\x00\x00\x00\x00\x00\x14V"
                 "$k\x00\x00\x00\x00\xd8\xf8L\x16\x94\x86" "Fa\x1cR\xa5" "7\x04\x00.sta\x0e\x00\x00\x00\x00\x00"
                 "\x00\x00\x14V$k\x00\x00\x00\x00\xd8\xf8L\x16\x97.\x89\x0f\xdd\xc6\xff\x17\xa2\x08\x99y\xe3\xcc"
                 "L6\x1f\x00\x00\x00L\x04\x00.sch\x0a\x00\x00\x00\x00\x00\x00\x00@f\xde\x09\xf9\x00n\xa8\x1f\x00"
                 "\x00\x00!\x00\x00\x00" "B\x04\x00.sch\x00\x00\x00\x00\x00\x00\x00\x00" "01\xbdL\xf6[7\x87\xf3"
                 "\x0f!\x00\x00\x00",
                 296),
     1797543444, 380474477},
};

// Game > Exit with the step of a league made in it open: the step made its header and schedule
// and changed the rosters that were there before it.
inline const std::vector<TimedFile> kCreationLeftWithSamples = {
    {"liga.cmt",
     std::string("KORCMT04O\x07\x00\x1c\xb2\xbd" "aG2\x04\x00liga\x00\x00\x00\x00__\xe4\x92\xcf.i\x08",
                 35),
     1797543444, 393903481},
    {"liga.dta",
     std::string("ROSTERS",
                 7),
     1797543444, 393903481},
    {"liga.lge",
     std::string("made",
                 4),
     1797543444, 393533339},
    {"liga.sch",
     std::string("made",
                 4),
     1797543444, 393903481},
    {"liga.und",
     std::string("KORUNDO5\x05\x01\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00:\x1d]&\xf5%\x14\x00"
                 "\x07\x00\x1c\xb2\xbd" "aG23f1c2a7e-5b9d-4e60-8a21-c47d90e1b2f5\x0a\x00\x00\x00\x04\x00liga\x01"
                 "\x00\x04\x00.dta\x07\x00\x00\x00\x00\x00\x00\x00\x14V$k\x00\x00\x00\x00\x9b\xd7t\x17*\x0cn\x1f"
                 "\xc7\x97\xfc\xc1\x8e\x8d\xc3\x0b\xdb.\x12" "A\x1f\x00\x00\x00L\x04\x00.lge\xff\xff\xff\xff\xff"
                 "\xff\xff\xff\x94&%\x10L\x1dX\xb2\x1f\x00\x00\x00\x1f\x00\x00\x00L\x04\x00.sch\xff\xff\xff\xff"
                 "\xff\xff\xff\xff\x02\xe8\x00Su=\xc2\x87\x1f\x00\x00\x00\x1f\x00\x00\x00L\x04\x00.dta\x07\x00"
                 "\x00\x00\x00\x00\x00\x00$\x7f\\r4\x95\xb2\xde\x1f\x00\x00\x00&\x00\x00\x00" "B\x04\x00.dta\x00"
                 "\x00\x00\x00\x00\x00\x00\x00rosters\xde\x8b\x8a\xb8\xe7!\x91\xdc&\x00\x00\x00",
                 261),
     1797543444, 393903481},
};

}  // namespace previous_journals
