#pragma once

class Windows;

// Adds every window class of src/activities.tsv to the registry.
void addWindowMakers(Windows &windows);
