#pragma once
// Starts the program: application object, German texts for Qt's own buttons, the forms
// (main window first), the message loop. Returns the exit code.
int RunZormek(int argc, char** argv);
