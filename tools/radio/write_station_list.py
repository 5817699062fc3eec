#!/usr/bin/env python3
"""write_station_list.py SOURCE TARGET: the station list as the game reads it.

The source is kept in UTF-8 for people to edit; the game's lists are in code
page 1251 with CR LF line ends. A name that code page cannot hold stops the
build rather than reaching the player as question marks.
"""
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: write_station_list.py SOURCE TARGET")
    with open(sys.argv[1], encoding="utf-8") as source:
        lines = source.read().splitlines()
    try:
        data = "".join(line + "\r\n" for line in lines).encode("cp1251")
    except UnicodeEncodeError as error:
        sys.exit(f"{sys.argv[1]}: not in code page 1251: {error}")
    with open(sys.argv[2], "wb") as target:
        target.write(data)


if __name__ == "__main__":
    main()
