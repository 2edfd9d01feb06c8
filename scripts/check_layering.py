#!/usr/bin/env python3
"""Fails when the packages of src/ include each other in a circle.

A package is a folder of src/ with a CMakeLists.txt; a file belongs to the
nearest such folder above it. Package A depends on package B when a header
or source of A includes a header of B ("b/x.h", from src/). Any circle of
such dependencies (A -> B -> A, or a longer one) is printed with one
include line for each of its steps, and the exit status is 1. Tests are
left out: *_test.cpp files and test support headers (*testsupport.h) may
include what they need.

usage: check_layering.py [SRC_DIR]   (default: the src/ beside scripts/)
"""

import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def is_test(name):
    return name.endswith("_test.cpp") or "testsupport" in name


def package_of(src, folder, cache):
    if folder not in cache:
        probe = folder
        while probe and not os.path.isfile(os.path.join(src, probe, "CMakeLists.txt")):
            probe = os.path.dirname(probe)
        cache[folder] = probe
    return cache[folder]


def dependencies(src):
    """{package: {package it includes: "file:line" of the first such include}},
    and the number of packages."""
    packages = {}
    edges = {}
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")) or is_test(name):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, src)
            own = package_of(src, os.path.dirname(rel), packages)
            with open(path, encoding="utf-8", errors="replace") as text:
                for number, line in enumerate(text, 1):
                    match = INCLUDE.match(line)
                    if not match or not os.path.isfile(os.path.join(src, match.group(1))):
                        continue
                    other = package_of(src, os.path.dirname(match.group(1)), packages)
                    if other != own:
                        edges.setdefault(own, {}).setdefault(other, f"{rel}:{number}")
    return edges, len(set(packages.values()))


def circles(edges):
    """The strongly connected components of more than one package (Tarjan)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for other in sorted(edges.get(node, {})):
            if other not in index:
                visit(other)
                low[node] = min(low[node], low[other])
            elif other in on_stack:
                low[node] = min(low[node], index[other])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(edges):
        if node not in index:
            visit(node)
    return found


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "src")
    edges, count = dependencies(src)
    found = circles(edges)
    for component in found:
        members = set(component)
        print("include cycle between packages: " + ", ".join(component))
        for package in component:
            for other, where in sorted(edges.get(package, {}).items()):
                if other in members:
                    print(f"  {package} -> {other}  ({where})")
    if found:
        return 1
    print(f"no include cycle between the {count} packages of {os.path.normpath(src)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
