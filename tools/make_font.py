#!/usr/bin/env python3
"""Makes the program's bundled font, "Tidewell Sans" Condensed Bold, from DejaVu Sans
Condensed Bold 2.37 (Debian's fonts-dejavu-extra).

The program draws one font at 13 pixels without antialiasing. DejaVu's own hinting
programs do that badly: the 8 fills its upper loop (it reads as B or 0) and the 0
comes out as a diamond. So the font is turned into one made for that one size:
- its outlines are narrowed to 6/7, the width at which the program has always shown
  it (the toolkit used to narrow the semi-condensed face to a condensed one itself);
- every Latin-1 character gets the advance it has always had at 13 pixels (ADVANCES),
  a whole number of pixels, so a text is exactly its characters side by side in the
  dialogs as on the charts, and every text keeps the width the layouts were made for;
- kerning, ligatures and mark positioning go, for the same reason;
- the hinting programs go: FreeType then fits the outlines with its auto-hinter,
  which gives open loops, round zeros and capitals as high as the digits;
- the tails of J and j are redrawn (HOOKS) so that the auto-hinter keeps their hooks.
It is renamed, as the Bitstream Vera licence asks of a changed font, and so that a
copy of DejaVu on the machine can never be taken for it.

    python3 tools/make_font.py [DejaVuSansCondensed-Bold.ttf] [output.ttf]
    (default: /usr/share/fonts/truetype/dejavu/...; resources/fonts/TidewellSansCondensed-Bold.ttf)
Needs fontTools (Debian: python3-fonttools).
"""
import math
import os
import sys

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._g_l_y_f import GlyphCoordinates, flagOnCurve

SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"
OUTPUT = os.path.join(os.path.dirname(__file__), "..", "resources", "fonts", "TidewellSansCondensed-Bold.ttf")
NAMES = {
    1: "Tidewell Sans Condensed",  # family (legacy)
    3: "Tidewell Sans Condensed Bold",  # unique id
    4: "Tidewell Sans Condensed Bold",  # full name
    6: "TidewellSansCondensed-Bold",  # PostScript name
    16: "Tidewell Sans",  # typographic family; its style stays "Condensed Bold"
}
NARROWING = 6 / 7
PIXEL_SIZE = 13
# Character code: advance in pixels at 13 pixels, as the program drew DejaVu until now.
ADVANCES = dict(
    tuple(int(n) for n in pair.split(":"))
    for pair in (
    "32:3 33:5 34:5 35:8 36:7 37:10 38:9 39:3 40:5 41:5 42:5 43:8 44:4 45:4 46:4 47:4 48:7 49:7 50:7 "
    "51:7 52:7 53:7 54:7 55:7 56:7 57:7 58:4 59:4 60:8 61:8 62:8 63:6 64:10 65:8 66:8 67:7 68:8 69:7 "
    "70:7 71:8 72:8 73:4 74:4 75:8 76:6 77:10 78:8 79:8 80:7 81:8 82:8 83:7 84:7 85:8 86:8 87:11 88:8 "
    "89:7 90:7 91:5 92:4 93:5 94:8 95:5 96:5 97:7 98:7 99:6 100:7 101:7 102:4 103:7 104:7 105:3 106:3 "
    "107:7 108:3 109:10 110:7 111:7 112:7 113:7 114:5 115:6 116:5 117:7 118:6 119:9 120:6 121:6 122:6 "
    "123:7 124:4 125:7 126:8 160:3 161:5 162:7 163:7 164:6 165:7 166:4 167:5 168:5 169:10 170:6 171:6 "
    "172:8 173:4 174:10 175:5 176:5 177:8 178:4 179:4 180:5 181:7 182:6 183:4 184:5 185:4 186:6 187:6 "
    "188:10 189:10 190:10 191:6 192:8 193:8 194:8 195:8 196:8 197:8 198:11 199:7 200:7 201:7 202:7 "
    "203:7 204:4 205:4 206:4 207:4 208:8 209:8 210:8 211:8 212:8 213:8 214:8 215:8 216:8 217:8 218:8 "
    "219:8 220:8 221:7 222:7 223:7 224:7 225:7 226:7 227:7 228:7 229:7 230:10 231:6 232:7 233:7 234:7 "
    "235:7 236:3 237:3 238:3 239:3 240:7 241:7 242:7 243:7 244:7 245:7 246:7 247:8 248:7 249:7 250:7 "
    "251:7 252:7 253:6 254:7 255:6 "
    ).split()
)

