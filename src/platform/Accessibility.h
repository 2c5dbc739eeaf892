#pragma once

// What a screen reader is told, mended where Qt tells it badly; installed once
// per process, further calls do nothing:
// - a combo box is named by its field (its accessible name), not by the
//   entry it shows, as Qt does on Linux;
// - a rich-text tooltip ("<b>Neu (Strg+N)</b><br>...") reaches the reader as
//   plain text.
void InstallAccessibility();

// The plain words of a tooltip that may be rich text.
class QString;
QString PlainToolTip(const QString& strToolTip);
