#!/usr/bin/env python3
"""The program's translation catalogues (translations/pelu_<language>.ts).

  catalogues.py update [LANG ...]     brings the catalogues (all, or those of the
                                      languages named, starting any missing one)
                                      up to date with the texts of the code and
                                      the panel file
  catalogues.py check                 fails unless every catalogue translates
                                      every text, with each placeholder kept

Both read the panel file's texts from the build's generated/uir_texts.cpp
(`--build`, build/ by default), which the build writes from support/menu.uir.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

import desktop_files

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Everything the program shows comes from these folders; the data service and
# the developer tools speak English to their logs and their users.
SOURCE_FOLDERS = [
    "app", "shell", "core", "fetch", "feed", "platform", "location", "alarms", "astro",
    "branding", "about", "hourly", "maps", "neighborhood", "advisories", "favorites", "live",
]
ALIASES = "translate+=Tr,translate+=Tr_n,QT_TRANSLATE_NOOP+=TR_NOOP"
PLACEHOLDER = re.compile(r"%[1-9]")


def lupdate_program():
    for candidate in (os.environ.get("LUPDATE"), shutil.which("lupdate"),
                      "/usr/lib/qt6/bin/lupdate"):
        if candidate and os.path.exists(candidate):
            return candidate
    sys.exit("catalogues: lupdate not found (Debian: qt6-l10n-tools)")


def c_literal(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def write_desktop_texts(path):
    """The desktop entry's and the AppStream file's texts, as lupdate reads them."""
    packaging = os.path.join(ROOT, "packaging")
    texts = desktop_files.source_texts(os.path.join(packaging, "pelu.desktop.in"),
                                       os.path.join(packaging, "pelu.metainfo.xml.in"))
    with open(path, "w", encoding="utf-8") as f:
        f.write("// Written by tools/i18n/catalogues.py for lupdate; nothing compiles it.\n")
        for context, text, note in texts:
            f.write(f"//: {note}\nQT_TRANSLATE_NOOP({c_literal(context)}, {c_literal(text)});\n")


def sources(build):
    generated = os.path.join(build, "generated")
    texts = os.path.join(generated, "uir_texts.cpp")
    if not os.path.exists(texts):
        sys.exit(f"catalogues: {texts} is missing; build the project first")
    desktop = os.path.join(generated, "desktop_texts.cpp")
    write_desktop_texts(desktop)
    return [os.path.join(ROOT, f) for f in SOURCE_FOLDERS] + [texts, desktop]


def run_lupdate(build, catalogues, keep_vanished):
    command = [lupdate_program(), "-silent", "-locations", "none", "-extensions", "cpp,h",
               "-tr-function-alias", ALIASES]
    if not keep_vanished:
        command.append("-no-obsolete")
    try:
        subprocess.run(command + sources(build) + ["-ts"] + catalogues, check=True, timeout=600)
    except subprocess.TimeoutExpired:
        # lupdate loops on some expressions inside a call (a count worked out
        # in Tr_n's arguments): give the count a name before the call.
        sys.exit("catalogues: lupdate did not finish; look for a Tr or Tr_n call with an "
                 "expression among its arguments")


def catalogue_files():
    folder = os.path.join(ROOT, "translations")
    return sorted(os.path.join(folder, f) for f in os.listdir(folder)
                  if f.startswith("pelu_") and f.endswith(".ts"))


def mnemonics(text):
    """The access keys of a menu or button text: "&" before a letter ("&&" is an "&")."""
    return len(re.findall(r"(?<!&)&(?!&)", text.replace("&&", "")))


def translated_text(translation):
    """The translation's text; of a text with a count, its last plural form,
    or "" while any form is empty."""
    if translation is None:
        return ""
    forms = [f.text or "" for f in translation.iter("numerusform")]
    if not forms:
        return translation.text or ""
    return forms[-1] if all(f.strip() for f in forms) else ""


def fault(source, translation):
    """Why one entry is not done, or None."""
    kind = translation.get("type", "") if translation is not None else ""
    text = translated_text(translation)
    if kind in ("vanished", "obsolete"):
        return "is no longer in the program"
    if kind == "unfinished" or not text.strip():
        return "is not translated"
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
        return f"has the translation {text!r}, whose placeholders differ"
    if mnemonics(source) != mnemonics(text):
        return f"has the translation {text!r}, whose access keys (&) differ"
    return None


def faults(path):
    """What keeps a catalogue from being complete, one line each."""
    found = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            why = fault(source, message.find("translation"))
            if why:
                found.append(f"{name}: {source!r} {why}")
    return found


def count_entries(path):
    return sum(1 for _ in ET.parse(path).getroot().iter("message"))


def check(build):
    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for path in catalogue_files():
            copy = os.path.join(scratch, os.path.basename(path))
            shutil.copy(path, copy)
            copies.append(copy)
        if not copies:
            sys.exit("catalogues: no catalogue in translations/")
        run_lupdate(build, copies, keep_vanished=True)
        for copy in copies:
            problems = faults(copy)
            print(f"{os.path.basename(copy)}: {count_entries(copy)} entries, "
                  f"{len(problems)} to do")
            for p in problems:
                print(f"  {p}")
            failed = failed or bool(problems)
    return 1 if failed else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("command", choices=["update", "check"])
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("languages", nargs="*", metavar="LANG",
                        help="update: only these catalogues (de, pt_BR, ...)")
    args = parser.parse_args()
    if args.command == "check":
        return check(args.build)
    catalogues = [os.path.join(ROOT, "translations", f"pelu_{language}.ts")
                  for language in args.languages] or catalogue_files()
    run_lupdate(args.build, catalogues, keep_vanished=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
