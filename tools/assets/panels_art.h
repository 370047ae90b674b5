#pragma once
// The tournament's floating panels: the backgrounds of the session list with its detail column
// and of the ranking, and the card laid over a list row that shows a finished session.
#include <QImage>

namespace assets {

QImage MatchListPanel(int w, int h);     // 620 x 400
QImage RankingPanel(int w, int h);       // 620 x 400
QImage LastSessionCard(int w, int h);    // 324 x 166

}  // namespace assets
