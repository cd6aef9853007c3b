#include "platform/win32/System.h"

#include "app/mdlMain.h"

// nCmdShow goes to the window's first ShowWindow: a shortcut set to open
// minimised or maximised gives it.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int showCommand) {
    return mdlMain::Main(commandLine, showCommand);
}
