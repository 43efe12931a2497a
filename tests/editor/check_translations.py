#!/usr/bin/env python3
"""Every text a person reads in the editor and the run window has its English.

lupdate reads the sources into a copy of translations/tolvik_en.ts: a text new in
the code comes out unfinished, a changed one unfinished or vanished. The check
fails on any of them and names each, with the context it belongs to.
  check_translations.py LUPDATE SOURCE_DIR
"""
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from pathlib import Path

TRANSLATED_FOLDERS = ["src/editor", "src/runwindow"]


def untranslated(ts_file):
    found = []
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("unfinished", "vanished", "obsolete") or not (translation.text or "").strip():
                found.append(f"{name}: {message.findtext('source')!r} ({kind or 'empty'})")
    return found


def main():
    lupdate, source = sys.argv[1], Path(sys.argv[2])
    kept = source / "translations" / "tolvik_en.ts"
    with tempfile.TemporaryDirectory() as folder:
        copy = Path(folder) / "tolvik_en.ts"
        shutil.copy(kept, copy)
        # Without -no-obsolete: a text gone from the code shows as vanished.
        result = subprocess.run(
            [lupdate, "-I", str(source / "src"), "-locations", "none", "-source-language", "zh_TW",
             "-target-language", "en", *[str(source / f) for f in TRANSLATED_FOLDERS], "-ts", str(copy)],
            capture_output=True, text=True)
        if result.returncode != 0:
            print(result.stdout + result.stderr)
            return 1
        problems = untranslated(copy)
    if problems:
        print("Texts without their English in translations/tolvik_en.ts (run the target")
        print("update_translations, then translate them):")
        print("\n".join("  " + p for p in problems))
        return 1
    print("Every interface text has its English.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
