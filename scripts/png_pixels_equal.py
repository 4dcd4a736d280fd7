#!/usr/bin/env python3
"""Whether two PNG files decode to the same pixels (8-bit grey, RGB, RGBA or
palette, not interlaced), whatever their compression: png_pixels_equal.py A B.
Exit 0 when equal, 1 when not (printing the first differing pixel), 2 on error."""
import struct
import sys
import zlib


def decode(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, palette = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [body[i:i + 3] for i in range(0, len(body), 3)]
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + length
    if depth != 8 or interlace:
        raise ValueError(f"{path}: only 8-bit, non-interlaced pictures")
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[colour]
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride if kind else 0):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else b if pb <= pc else c
                line[i] = (line[i] + pred) & 0xFF
        rows.append(bytes(line))
        prev = line
    # As RGBA rows, so that files of different colour types compare.
    def rgba(row):
        out = bytearray()
        for x in range(width):
            px = row[x * channels:(x + 1) * channels]
            if colour == 0:
                out += bytes((px[0], px[0], px[0], 255))
            elif colour == 2:
                out += px + b"\xff"
            elif colour == 3:
                out += palette[px[0]] + b"\xff"
            elif colour == 4:
                out += bytes((px[0], px[0], px[0], px[1]))
            else:
                out += px
        return bytes(out)
    return width, height, rows, rgba


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    try:
        wa, ha, ra, ca = decode(sys.argv[1])
        wb, hb, rb, cb = decode(sys.argv[2])
    except (OSError, ValueError, KeyError, zlib.error) as e:
        print(e, file=sys.stderr)
        return 2
    if (wa, ha) != (wb, hb):
        print(f"sizes differ: {wa}x{ha} and {wb}x{hb}")
        return 1
    for y in range(ha):
        if ra[y] == rb[y]:
            continue
        a, b = ca(ra[y]), cb(rb[y])
        if a == b:
            continue
        x = next(i for i in range(wa) if a[4 * i:4 * i + 4] != b[4 * i:4 * i + 4])
        print(f"pixel ({x}, {y}) differs: {a[4 * x:4 * x + 4].hex()} and {b[4 * x:4 * x + 4].hex()}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
