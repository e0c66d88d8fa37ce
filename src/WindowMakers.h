#pragma once

class Windows;

// Adds every window class the program has.
void addWindowMakers(Windows &windows);
