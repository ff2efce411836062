#!/usr/bin/env python3
"""The project's Easter dates held against two outside implementations of
the Julian computus read in the Gregorian calendar: python-dateutil's
easter(y, EASTER_ORTHODOX) (years 1583 to 4099) and BSD ncal -o (1583 to
9999). It asks the project's calendar arithmetic for its dates (the
easter_dates program) and the built program for its tables, and the peers
for theirs; it computes no Easter itself.

The Paschalion (the paschalion_dates program) is held against the same
peers: Pascha in the Julian calendar against dateutil's EASTER_JULIAN (326
to 4099) and ncal -o (1 to 1582, where ncal prints the Julian calendar),
Pascha in the Gregorian calendar against EASTER_ORTHODOX and ncal -o, Western
Easter against EASTER_WESTERN (1583 to 4099) and ncal -e, and the years both
fall together against dateutil's two methods.

    outside_easter_test.py EASTER_DATES FIRST_EASTER PASCHALION_DATES

Exits 77 (skipped) when a peer is not installed.
"""

import concurrent.futures
import functools
import os
import shutil
import subprocess
import sys
import unittest

SKIPPED = 77
DATEUTIL_YEARS = (1583, 4099)
NCAL_YEARS = (1583, 9999)

try:
    from dateutil.easter import (EASTER_JULIAN, EASTER_ORTHODOX,
                                 EASTER_WESTERN, easter)
except ImportError:
    easter = None

easter_dates_program = None
first_easter_program = None
paschalion_dates_program = None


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


def ncal_date(year, which='-o'):
    """ncal's date of a year as (month, day, two-digit year): -o the
    Orthodox Easter, -e the Western."""
    out = subprocess.run(['ncal', which, str(year)], check=True,
                         capture_output=True, text=True).stdout.strip()
    month, day, short_year = out.split('/')
    return int(month), int(day), int(short_year)


def ncal_years(which, years):
    """{year: (month, day, two-digit year)} for the years given: one ncal per
    year, run a few at a time."""
    with concurrent.futures.ThreadPoolExecutor(
            max_workers=2 * (os.cpu_count() or 1)) as pool:
        return dict(zip(years, pool.map(functools.partial(
            ncal_date, which=which), years)))


@functools.cache
def ncal_dates():
    """ncal -o for every year of NCAL_YEARS, asked once for both checks."""
    first, last = NCAL_YEARS
    return ncal_years('-o', range(first, last + 1))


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


def paschalion_dates(first, last):
    """{year: ((Julian month, day), (Gregorian year, month, day), (Western
    month, day) or None)} from the Paschalion."""
    out = subprocess.run([paschalion_dates_program, 'easters', str(first),
                          str(last)], check=True, capture_output=True,
                         text=True).stdout
    dates = {}
    for line in out.splitlines():
        fields = line.split()
        year, julian_month, julian_day, g_year, g_month, g_day = map(
            int, fields[:6])
        western = (None if fields[6] == '-'
                   else (int(fields[6]), int(fields[7])))
        dates[year] = ((julian_month, julian_day), (g_year, g_month, g_day),
                       western)
    return dates


def paschalion_together(first, last):
    """The years from first to last in which the Paschalion has Western
    Easter on a Pascha."""
    out = subprocess.run([paschalion_dates_program, 'together', str(first),
                          str(last)], check=True, capture_output=True,
                         text=True).stdout
    return [int(line) for line in out.split()]


# ncal prints the Julian calendar up to its switch to the Gregorian one in
# October 1582, and before 1583 both -o and -e give the Julian computus's
# Easter in the Julian calendar; from 1583 -o gives Pascha read in the
# Gregorian calendar and -e the Gregorian computus's Easter. One ncal takes
# some milliseconds, so beyond the -o years the table checks fetch anyway
# (1583 to 9999) it is sampled: -o for every year of the first 532-year
# period of the Julian computus and every 11th year after it up to 1582;
# -e for every third year past dateutil's last (4100 to 9999) and every
# 11th year before.
NCAL_JULIAN_YEARS = list(range(1, 533)) + list(range(533, 1583, 11))
NCAL_WESTERN_YEARS = (list(range(1, 4100, 11)) +
                      list(range(4100, 10000, 3)))


