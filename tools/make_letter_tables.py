#!/usr/bin/env python3
"""Writes src/platform/LetterTables.inc from the Unicode character data.

The tables tell where a text parts into letters as a reader sees them (the extended grapheme
clusters of Unicode's text segmentation, with the Indic conjuncts of 15.1), which characters are
not drawn, and which are format characters. Run it again when the data's version moves on:

    tools/make_letter_tables.py [/usr/share/unicode] > src/platform/LetterTables.inc
    tools/make_letter_tables.py --tests [/usr/share/unicode] > tests/platform/GraphemeBreakTest.txt

The second writes Unicode's own test of the breaks, without its comments, for the tests.
Debian's `unicode-data` package puts the files under /usr/share/unicode. Data before 15.1 has no
Indic_Conjunct_Break: it is derived as 15.1 does, from IndicSyllabicCategory.txt and Scripts.txt.
"""
import os
import re
import sys

args = [a for a in sys.argv[1:] if a != "--tests"]
tests = len(args) < len(sys.argv) - 1
data = args[0] if args else "/usr/share/unicode"

# The kinds of Letters.cpp, in its order.
KINDS = ["Other", "CR", "LF", "Control", "Extend", "ZWJ", "RegionalIndicator", "Prepend", "SpacingMark",
         "L", "V", "T", "LV", "LVT", "Pictographic"]
HANGUL_SYLLABLES = (0xAC00, 0xD7A3)  # LV and LVT, which Letters.cpp tells apart by arithmetic


def ranges(path, wanted):
    """(first, last, value) for each line of a property file whose value `wanted` accepts."""
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            fields = [x.strip() for x in line.split(";")]
            value = wanted(fields[1:])
            if value is None:
                continue
            span = fields[0].split("..")
            out.append((int(span[0], 16), int(span[-1], 16), value))
    return out


def version(path):
    with open(path, encoding="utf-8") as f:
        m = re.search(r"-(\d+\.\d+\.\d+)\.txt", f.readline())
    return m.group(1) if m else "?"


def merged(spans):
    spans = sorted(spans)
    out = []
    for first, last, value in spans:
        if out and out[-1][2] == value and out[-1][1] + 1 == first:
            out[-1] = (out[-1][0], last, value)
        else:
            out.append((first, last, value))
    return out


def write_tests():
    with open(os.path.join(data, "auxiliary", "GraphemeBreakTest.txt"), encoding="utf-8") as f:
        lines = f.read().splitlines()
    header = []
    for line in lines:
        if not line.startswith("#") or line.startswith("# Default"):
            break
        header.append(line)
    sys.stdout.write("\n".join(header) + "\n")
    for line in lines:
        case = line.split("#", 1)[0].strip()
        if case:
            sys.stdout.write(case + "\n")


def conjunct_kinds(core, names, kinds):
    """Indic_Conjunct_Break, the property of rule GB9c (Unicode 15.1): the data's own where it has
    it, else derived as 15.1 derives it from the properties 15.0 has."""
    spelt = {"Consonant": "Consonant", "Linker": "Linker", "Extend": "ConjunctExtend"}
    given = ranges(core, lambda f: spelt[f[1]] if f[0] == "InCB" and len(f) > 1 and f[1] in spelt else None)
    if given:
        return merged(given)
    scripts = {}
    for first, last, value in ranges(os.path.join(data, "Scripts.txt"), lambda f: f[0]):
        for c in range(first, last + 1):
            scripts[c] = value
    linking = {"Devanagari", "Bengali", "Gujarati", "Oriya", "Telugu", "Malayalam"}
    syllabic = ranges(os.path.join(data, "IndicSyllabicCategory.txt"),
                      lambda f: {"Consonant": "Consonant", "Virama": "Linker"}.get(f[0]))
    out = {}
    for first, last, value in syllabic:
        for c in range(first, last + 1):
            if scripts.get(c) in linking:
                out[c] = value
    combining = {}
    with open(names, encoding="utf-8") as f:
        for line in f:
            fields = line.split(";")
            combining[int(fields[0], 16)] = int(fields[3])
    # Extend: the marks of a combining class and the zero-width joiner, the linkers left out.
    for c, kind in kinds.items():
        if (kind == "ZWJ" or (kind == "Extend" and combining.get(c, 0) != 0)) and c not in out:
            out[c] = "ConjunctExtend"
    if sum(v == "Consonant" for v in out.values()) != 240 or sum(v == "Linker" for v in out.values()) != 6:
        sys.exit("The Indic consonants and viramas are not those Unicode 15.1 counts")
    return merged((c, c, v) for c, v in out.items())