# The first contour (stem and tail) of J and j in the narrowed outlines' units, the tail
# cut on the slant. The auto-hinter snaps the flat top of DejaVu's tails to a pixel row,
# which leaves a one-pixel foot under a straight stem: J read as "|" ("|anuary"). With no
# flat edge to snap, the tail steps down and left over the descender rows, pixel for
# pixel as DejaVu's own hinting drew it. The stem's top (first two points) is DejaVu's.
HOOKS = {
    "J": [(145, 1493), (442, 1493), (442, -40), (150, -410), (-100, -410), (-100, -150), (145, 150)],
    "j": [(133, 1120), (409, 1120), (409, -120), (150, -442), (-52, -442), (-52, -260), (133, -20)],
}


def narrow(font):
    glyf, hmtx = font["glyf"], font["hmtx"]
    for name in font.getGlyphOrder():
        glyph = glyf[name]  # unpacks it
        if glyph.isComposite():
            for component in glyph.components:
                component.x = round(component.x * NARROWING)
        elif glyph.numberOfContours > 0:
            glyph.coordinates.scale((NARROWING, 1))
            glyph.coordinates.toInt()
    for name in font.getGlyphOrder():
        glyf[name].recalcBounds(glyf)
        advance, _ = hmtx[name]
        hmtx[name] = (round(advance * NARROWING), getattr(glyf[name], "xMin", 0))
    font["OS/2"].usWidthClass = 3  # condensed, as it is now drawn
    font["OS/2"].xAvgCharWidth = round(font["OS/2"].xAvgCharWidth * NARROWING)


def redraw_hooks(font):
    glyf, hmtx = font["glyf"], font["hmtx"]
    for name, contour in HOOKS.items():
        glyph = glyf[name]
        first = glyph.endPtsOfContours[0] + 1
        if [tuple(p) for p in glyph.coordinates[:2]] != contour[:2]:
            sys.exit(f"{name}: its stem is not where the redrawn tail expects it")
        rest, rest_flags = list(glyph.coordinates[first:]), glyph.flags[first:]
        glyph.coordinates = GlyphCoordinates(contour + rest)
        glyph.flags = bytearray([flagOnCurve] * len(contour)) + bytearray(rest_flags)
        glyph.endPtsOfContours = [len(contour) - 1] + [e - first + len(contour) for e in glyph.endPtsOfContours[1:]]
        glyph.recalcBounds(glyf)
        hmtx[name] = (hmtx[name][0], glyph.xMin)


def whole_pixel_advances(font):
    units = font["head"].unitsPerEm / PIXEL_SIZE
    cmap, hmtx = font.getBestCmap(), font["hmtx"]
    for code, pixels in ADVANCES.items():
        name = cmap[code]
        # Never short of the whole pixels: the toolkit cuts advances to 1/64 pixel.
        hmtx[name] = (math.ceil(pixels * units), hmtx[name][1])


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else SOURCE
    output = sys.argv[2] if len(sys.argv) > 2 else OUTPUT
    font = TTFont(source, recalcTimestamp=False)  # the same file from every run
    if font["name"].getDebugName(5) != "Version 2.37":
        sys.exit(f"{source}: expected DejaVu 2.37, found {font['name'].getDebugName(5)}")
    narrow(font)
    redraw_hooks(font)
    whole_pixel_advances(font)
    for table in ("kern", "GPOS", "GSUB", "GDEF"):
        if table in font:
            del font[table]
    # FreeType auto-hints a TrueType font that has no hinting programs at all.
    for table in ("fpgm", "prep", "cvt ", "hdmx", "LTSH", "VDMX"):
        if table in font:
            del font[table]
    font["maxp"].maxSizeOfInstructions = 0
    for name in font.getGlyphOrder():
        glyph = font["glyf"][name]
        if hasattr(glyph, "program"):
            glyph.program.fromBytecode(b"")
    for record in font["name"].names:
        if record.nameID in NAMES:
            record.string = NAMES[record.nameID]
    font.save(output)
    print(output)


if __name__ == "__main__":
    main()
