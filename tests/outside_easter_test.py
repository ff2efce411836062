#!/usr/bin/env python3
"""The project's Easter dates held against two outside implementations of
the Julian computus read in the Gregorian calendar: python-dateutil's
easter(y, EASTER_ORTHODOX) (years 1583 to 4099) and BSD ncal -o (1583 to
9999). It asks the project's calendar arithmetic for its dates (the
easter_dates program) and the built program for its tables, and the peers
for theirs; it computes no Easter itself.

    outside_easter_test.py EASTER_DATES FIRST_EASTER

Exits 77 (skipped) when a peer is not installed.
"""

import concurrent.futures
import os
import shutil
import subprocess
import sys
import unittest

SKIPPED = 77
DATEUTIL_YEARS = (1583, 4099)
NCAL_YEARS = (1583, 9999)

try:
    from dateutil.easter import EASTER_ORTHODOX, easter
except ImportError:
    easter = None

easter_dates_program = None
first_easter_program = None


def project_dates(first, last):
    """{year: (month, day, date's year)} from the project's arithmetic."""
    out = subprocess.run([easter_dates_program, str(first), str(last)],
                         check=True, capture_output=True, text=True).stdout
    dates = {}
    for line in out.splitlines():
        year, month, day, date_year = map(int, line.split())
        dates[year] = (month, day, date_year)
    return dates


def dateutil_dates():
    """{year: (month, day, date's year)} from python-dateutil."""
    first, last = DATEUTIL_YEARS
    dates = {}
    for year in range(first, last + 1):
        date = easter(year, EASTER_ORTHODOX)
        dates[year] = (date.month, date.day, date.year)
    return dates


def ncal_date(year):
    """ncal -o's date of a year as (month, day, two-digit year)."""
    out = subprocess.run(['ncal', '-o', str(year)], check=True,
                         capture_output=True, text=True).stdout.strip()
    month, day, short_year = out.split('/')
    return int(month), int(day), int(short_year)


def ncal_dates():
    """{year: (month, day, two-digit year)}: one ncal per year, run a few at
    a time."""
    first, last = NCAL_YEARS
    years = range(first, last + 1)
    with concurrent.futures.ThreadPoolExecutor(
            max_workers=2 * (os.cpu_count() or 1)) as pool:
        return dict(zip(years, pool.map(ncal_date, years)))


def program_table(start_year):
    """The table the built program prints: {(day, month): year}, empty
    cells left out."""
    out = subprocess.run([first_easter_program],
                         input=f'{start_year}\n\n'.encode(), check=True,
                         capture_output=True).stdout.decode('ascii')
    lines = out.split('\r\n')
    # The prompt and the header, then the 31 day lines.
    day_lines = lines[1:32]
    table = {}
    for day, line in enumerate(day_lines, start=1):
        if int(line[0:3]) != day:
            raise AssertionError(f'day line {day} reads {line!r}')
        for month in range(1, 13):
            field = line[3 + 6 * (month - 1):3 + 6 * month].strip()
            if field:
                table[(day, month)] = int(field)
    return table


def first_years(peer_dates, start_year):
    """{(day, month): the first year after start_year whose peer date falls
    on it}, over the peer's years."""
    firsts = {}
    for year in sorted(peer_dates):
        if year <= start_year:
            continue
        month, day = peer_dates[year][0], peer_dates[year][1]
        firsts.setdefault((day, month), year)
    return firsts


class OutsideEasterTest(unittest.TestCase):
    peers = {}

    @classmethod
    def setUpClass(cls):
        cls.peers = {'dateutil': dateutil_dates(), 'ncal': ncal_dates()}
        cls.ours = project_dates(NCAL_YEARS[0], NCAL_YEARS[1])

    def test_dateutil_gives_our_date_for_every_year_of_its_range(self):
        self.assertEqual(len(self.peers['dateutil']), 4099 - 1583 + 1)
        wrong = [f'{year}: ours {self.ours[year]}, dateutil {theirs}'
                 for year, theirs in self.peers['dateutil'].items()
                 if self.ours[year] != theirs]
        self.assertEqual(wrong, [], 'dates as (month, day, year)')

    def test_ncal_gives_our_date_for_every_year_of_its_range(self):
        self.assertEqual(len(self.peers['ncal']), 9999 - 1583 + 1)
        wrong = []
        for year, theirs in self.peers['ncal'].items():
            month, day, date_year = self.ours[year]
            if (month, day, date_year % 100) != theirs:
                wrong.append(f'{year}: ours {month:02}/{day:02}/{date_year}, '
                             'ncal %02d/%02d/%02d' % theirs)
        self.assertEqual(wrong, [])

    def test_the_programs_tables_agree_with_each_peer(self):
        for start_year in (1582, 1999):
            table = program_table(start_year)
            self.assertEqual(len(table), 366)
            for name, (first, last) in (('dateutil', DATEUTIL_YEARS),
                                        ('ncal', NCAL_YEARS)):
                firsts = first_years(self.peers[name], start_year)
                for (day, month), year in sorted(table.items()):
                    with self.subTest(start=start_year, peer=name, day=day,
                                      month=month):
                        if first <= year <= last:
                            self.assertEqual(
                                firsts.get((day, month)), year,
                                f'{day}.{month}. after {start_year}: the '
                                f'program says {year}, {name} says '
                                f'{firsts.get((day, month))}')
                        elif year > last:
                            # Then the peer has no such Easter in its range.
                            self.assertNotIn(
                                (day, month), firsts,
                                f'{day}.{month}. after {start_year}: the '
                                f'program says {year}, {name} has it in '
                                f'{firsts.get((day, month))}')


def main():
    global easter_dates_program, first_easter_program
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    easter_dates_program, first_easter_program = sys.argv[1:]
    missing = []
    if easter is None:
        missing.append('python3-dateutil')
    if shutil.which('ncal') is None:
        missing.append('ncal')
    if missing:
        print('SKIPPED: not installed: ' + ', '.join(missing))
        return SKIPPED
    import dateutil
    print(f'peers: dateutil {dateutil.__version__} ({dateutil.__file__}), '
          f'{shutil.which("ncal")}')
    result = unittest.main(argv=[sys.argv[0], '-v'], exit=False).result
    return 0 if result.wasSuccessful() else 1


if __name__ == '__main__':
    sys.exit(main())
