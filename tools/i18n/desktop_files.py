#!/usr/bin/env python3
"""The desktop entry and the AppStream file in every language of the catalogues.

  desktop_files.py DESKTOP METAINFO TRANSLATIONS_DIR OUT_DESKTOP OUT_METAINFO

reads the English files (as configured by the build), adds each catalogue's
translation of their texts (the contexts "Desktop entry" and "AppStream" of
translations/pelu_<language>.ts) and writes the translated files. The
catalogue tool finds those texts through `source_texts`, so a translator
translates them with the program's own texts.
"""
import html
import os
import re
import sys
import xml.etree.ElementTree as ET

DESKTOP_CONTEXT = "Desktop entry"
APPSTREAM_CONTEXT = "AppStream"
DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
# The AppStream elements a reader sees in a software centre.
APPSTREAM_ELEMENT = re.compile(r"^([ \t]*)<(summary|p|li|caption)>(.*?)</\2>", re.M | re.S)

NOTES = {
    "Name": "the program's name in the application menu; keep Pelu",
    "GenericName": "what kind of program it is, under its name in some menus",
    "Comment": "the application menu's tooltip",
    "Keywords": "search words for the application menu, each ending in ';' (keep the ';')",
}


def one_line(text):
    return " ".join(text.split())


def desktop_texts(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            key, _, value = line.rstrip("\n").partition("=")
            if key in DESKTOP_KEYS and value:
                yield key, value


def appstream_texts(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for match in APPSTREAM_ELEMENT.finditer(text):
        yield match.group(2), html.unescape(one_line(match.group(3)))


def source_texts(desktop, metainfo):
    """(context, text, note) for the catalogue tool."""
    for key, value in desktop_texts(desktop):
        yield DESKTOP_CONTEXT, value, f"desktop entry {key}: {NOTES[key]}"
    for element, value in appstream_texts(metainfo):
        yield APPSTREAM_CONTEXT, value, f"software centre ({element})"


def catalogues(folder):
    """{language: {(context, source): translation}} of the finished entries."""
    found = {}
    for name in sorted(os.listdir(folder)):
        m = re.fullmatch(r"pelu_(\w+)\.ts", name)
        if not m:
            continue
        entries = {}
        for context in ET.parse(os.path.join(folder, name)).getroot().iter("context"):
            cname = context.findtext("name")
            if cname not in (DESKTOP_CONTEXT, APPSTREAM_CONTEXT):
                continue
            for message in context.iter("message"):
                t = message.find("translation")
                if t is None or t.get("type") or not (t.text or "").strip():
                    continue
                entries[(cname, message.findtext("source"))] = t.text
        found[m.group(1)] = entries
    return found


def translated_desktop(path, languages):
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            out.append(line)
            key, _, value = line.rstrip("\n").partition("=")
            if key not in DESKTOP_KEYS or not value:
                continue
            for language, entries in languages.items():
                t = entries.get((DESKTOP_CONTEXT, value))
                if t and t != value:
                    out.append(f"{key}[{language}]={one_line(t)}\n")
    return "".join(out)


def translated_metainfo(path, languages):
    with open(path, encoding="utf-8") as f:
        text = f.read()

    def add(match):
        indent, element, body = match.group(1), match.group(2), match.group(3)
        source = html.unescape(one_line(body))
        lines = [match.group(0)]
        for language, entries in languages.items():
            t = entries.get((APPSTREAM_CONTEXT, source))
            if t and t != source:
                lines.append(f'{indent}<{element} xml:lang="{language}">'
                             f"{html.escape(one_line(t), quote=False)}</{element}>")
        return "\n".join(lines)

    return APPSTREAM_ELEMENT.sub(add, text)


def main(argv):
    if len(argv) != 6:
        sys.exit(__doc__)
    desktop, metainfo, folder, out_desktop, out_metainfo = argv[1:]
    languages = catalogues(folder)
    for path, text in ((out_desktop, translated_desktop(desktop, languages)),
                       (out_metainfo, translated_metainfo(metainfo, languages))):
        with open(path + ".new", "w", encoding="utf-8") as f:
            f.write(text)
        os.replace(path + ".new", path)


if __name__ == "__main__":
    main(sys.argv)
