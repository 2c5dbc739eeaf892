#pragma once

#include "support/PdfReader.h"

#include <QStringList>

class CPrintPage;

// Holds a PDF's words against the page model it was printed from: every word
// of every run must stand at its place (its left end from the run's position
// and alignment, its baseline at the run's y), within rToleranceMm, and the PDF
// must hold no other word. Returns what differs, empty when nothing does.
QStringList CompareWithPage(const CPrintPage& page, const CPdfText& pdf, qreal rToleranceMm);

// The baseline of a word, from its box: poppler spans the box over the face's
// ascent and descent.
qreal BaselineMm(const CPdfWord& word);

// The printed em size of a word, from its box height.
qreal EmSizeMm(const CPdfWord& word);
