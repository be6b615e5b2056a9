#!/usr/bin/env python3
"""Prints the test sources of one target that must be compiled on their own, one a line.

The test targets are compiled in unity batches (several .cpp files included into one), where what
one file declares at namespace scope is seen by the files after it. A file stays out of the batches
when a name it declares at namespace scope (function, variable, type, alias, macro) is declared so
by another file of the target or by a header of the repository another file includes (two
declarations of one name in different places), when it brings a namespace in at namespace scope
(`using namespace`) that not every file of the target brings in alike before its own declarations,
or when it defines a macro it does not undefine again: each could change, without an error, which
function a call of another file reaches. The rest keep the meaning they have alone.

What is not a clash: operators of one symbol for different parameter types (they overload one
another, and a call reaches the one its arguments match exactly), and one alias declared alike in
several files (`using CT = CAACoordinateTransformation;`: C++ allows the same alias again).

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
            "union", "typename", "template", "volatile", "noexcept", "override", "final", "typedef"}
IDENT = re.compile(r"[A-Za-z_]\w*")


def strip_comments_and_literals(text):
    """The text with comments removed and string and character literals emptied."""
    pattern = re.compile(r'//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'',
                         re.S)
    return pattern.sub(lambda m: '""' if m.group(0)[:1] in ('"', 'R') else
                       ("''" if m.group(0)[:1] == "'" else " "), text)


def declared_names(statement):
    """The names one namespace-scope statement (its text before its first brace or semicolon)
    declares: each a (name, alias) pair, alias the statement of an alias declaration (spaces
    normalised) and None for any other declaration."""
    s = statement.strip()
    if not s:
        return set()
    operator = operator_name(s)
    if operator:
        return {(operator, None)}
    unqualified = re.sub(r"template\s*<[^{;]*?>", " ", s)
    while re.search(r"<[^<>]*>", unqualified):
        unqualified = re.sub(r"<[^<>]*>", " ", unqualified)
    unqualified = re.sub(r"(?:\w+)?::", " ", unqualified)
    head = re.split(r"[(=\[{;:]", unqualified, maxsplit=1)[0]
    type_match = re.search(r"\b(?:struct|class|union|enum(?:\s+class)?)\s+([A-Za-z_]\w*)", head)
    if type_match:
        return {(type_match.group(1), None)}
    alias = re.match(r"using\s+([A-Za-z_]\w*)\s*=", s)
    if alias:
        return {(alias.group(1), " ".join(s.split()))}
    function_pointer = re.match(r"typedef\b[^(]*\(\s*\*\s*([A-Za-z_]\w*)\s*\)", s)
    if function_pointer:
        return {(function_pointer.group(1), None)}
    names = [n for n in IDENT.findall(head) if n not in KEYWORDS]
    if not names or names[-1] in GTEST_MACROS:
        return set()
    if "," in head:
        return {(name, None) for name in names}
    return {(names[-1], None)}


def operator_name(statement):
    """For the declaration of an operator, its name with the types of its parameters, such as
    `operator<<(std::ostream&,const Angle&)`: operators of one symbol overload one another, and two
    files clash only where they declare one for the same parameters (a call reaches the operator
    whose parameters match its arguments exactly before any other). None for any other statement.
    A parameter's name is left out; a parameter spelled alike in two places counts as the same (two
    types of one name in different namespaces as well: the file is then kept apart)."""
    m = re.search(r"\boperator\s*(\(\s*\)|\[\s*\]|[^\s(]+)\s*\(", statement)
    if not m:
        return None
    depth, end = 1, m.end()
    while end < len(statement) and depth:
        depth += {"(": 1, ")": -1}.get(statement[end], 0)
        end += 1
    if depth:
        return None
    parameters, part, depth = [], "", 0
    for ch in statement[m.end():end - 1] + ",":
        depth += {"(": 1, "<": 1, "[": 1, ")": -1, ">": -1, "]": -1}.get(ch, 0)
        if ch == "," and depth == 0:
            parameters.append(part)
            part = ""
        else:
            part += ch
    types = []
    for parameter in parameters:
        parameter = parameter.split("=", 1)[0].strip()
        tokens = re.findall(r"[A-Za-z_][\w:]*|\S", parameter)
        if len(tokens) > 1 and IDENT.fullmatch(tokens[-1]) and tokens[-1] not in KEYWORDS:
            tokens = tokens[:-1]
        types.append(" ".join(tokens))
    return "operator%s(%s)" % (re.sub(r"\s+", "", m.group(1)), ",".join(types))


def scan(path):
    """(the (name, alias) pairs declared at namespace scope, the namespaces brought in at namespace
    scope, whether the file must stay apart whatever the others). A file stays apart when it
    defines a macro it does not undefine later, or brings a namespace in after a declaration of
    its own (a file before it in a batch would bring it in earlier)."""
    raw = open(path, encoding="utf-8").read()
    # A macro undefined after its last use ("#undef NAME") reaches no file after this one.
    apart = any(raw.rfind("#undef " + name) < 0 or raw.rfind(name) != raw.rfind("#undef " + name) + len("#undef ")
                for name in re.findall(r"^\s*#\s*define\s+(\w+)", raw, re.M))
    names = set()
    directives = set()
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
                    directives.add(" ".join(statement.split()))
                    apart = apart or bool(names) or bool(stack)
                else:
                    names |= declared_names(statement)
            statement = ""
        elif at_namespace_scope:
            statement += ch
    return names, frozenset(directives), apart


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
    brought_in = {}  # file -> the namespaces it brings in
    visible = {}  # file -> {name: where declared (the alias declaration itself for an alias)}
    for path in paths:
        names, brought_in[path], apart = scan(path)
        scanned[path] = apart
        seen = {}
        for name, alias in names:
            seen.setdefault(name, set()).add(alias or path)
        for header in included_headers(path, headers, set()):
            for name, alias in scan(header)[0]:
                seen.setdefault(name, set()).add(alias or header)
        visible[path] = seen
    # Namespaces brought in alike by every file change nothing in a batch; otherwise each file
    # that brings one in stays apart.
    if len(set(brought_in.values())) > 1:
        for path in paths:
            scanned[path] = scanned[path] or bool(brought_in[path])
    origins = defaultdict(set)
    for seen in visible.values():
        for name, places in seen.items():
            origins[name] |= places
    for path in paths:
        if scanned[path] or any(len(origins[n]) > 1 for n in visible[path]):
            print(path)


if __name__ == "__main__":
    main(sys.argv[1:])
