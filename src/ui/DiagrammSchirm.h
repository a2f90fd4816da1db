#pragma once
// Whether the screen is narrower than 1024 pixels: the heat generator's and the surface
// temperature's diagrams then take the smaller axis font.
bool SchmalerBildschirm();
