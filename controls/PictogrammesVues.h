#pragma once
// The pictures of the view buttons of the data pages, drawn in code and registered as named bitmaps
// (18 × 18, fuchsia for transparent): "AFFLISTE" a list, "AFFELEVES" a pupil's file,
// "AffichageServiceNotation" the services, "AFFTROMBINOSCOPE" the photo board, "AFFCAHIERTEXTE" the
// homework notebook, "AFFSTATISTIQUES" the statistics.
#include <QImage>

namespace tvl {

// Registers the pictures with the window layer (from the resources module).
void InscrirePictogrammesVues();
// The named picture; null when nothing of that name is registered.
QImage PictogrammeVue(const char* nom);

} // namespace tvl
