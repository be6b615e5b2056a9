#!/usr/bin/env python3
"""Prints the test sources of one target that must be compiled on their own, one a line.

The test targets are compiled in unity batches (several .cpp files included into one), where what
one file declares at namespace scope is seen by the files after it. A file stays out of the batches
when a name it declares at namespace scope (function, variable, type, alias, macro) is declared so
by another file of the target or by a header of the repository another file includes (two
declarations of one name in different places), when it brings a namespace in at namespace scope
(`using namespace`) or when it defines a macro: each could change, without an error, which function
a call of another file reaches. The rest keep the meaning they have alone.

Usage: unity-keep-apart.py FILE...
"""
import os
import re
import sys
from collections import defaultdict

from source_tree import repository_headers

# GoogleTest's macros at namespace scope declare names of their own arguments, which the linker
# already keeps distinct within one executable.
GTEST_MACROS = {
    "TEST", "TEST_F", "TEST_P", "TYPED_TEST", "TYPED_TEST_P", "TYPED_TEST_SUITE", "TYPED_TEST_SUITE_P",
    "REGISTER_TYPED_TEST_SUITE_P", "INSTANTIATE_TEST_SUITE_P", "INSTANTIATE_TYPED_TEST_SUITE_P",
    "GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST",
}
KEYWORDS = {"const", "constexpr", "static", "inline", "extern", "unsigned", "signed", "long", "short",
            "int", "double", "float", "char", "bool", "void", "auto", "struct", "class", "enum",
            "union", "typename", "template", "volatile", "noexcept", "override", "final"}
IDENT = re.compile(r"[A-Za-z_]\w*")


def strip_comments_and_literals(text):
    """The text with comments removed and string and character literals emptied."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                         re.S)
    return pattern.sub(lambda m: '""' if m.group(0)[:1] in ('"', 'R') else
                       ("''" if m.group(0)[:1] == "'" else " "), text)


def declared_names(statement):
    """The names one namespace-scope statement (its text before its first brace or semicolon)
    declares."""
    s = statement.strip()
    if not s:
        return set()
    unqualified = re.sub(r"template\s*<[^{;]*?>", " ", s)
    while re.search(r"<[^<>]*>", unqualified):
        unqualified = re.sub(r"<[^<>]*>", " ", unqualified)
    unqualified = re.sub(r"(?:\w+)?::", " ", unqualified)
    head = re.split(r"[(=\[{;:]", unqualified, maxsplit=1)[0]
    type_match = re.search(r"\b(?:struct|class|union|enum(?:\s+class)?)\s+([A-Za-z_]\w*)", head)
    if type_match:
        return {type_match.group(1)}
    alias = re.match(r"using\s+([A-Za-z_]\w*)\s*=", s)
    if alias:
        return {alias.group(1)}
    names = [n for n in IDENT.findall(head) if n not in KEYWORDS]
    if not names or names[-1] in GTEST_MACROS:
        return set()
    if re.match(r"\s*typedef\b", s) or "," in head:
        return set(names)
    return {names[-1]}


def scan(path):
    """(names declared at namespace scope, whether the file must stay apart whatever the others)."""
    raw = open(path, encoding="utf-8").read()
    apart = bool(re.search(r"^\s*#\s*define\b", raw, re.M))
    names = set()
    text = strip_comments_and_literals(raw)
    text = re.sub(r"^\s*#[^\n]*", "", text, flags=re.M)
    stack = []  # True for a namespace (or extern "C") block, False for any other
    statement = ""
    for ch in text:
        at_namespace_scope = all(stack)
        if ch == "{":
            opens_namespace = at_namespace_scope and re.search(
                r'(?:\bnamespace(?:\s+[\w:]+)?|\bextern\s*"")\s*$', statement) is not None
            if at_namespace_scope and not opens_namespace:
                names |= declared_names(statement)
            stack.append(opens_namespace)
            statement = ""
        elif ch == "}":
            if stack:
                stack.pop()
            statement = ""
        elif ch == ";":
            if at_namespace_scope:
                if re.match(r"\s*using\s+namespace\b", statement):
                    apart = True
                names |= declared_names(statement)
            statement = ""
        elif at_namespace_scope:
            statement += ch
    return names, apart


def included_headers(path, headers, seen):
    """The repository's headers PATH includes with quotes, directly or through each other (a name
    matched by the end of its path, every match taken)."""
    for name in re.findall(r'^\s*#\s*include\s*"([^"]+)"', open(path, encoding="utf-8").read(), re.M):
        tail = "/" + name.lstrip("./")
        for header in headers:
            if header.endswith(tail) and header not in seen:
                seen.add(header)
                included_headers(header, headers, seen)
    return seen


def main(paths):
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    headers = repository_headers(root)
    scanned = {}
    visible = {}  # file -> {name: where declared}
    for path in paths:
        names, apart = scan(path)
        scanned[path] = apart
        seen = {name: {path} for name in names}
        for header in included_headers(path, headers, set()):
            for name in scan(header)[0]:
                seen.setdefault(name, set()).add(header)
        visible[path] = seen
    origins = defaultdict(set)
    for seen in visible.values():
        for name, places in seen.items():
            origins[name] |= places
    for path in paths:
        if scanned[path] or any(len(origins[n]) > 1 for n in visible[path]):
            print(path)


if __name__ == "__main__":
    main(sys.argv[1:])
