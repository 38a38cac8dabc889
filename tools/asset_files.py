"""Writes the files a tool makes under assets/, or with --check only tells
which of them differ from what the tool would write (exit status 1)."""
import sys
from pathlib import Path

ASSETS = Path(__file__).resolve().parent.parent / "assets"


def write_or_check(files):
    """files: (name inside assets/, a function giving the file's bytes) pairs."""
    check = "--check" in sys.argv[1:]
    differs = False
    for name, make in files:
        path = ASSETS / name
        data = make()
        if check:
            if not path.exists() or path.read_bytes() != data:
                print(f"{name}: differs from what the tool writes")
                differs = True
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
        print(f"wrote {name}")
    return 1 if differs else 0