class OutsidePaschalionTest(unittest.TestCase):
    ours = {}

    @classmethod
    def setUpClass(cls):
        cls.ours = paschalion_dates(1, 9999)

    def test_dateutil_julian_gives_pascha_in_the_julian_calendar(self):
        wrong = []
        for year in range(326, 4100):
            theirs = easter(year, EASTER_JULIAN)
            if ((theirs.year, theirs.month, theirs.day) !=
                    (year,) + self.ours[year][0]):
                wrong.append(f'{year}: ours {self.ours[year][0]}, '
                             f'dateutil {theirs}')
        self.assertEqual(wrong, [], 'Julian dates as (month, day)')

    def test_dateutil_gives_pascha_and_western_easter_from_1583(self):
        wrong = []
        for year in range(DATEUTIL_YEARS[0], DATEUTIL_YEARS[1] + 1):
            orthodox = easter(year, EASTER_ORTHODOX)
            western = easter(year, EASTER_WESTERN)
            _, ours_gregorian, ours_western = self.ours[year]
            if (orthodox.year, orthodox.month, orthodox.day) != ours_gregorian:
                wrong.append(f'{year}: Pascha ours {ours_gregorian}, '
                             f'dateutil {orthodox}')
            if (western.year, (western.month, western.day)) != (year,
                                                                ours_western):
                wrong.append(f'{year}: Western ours {ours_western}, '
                             f'dateutil {western}')
        self.assertEqual(wrong, [])

    def test_ncal_o_gives_pascha_in_the_julian_calendar_before_1583(self):
        wrong = []
        for year, theirs in ncal_years('-o', NCAL_JULIAN_YEARS).items():
            julian = self.ours[year][0]
            if julian + (year % 100,) != theirs:
                wrong.append(f'{year}: ours {julian}, ncal {theirs}')
        self.assertEqual(wrong, [], 'as (month, day, two-digit year)')

    def test_ncal_o_gives_pascha_in_the_gregorian_calendar_from_1583(self):
        theirs_by_year = ncal_dates()
        self.assertEqual(len(theirs_by_year), 9999 - 1583 + 1)
        wrong = []
        for year, theirs in theirs_by_year.items():
            g_year, month, day = self.ours[year][1]
            if (month, day, g_year % 100) != theirs:
                wrong.append(f'{year}: ours {self.ours[year][1]}, '
                             f'ncal {theirs}')
        self.assertEqual(wrong, [])

    def test_ncal_e_gives_western_easter_and_before_1583_pascha(self):
        wrong = []
        for year, theirs in ncal_years('-e', NCAL_WESTERN_YEARS).items():
            julian, _, western = self.ours[year]
            ours = (western if year >= 1583 else julian) + (year % 100,)
            if ours != theirs:
                wrong.append(f'{year}: ours {ours}, ncal {theirs}')
        self.assertEqual(wrong, [], 'as (month, day, two-digit year)')

    def test_years_both_fall_together_as_dateutil_has_them(self):
        first, last = DATEUTIL_YEARS
        theirs = [year for year in range(first, last + 1)
                  if easter(year, EASTER_ORTHODOX) ==
                  easter(year, EASTER_WESTERN)]
        ours = paschalion_together(first, last)
        self.assertEqual(ours, theirs)
        self.assertEqual(ours[-1], 2698)


def main():
    global easter_dates_program, first_easter_program
    global paschalion_dates_program
    if len(sys.argv) != 4:
        print(__doc__, file=sys.stderr)
        return 2
    (easter_dates_program, first_easter_program,
     paschalion_dates_program) = sys.argv[1:]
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
