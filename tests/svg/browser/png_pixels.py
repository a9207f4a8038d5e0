"""Reads the pixels of an 8-bit RGB or RGBA PNG (the screenshots of headless
Chromium) with the standard library alone."""
import struct
import zlib


def _unfilter(kind, line, prev, bpp):
    if kind == 0:
        return line
    if kind == 1:
        for i in range(bpp, len(line)):
            line[i] = (line[i] + line[i - bpp]) & 255
    elif kind == 2:
        line = bytearray((a + b) & 255 for a, b in zip(line, prev))
    elif kind == 3:
        for i in range(len(line)):
            left = line[i - bpp] if i >= bpp else 0
            line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
    elif kind == 4:
        for i in range(len(line)):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    else:
        raise ValueError(f"unknown PNG filter {kind}")
    return line


class Image:
    def __init__(self, path):
        data = open(path, "rb").read()
        if data[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError(f"{path} is not a PNG file")
        pos, chunks = 8, []
        while pos < len(data):
            length, kind = struct.unpack(">I4s", data[pos:pos + 8])
            body = data[pos + 8:pos + 8 + length]
            pos += 12 + length
            if kind == b"IHDR":
                self.width, self.height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
                if depth != 8 or colour not in (2, 6) or interlace:
                    raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlace is read")
                self.bpp = 3 if colour == 2 else 4
            elif kind == b"IDAT":
                chunks.append(body)
        raw = zlib.decompress(b"".join(chunks))
        stride = self.width * self.bpp
        prev = bytearray(stride)
        self.rows = []
        for y in range(self.height):
            start = y * (stride + 1)
            prev = _unfilter(raw[start], bytearray(raw[start + 1:start + 1 + stride]), prev, self.bpp)
            self.rows.append(prev)

    def pixel(self, x, y):
        """(red, green, blue) of the pixel in column x, row y."""
        at = x * self.bpp
        return tuple(self.rows[y][at:at + 3])
