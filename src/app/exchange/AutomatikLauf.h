#pragma once
// The automatic modes of the command line on the program's first document.
class CBrantelApp;
class CBrantelDoc;

// SOVRENA runs to its end without a window and sets the program's exit status; BERECHNUNG and
// MERVIK leave their result in the main window and so need one. False when the mode failed (the
// reason is on stderr).
bool AutomatikLauf(CBrantelApp& app, CBrantelDoc& doc);
