# The words of a page as `pdftotext -bbox` writes them, for the shell tests
# that read a print-out back: has_line checks that words follow one another
# on one line and gives the line's top.
import html
import re


def read_words(path):
    return [(float(m[0]), float(m[1]), html.unescape(m[2])) for m in
            re.findall(r'<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>', open(path).read())]


def has_line(words, *seq):
    for x0, y0, w0 in words:
        if w0 != seq[0]:
            continue
        line = [w for x, y, w in sorted(words) if abs(y - y0) < 2 and x >= x0]
        if line[:len(seq)] == list(seq):
            return y0
    raise AssertionError("no line %s" % (seq,))
