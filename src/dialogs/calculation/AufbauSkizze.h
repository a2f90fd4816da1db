#pragma once
// Paints the occupancy picture of a multiple-occupancy layout, the shapes CAufBauE::SkizzeAufbau
// answers for the area's size, in their order.
#include <vector>

#include "document/CAufBauE.h"

class QPainter;

void ZeichneAufbauSkizze(QPainter& p, const std::vector<CAufBauE::SkizzeElement>& bild);
