#pragma once

#include <QString>

namespace OfferCheats {

// Puts the offer of this id on the screen, whatever its own rules say. An unknown id shows nothing.
void Show(const QString& id);

} // namespace OfferCheats