def check_conjuncts(conjuncts):
    # Letters.cpp looks the consonants and linkers up in Devanagari..Malayalam alone.
    for first, last, value in conjuncts:
        if value != "ConjunctExtend" and not (0x0900 <= first and last < 0x0D80):
            sys.exit("U+%04X is an Indic conjunct %s outside U+0900..U+0D7F" % (first, value))


def main():
    gbp = os.path.join(data, "auxiliary", "GraphemeBreakProperty.txt")
    emoji = os.path.join(data, "emoji", "emoji-data.txt")
    core = os.path.join(data, "DerivedCoreProperties.txt")
    names = os.path.join(data, "UnicodeData.txt")

    spelt = {"Regional_Indicator": "RegionalIndicator"}
    breaks = ranges(gbp, lambda f: spelt.get(f[0], f[0]) if spelt.get(f[0], f[0]) in KINDS else None)
    if {v for _, _, v in breaks} != set(KINDS) - {"Other", "Pictographic"}:
        sys.exit("The break kinds of the data are not those of Letters.cpp")
    pict = ranges(emoji, lambda f: "Pictographic" if f[0] == "Extended_Pictographic" else None)
    # A pictograph's own break kind is Other: the two properties never meet.
    kinds = {}
    for first, last, value in breaks:
        if value in ("LV", "LVT") and HANGUL_SYLLABLES[0] <= first and last <= HANGUL_SYLLABLES[1]:
            continue
        for c in range(first, last + 1):
            kinds[c] = value
    for first, last, value in pict:
        for c in range(first, last + 1):
            if c in kinds:
                sys.exit("U+%04X is a pictograph of break kind %s" % (c, kinds[c]))
            kinds[c] = value
    grapheme = merged((c, c, v) for c, v in kinds.items())
    conjuncts = conjunct_kinds(core, names, kinds)
    check_conjuncts(conjuncts)

    ignorable = merged(ranges(core, lambda f: 1 if f[0] == "Default_Ignorable_Code_Point" else None))

    bidi = os.path.join(data, "extracted", "DerivedBidiClass.txt")
    rtl = merged(ranges(bidi, lambda f: 1 if f[0] in ("R", "AL") else None))

    formats = []
    format_names = []
    with open(names, encoding="utf-8") as f:
        for line in f:
            fields = line.split(";")
            if fields[2] in ("Cf", "Zl", "Zp"):
                c = int(fields[0], 16)
                formats.append((c, c, 1))
                format_names.append((c, fields[1]))
    formats = merged(formats)

    w = sys.stdout.write
    w("// Generated by tools/make_letter_tables.py from the Unicode Character Database %s.\n" % version(gbp))
    w("// Do not edit: run the tool again on newer data.\n\n")
    w("// Break kinds of letters (UAX #29), the Hangul syllables U+AC00..U+D7A3 left out.\n")
    w("inline constexpr LetterRange kBreakRanges[] = {\n")
    for first, last, value in grapheme:
        w("    {0x%04X, 0x%04X, k%s},\n" % (first, last, value))
    w("};\n\n")

    def code_ranges(comment, name, ranges, last_table=False):
        w("// %s\n" % comment)
        w("inline constexpr CodeRange %s[] = {\n" % name)
        for first, last, _ in ranges:
            w("    {0x%04X, 0x%04X},\n" % (first, last))
        w("};\n" if last_table else "};\n\n")

    w("// Indic conjunct break kinds (Indic_Conjunct_Break, rule GB9c of Unicode 15.1).\n")
    w("inline constexpr ConjunctRange kConjunctRanges[] = {\n")
    for first, last, value in conjuncts:
        w("    {0x%04X, 0x%04X, k%s},\n" % (first, last, value))
    w("};\n\n")

    code_ranges("Characters not drawn (Default_Ignorable_Code_Point).", "kNotDrawnRanges", ignorable)
    code_ranges("Letters written right to left (Bidi_Class R and AL).", "kRightToLeftRanges", rtl)
    code_ranges("Format characters and the line and paragraph separators (Cf, Zl, Zp).", "kFormatRanges", formats)

    w("// The names of those characters, which a refusal of one in a name says.\n")
    w("inline constexpr CharacterName kFormatNames[] = {\n")
    for c, name in format_names:
        w('    {0x%04X, "%s"},\n' % (c, name))
    w("};\n")


write_tests() if tests else main()
