#!/usr/bin/env python3
"""The layers of src/ as src/CMakeLists.txt states them, checked against the include lines of the
sources and the link lines of the folders' CMakeLists.txt.

usage: check_layers.py SOURCE_DIR QT_INCLUDE_DIR

Fails, naming each place, when a folder includes a header of a higher layer or links a target of
one, when it includes or links more Qt than its layer allows, when a folder is missing from the
table (or the table names one that does not exist), or when a folder holds more than one library.
"""
import os
import re
import sys

QT_LEVELS = ["Qt-free", "Core", "Gui", "Widgets"]
# Qt modules by the level of Qt they need; any other Qt module counts as Widgets.
QT_MODULE_LEVEL = {"QtCore": "Core", "QtConcurrent": "Core", "QtGui": "Gui"}
QT_TARGET_LEVEL = {"Core": "Core", "Concurrent": "Core", "Gui": "Gui"}

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
LAYER_LINE = re.compile(r"^#\s+layer\s+([A-Za-z-]+):\s+(.+)$")


def read_layers(src):
    """{folder: (layer index, Qt level)} from the table in src/CMakeLists.txt."""
    layers = {}
    with open(os.path.join(src, "CMakeLists.txt"), encoding="utf-8") as f:
        for line in f:
            m = LAYER_LINE.match(line.rstrip())
            if not m:
                continue
            qt, folders = m.group(1), m.group(2).split()
            if qt not in QT_LEVELS:
                sys.exit(f"src/CMakeLists.txt: unknown Qt level '{qt}' in: {line.strip()}")
            index = len({v[0] for v in layers.values()})
            for folder in folders:
                layers[folder] = (index, qt)
    if not layers:
        sys.exit("src/CMakeLists.txt states no layers ('#   layer LEVEL: folder ...')")
    return layers


def qt_header_level(name, qt_dir, cache):
    """The Qt level an angle include needs, or None when it is not a Qt header."""
    if name in cache:
        return cache[name]
    level = None
    first = name.split("/", 1)[0]
    if "/" in name and first.startswith("Qt") and os.path.isdir(os.path.join(qt_dir, first)):
        level = QT_MODULE_LEVEL.get(first, "Widgets")
    elif os.path.isdir(qt_dir):
        for module in sorted(os.listdir(qt_dir)):
            if os.path.isfile(os.path.join(qt_dir, module, name)):
                level = QT_MODULE_LEVEL.get(module, "Widgets")
                if level == "Core":
                    break
    cache[name] = level
    return level


def cmake_commands(text, command):
    """The arguments of each call of the command, comments dropped."""
    text = "\n".join(line.split("#", 1)[0] for line in text.splitlines())
    return [m.group(1).split() for m in re.finditer(command + r"\s*\(([^)]*)\)", text)]


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    src = os.path.join(sys.argv[1], "src")
    qt_dir = sys.argv[2]
    layers = read_layers(src)
    folders = sorted(d for d in os.listdir(src) if os.path.isfile(os.path.join(src, d, "CMakeLists.txt")))
    faults = []

    for folder in folders:
        if folder not in layers:
            faults.append(f"src/{folder}: not in the layer table of src/CMakeLists.txt")
    for folder in layers:
        if folder not in folders:
            faults.append(f"src/CMakeLists.txt: the layer table names src/{folder}, which does not exist")

    # Who holds what: headers by file name, library targets by name.
    header_folder = {}
    target_folder = {}
    lists = {}
    for folder in folders:
        for root, _, files in os.walk(os.path.join(src, folder)):
            for name in files:
                if name.endswith(".h"):
                    header_folder.setdefault(name, set()).add(folder)
        with open(os.path.join(src, folder, "CMakeLists.txt"), encoding="utf-8") as f:
            lists[folder] = f.read()
        libraries = [args for args in cmake_commands(lists[folder], "add_library") if "MODULE" not in args[1:2]]
        for args in cmake_commands(lists[folder], "add_library"):
            target_folder[args[0]] = folder
        if len(libraries) > 1:
            names = ", ".join(args[0] for args in libraries)
            faults.append(f"src/{folder}/CMakeLists.txt: one library per folder, not {names}")

    def above(folder, other):
        return other in layers and folder in layers and layers[other][0] > layers[folder][0]

    def too_much_qt(folder, level):
        return folder in layers and QT_LEVELS.index(level) > QT_LEVELS.index(layers[folder][1])

    qt_cache = {}
    for folder in folders:
        for root, _, files in os.walk(os.path.join(src, folder)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(root, name)
                shown = os.path.relpath(path, os.path.dirname(src))
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        kind, header = m.groups()
                        if kind == '"':
                            owners = header_folder.get(os.path.basename(header), set())
                            if folder in owners:
                                continue
                            for owner in sorted(owners):
                                if above(folder, owner):
                                    faults.append(f"{shown}:{number}: includes {header} of src/{owner}, "
                                                  f"a higher layer than src/{folder}")
                        else:
                            level = qt_header_level(header, qt_dir, qt_cache)
                            if level and too_much_qt(folder, level):
                                faults.append(f"{shown}:{number}: includes <{header}> (Qt {level}) in "
                                              f"src/{folder}, a {layers[folder][1]} layer")

    for folder in folders:
        for args in cmake_commands(lists[folder], "target_link_libraries"):
            for item in args[1:]:
                if item.startswith("Qt6::"):
                    level = QT_TARGET_LEVEL.get(item[5:], "Widgets")
                    if too_much_qt(folder, level):
                        faults.append(f"src/{folder}/CMakeLists.txt: {args[0]} links {item} in a "
                                      f"{layers[folder][1]} layer")
                elif item in target_folder and above(folder, target_folder[item]):
                    faults.append(f"src/{folder}/CMakeLists.txt: {args[0]} links {item} of "
                                  f"src/{target_folder[item]}, a higher layer")

    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layering fault(s); the layers are stated in src/CMakeLists.txt")
        return 1
    print(f"{len(folders)} folders keep their layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
