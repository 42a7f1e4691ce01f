// The program's compact look on GTK: the windows place their controls at fixed
// positions and sizes drawn for small controls, and GTK's default theme pads drop-down
// lists, buttons, entries and notebook tabs beyond those sizes (the bottoms of the
// letters are cut, narrow drop-down lists show only the start of their item).
#pragma once

// Installs, once for the whole application, the style that keeps every control's text
// whole at the windows' sizes: no vertical padding or minimum height on buttons, entries
// and drop-down lists, little padding beside a button's text and none around a button's
// picture, a narrow drop-down arrow and thin notebook tabs. Call it at start-up before
// the first window is created; further calls do nothing.
void install_compact_style();
