#include "platform/win32/System.h"

#include "app/mdlMain.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int) { return mdlMain::Main(commandLine); }
