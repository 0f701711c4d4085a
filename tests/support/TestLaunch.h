#pragma once
// Each test program describes the launch of the program it stands for before any test
// runs, as that program's main would (see TestMain.cpp).

void describeTestLaunch();
