"""PNG files that the game decodes fast."""

import struct
import zlib

_SIGNATURE = b"\x89PNG\r\n\x1a\n"


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def unfiltered_rgba_png(img):
    """An 8-bit RGBA PNG with no filter on any row and nothing but the pixels in it.

    Undoing per-row filters is most of what decoding a filtered PNG costs: unfiltered rows
    decode about twice as fast, and our flat drawn art compresses as small or smaller.
    """
    img = img.convert("RGBA")
    width, height = img.size
    raw = img.tobytes()
    stride = 4 * width
    rows = b"".join(b"\x00" + raw[y * stride:(y + 1) * stride] for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (_SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(rows, 9))
            + _chunk(b"IEND", b""))
