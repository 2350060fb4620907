#!/usr/bin/env python3
"""Writes the seed maps of fuzz/corpus/map/: small level maps in the ".mapd"
layout (4-byte identifier, 812-byte layer record, 12-byte cells) that reach
falls, rolls, lava, doors, plates, monsters and odd ids, and a background
map. The seeds are committed; run this only to change them."""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
# The legend of levels/README.md, each character as its kind's plain block id
# (formats/BlockCatalogue).
LEGEND = {' ': -1, ':': 1, 'x': 2, 'S': 3, 'c': 4, 'b': 5, 'p': 6, '+': 7, 'D': 8, '%': 15,
          '#': 16, '_': 28, 'O': 32, '*': 48, '~': 80, '=': 123, 'r': 139, 'v': 140, 's': 155,
          'w': 156, 'g': 157, 'd': 158, '@': 159, 'k': 161, 'E': 162}


def mapd(ids, width, height, description=b"400", sheet=b"jungle.bmp"):
    header = bytearray(816)
    struct.pack_into('<I', header, 0, 0x6D617064)
    header[5:5 + len(description)] = description
    struct.pack_into('<iiiii', header, 260, 0, width, height, 48, 48)
    header[294:294 + len(sheet)] = sheet
    cells = b''.join(struct.pack('<Bxxxii', 0, i, 0) for i in ids)
    return bytes(header) + cells


def text_map(lines, **kw):
    return mapd([LEGEND[c] for line in lines for c in line], len(lines[0]), len(lines), **kw)


SEEDS = {
    'fall_roll_lava': text_map(["########", "#O*O * #", "#O O  ~#", "#  *O  #", "#@ :: D#",
                                "########"]),
    'enigmo_plate': text_map(["######", "#k  D#", "# O  #", "###_##", "######"]),
    'monsters_doors': text_map(["#########", "#rvswgd #", "#S E k+c#", "#bp % =@#", "#########"]),
    'open_edges': text_map(["~ O*", "O  *", " ** "]),
    'background': mapd(list(range(24)), 6, 4, b"", b""),
    'odd_ids': mapd([-5, 163, 172, 999999, -1, 95, 65, 2147483647, -2147483648], 3, 3, b"1000",
                    b"Ice.BMP"),
}

if __name__ == '__main__':
    folder = os.path.join(HERE, 'corpus', 'map')
    os.makedirs(folder, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(folder, name + '.mapd'), 'wb') as f:
            f.write(data)
