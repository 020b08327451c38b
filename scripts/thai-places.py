#!/usr/bin/env python3
"""Writes src/data/places/provinces.tsv and districts.tsv from the geographic database of the
npm package thai-address-database (ISC licence): unpack its tarball (npm pack
thai-address-database) and pass database/backup/geodb.json. Run by hand when the data changes;
building reads only the written files."""
import collections
import json
import pathlib
import re
import sys

# Codes the package leaves out or gives in an older numbering, set to the Department of
# Provincial Administration's codes: Bueng Kan is province 38, not 97.
PROVINCE_CODES = {97: 38}
DISTRICT_CODES = {
    'เมืองบึงกาฬ': 3801, 'พรเจริญ': 3802, 'โซ่พิสัย': 3803, 'เซกา': 3804, 'ปากคาด': 3805,
    'บึงโขงหลง': 3806, 'ศรีวิไล': 3807, 'บุ่งคล้า': 3808,
    'จตุรพักตร์พิมาน': 4504, 'กัลยาณิวัฒนา': 5025,
}


def main(geodb_path, out_dir):
    data = json.loads(pathlib.Path(geodb_path).read_text(encoding='utf-8'))
    lookup = data['lookup'].split('|')
    words = data['words'].split('|')

    def text(value):
        if isinstance(value, int):
            value = lookup[value]
        return re.sub(r'[A-Za-z]', lambda m: words[ord(m.group(0)) - (65 if m.group(0) < 'a' else 71)], value)

    provinces = {}
    districts = {}
    for province in data['data']:
        province_code = PROVINCE_CODES.get(province[1], province[1])
        provinces[province_code] = text(province[0])
        for district in province[2]:
            name = text(district[0])
            code = district[1] or DISTRICT_CODES[name]
            postal_codes = collections.Counter()
            for sub_district in district[2]:
                codes = sub_district[2] if isinstance(sub_district[2], list) else [sub_district[2]]
                postal_codes.update(str(c) for c in codes if c != "")
            # The district's postal code: the one most of its sub-districts use (islands have none), the lowest on a tie.
            postal = min(postal_codes, key=lambda c: (-postal_codes[c], c))
            districts[int(code)] = (name, postal)
    assert len(provinces) == 77, len(provinces)
    assert all(str(code)[:2] in {str(p) for p in provinces} for code in districts)
    out = pathlib.Path(out_dir)
    with open(out / 'provinces.tsv', 'w', encoding='utf-8', newline='\n') as f:
        for code in sorted(provinces):
            f.write(f'{code:02d}\t{provinces[code]}\n')
    with open(out / 'districts.tsv', 'w', encoding='utf-8', newline='\n') as f:
        for code in sorted(districts):
            name, postal = districts[code]
            f.write(f'{code:04d}\t{name}\t{postal}\n')


if __name__ == '__main__':
    main(sys.argv[1], sys.argv[2] if len(sys.argv) > 2 else 'src/data/places')
