"""Renders the whole set under build/, and puts it in resources/images/ only once it has passed its checks."""

import os
import shutil
import sys
import time
from concurrent.futures import ProcessPoolExecutor, as_completed

import about
import checks
import face
import preview
import spares
from layout import ROOT

SCRATCH = ROOT / "build" / "artwork"
DESTINATION = ROOT / "resources" / "images"
MOST_WORKERS = 4


def render(jobs):
    """Runs jobs, a table of file name to a call that returns the picture."""
    pictures = {}
    with ProcessPoolExecutor(min(MOST_WORKERS, os.cpu_count())) as pool:
        names = {pool.submit(job): name for name, job in jobs.items()}
        for finished in as_completed(names):
            pictures[names[finished]] = finished.result()
            print(f"[{len(pictures):3}/{len(jobs)}] {names[finished]}", flush=True)
    return pictures


def save(pictures, folder):
    shutil.rmtree(folder, ignore_errors=True)
    folder.mkdir(parents=True)
    for name, picture in pictures.items():
        # Unless told otherwise, Pillow would put a whole family of sizes into an icon.
        options = {"sizes": [picture.size], "bitmap_format": "bmp"} if name.endswith(".ico") else {}
        picture.save(folder / name, **options)


def main():
    started = time.monotonic()
    print("== Rendering", flush=True)
    pictures = render(face.jobs() | about.jobs() | spares.jobs())
    pictures |= face.patches(pictures)
    pictures |= about.backdrop(preview.main_page(pictures, preview.RUNNING))
    pictures |= spares.derived(pictures)

    print("== Saving", flush=True)
    save(pictures, SCRATCH / "images")
    save(preview.pages(pictures), SCRATCH / "preview")

    print("== Checking", flush=True)
    if faults := checks.faults(pictures):
        sys.exit("\n".join(faults))
    shutil.copytree(SCRATCH / "images", DESTINATION, dirs_exist_ok=True)
    print(f"== {len(pictures)} pictures in {time.monotonic() - started:.0f} s; previews in {SCRATCH / 'preview'}")


if __name__ == "__main__":
    main()
