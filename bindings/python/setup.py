"""Bundles the shared library into the package (see README.md).

The library comes from $BARSIZE_LIBRARY or, in a checkout, from the build
folder `make build` writes (../../build). Without either the package is built
without it and loads the system's library at run time."""
import os
import pathlib
import shutil

from setuptools import setup
from setuptools.command.build_py import build_py
from setuptools.dist import Distribution

HERE = pathlib.Path(__file__).resolve().parent
NAMES = ("libbarsize.so", "barsize.dll", "libbarsize.dylib")


def library_to_bundle():
    if os.environ.get("BARSIZE_LIBRARY"):
        return pathlib.Path(os.environ["BARSIZE_LIBRARY"])
    build = HERE.parent.parent / "build"
    for name in NAMES:
        if (build / name).exists():
            return build / name
    return None


class BuildWithLibrary(build_py):
    def run(self):
        super().run()
        library = library_to_bundle()
        if library is None:
            print("barsize: no library to bundle; the system's will be loaded")
            return
        target = pathlib.Path(self.build_lib) / "barsize"
        for name in NAMES:
            (target / name).unlink(missing_ok=True)
        shutil.copyfile(library, target / (library.name if library.name in NAMES
                                           else NAMES[0]))
        print(f"barsize: bundled {library}")


class PlatformDistribution(Distribution):
    """The wheel holds a native library, so it is tagged for this platform."""

    def has_ext_modules(self):
        return library_to_bundle() is not None


setup(cmdclass={"build_py": BuildWithLibrary}, distclass=PlatformDistribution)
