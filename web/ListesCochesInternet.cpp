/*
 * Helpers shared by lists: a check mark image, pictures with their white made transparent, centred
 * drawing, the main window's font and moving the selection by one line.
 */
#include "web/ListesCochesInternet.h"

#include <algorithm>

#include "controls/EtatFenetre.h"
#include "controls/LiensCoquille.h"
#include "dialogs/ElementsDialogue.h"

namespace tvl {

// Registers CHECK only while no such bitmap loads, so an existing resource is kept.
void InscrireCocheListesInternet() {
    if (vcl::LoadResource("CHECK", vcl::TResourceType::Bitmap).isNull())
        vcl::RegisterResource("CHECK", vcl::TResourceType::Bitmap, [] { return DessinerImageCoche(QColor(0, 0, 0), 10); });
}

QImage ImageSansBlancListesInternet(const char* ressource) {
    QImage image = vcl::LoadResource(ressource, vcl::TResourceType::Bitmap).convertToFormat(QImage::Format_ARGB32);
    // Only pure white is cleared, whatever its alpha; a pixel of 0xFEFFFF stays as it is.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) image.setPixel(x, y, 0);
    return image;
}

void DessinerImageCentreeListesInternet(vcl::TCanvas& c, const vcl::TRect& r, const QImage& image) {
    c.Draw(r.Left + (r.Width() - image.width()) / 2, r.Top + (r.Height() - image.height()) / 2, image);
}

void PoliceFenetrePrincipaleListesInternet(TVyxCustomList* l) {
    const int classe = DispositionFenetrePrincipale ? DispositionFenetrePrincipale->ClasseLargeur : 1;
    vcl::TFont police = l->Font();
    police.SetName("Arial");
    police.SetSize(TaillePoliceListe(classe));
    l->SetFont(police);
    // Cells are drawn with the canvas font, so it is set as well as the list's own.
    l->Canvas().Font.Assign(police);
    l->SetDefaultRowHeight(HauteurLigneListe(classe));
}

bool DeplacerSelectionListesInternet(TVyxSortedStringList* liste, bool haut, int derniere) {
    if (derniere <= 0) return false;
    const int r = liste->NombreLignesSelectionnees() > 0 ? liste->LigneSelectionnee(1) : 0;
    const int cible = r == 0 ? (haut ? 1 : derniere) : std::clamp(haut ? r - 1 : r + 1, 1, derniere);
    liste->ViderSelection();
    liste->SelectionnerLigne(cible);
    liste->MontrerSelection();
    return true;
}

} // namespace tvl
