// Program entry: the application object, the forms, the message loop.
#include "main/forms/Application.h"

int main(int argc, char** argv) { return RunZormek(argc, argv); }
