#!/usr/bin/env python3
"""Writes the small seed files of fuzz/corpus/: BMP pictures in every depth
and header the decoder takes, and INI texts in the harness's input layout.
Run from anywhere; the seeds are committed, so this is only needed to change
them."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def bmp(width, height, bpp, pixels, palette=(), top_down=False, masks=None, info=40):
    """pixels: top row first; palette indexes for bpp <= 8, raw 16-bit values
    for bpp 16, 0xRRGGBB otherwise."""
    stride = (width * bpp + 31) // 32 * 4
    rows = []
    for y in range(height):
        line = bytearray(stride)
        for x in range(width):
            v = pixels[y * width + x]
            if bpp <= 8:
                bit = x * bpp
                line[bit // 8] |= v << (8 - bpp - bit % 8)
            elif bpp == 16:
                line[2 * x:2 * x + 2] = struct.pack('<H', v)
            elif bpp == 24:
                line[3 * x:3 * x + 3] = struct.pack('<I', v)[:3]
            else:
                line[4 * x:4 * x + 4] = struct.pack('<I', v)
        rows.append(bytes(line))
    if not top_down:
        rows.reverse()
    data = b''.join(rows)
    if info == 12:
        header = struct.pack('<IHHHH', 12, width, height, 1, bpp)
        table = b''.join(struct.pack('<I', c)[:3] for c in palette)
    else:
        compression = 3 if masks else 0
        header = struct.pack('<IiiHHIIiiII', info, width, -height if top_down else height, 1, bpp,
                             compression, len(data), 2835, 2835, len(palette), 0)
        if info > 40:
            header += struct.pack('<III', *(masks or (0, 0, 0))) + bytes(info - 52)
        table = b''.join(struct.pack('<I', c) for c in palette)
        if masks and info == 40:
            table = struct.pack('<III', *masks) + table
    offset = 14 + len(header) + len(table)
    return b'BM' + struct.pack('<IHHI', offset + len(data), 0, 0, offset) + header + table + data


BLUE, RED, WHITE = 0x0000FF, 0xFF0000, 0xFFFFFF
PICTURES = {
    '1bit.bmp': bmp(9, 2, 1, [1, 0, 0, 1, 1, 0, 1, 0, 1] * 2, palette=(0, BLUE)),
    '4bit-topdown.bmp': bmp(3, 2, 4, [4, 3, 2, 1, 0, 4], palette=(0, RED, BLUE, 0x123456, WHITE),
                            top_down=True),
    '8bit.bmp': bmp(5, 2, 8, [0, 1, 2, 3, 4] * 2, palette=(0, RED, BLUE, 0x123456, WHITE)),
    '16bit-555.bmp': bmp(3, 1, 16, [0x7C00, 0x001F, 0x4210]),
    '16bit-565.bmp': bmp(3, 1, 16, [0xF800, 0x07E0, 0x001F], masks=(0xF800, 0x07E0, 0x001F)),
    '24bit.bmp': bmp(4, 3, 24, [BLUE, RED, WHITE, 0x0000FA, 0, BLUE, BLUE, 0x0800FF, RED, 1, 2, 3]),
    '24bit-topdown.bmp': bmp(3, 2, 24, [BLUE, RED, WHITE, 0, BLUE, 0x00FF00], top_down=True),
    '32bit.bmp': bmp(2, 2, 32, [0xAB102030, BLUE, 0, WHITE]),
    '32bit-fields.bmp': bmp(2, 1, 32, [0x332211, 0xFF], masks=(0xFF, 0xFF00, 0xFF0000)),
    'core-1bit.bmp': bmp(3, 1, 1, [1, 0, 1], palette=(0x0A0B0C, 0xC0B0A0), info=12),
    'v5-24bit.bmp': bmp(2, 2, 24, [BLUE, RED, WHITE, 0], info=124),
}


def ini_seed(section, key, text):
    def length_byte(n):
        return next(b for b in range(256) if b * 300 // 255 == n)
    return bytes([length_byte(len(section)), length_byte(len(key))]) + section + key + text


INIS = {
    'index.bin': ini_seed(b'INDEX', b'L1', b'[INDEX]\r\nL1=7\r\nL12=3\r\n'),
    'levels.bin': ini_seed(b'L1', b'map', b'[L1]\r\nmap=data\\maps\\l1.mapd\r\ntype=L\r\n'
                           b'[L2]\r\nmap=data\\maps\\l2.mapd\r\ntype=S\r\n'),
    'past-section.bin': ini_seed(b'A', b'y', b'[A]\r\nx=1\r\n[B]\r\ny=2'),
    'numbers.bin': ini_seed(b'S', b'a', b'[S]\r\na=12abc\r\nb=-5\r\nc=  +8\r\n'),
}


def write(folder, files):
    path = os.path.join(HERE, 'corpus', folder)
    os.makedirs(path, exist_ok=True)
    for name, data in files.items():
        with open(os.path.join(path, name), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    write('picture', PICTURES)
    write('ini', INIS)
