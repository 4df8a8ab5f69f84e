// Draws the info cards (445 pixels wide, white, black text): the left block of
// labelled rows, a thin vertical rule, the right block with the inclination,
// and below them the data heading and the data source lines.
#pragma once

#include "InfoCardSource.h"

#include <QImage>

#include <vector>

namespace sw::tools {

// Column positions shared by all cards, so that the cards look alike when
// the user switches between planets.
struct CardGeometry
{
    qreal valueX = 0; // left edge of the values of the left block
    qreal ruleX = 0;  // the vertical rule
    qreal rightX = 0; // left edge of the right block
};

CardGeometry MeasureCards(const std::vector<InfoCardText>& cards);

// Throws std::runtime_error if a text would leave the card.
QImage DrawInfoCard(const InfoCardText& card, const CardGeometry& geometry);

} // namespace sw::tools
