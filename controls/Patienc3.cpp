#include "controls/Patienc3.h"
#include "platform/vcl/Builder.h"

namespace tvl {

using namespace vcl;

TPatienceCompteur::TPatienceCompteur(QWidget* owner, const std::string& message) : TPatience2(owner, message, 268, 150) {
    SetName("PatienceCompteur");
    SetCaption("Patientez");
    Compteur = vcl::Child<TLabel>(Panel, "Compteur");
    TFont f;
    f.SetName("Arial");
    f.SetHeight(-21);
    f.SetStyle(fsBold);
    f.SetColor(clWhite);
    Compteur->SetFont(f);
    Compteur->SetAutoSize(false);
    Compteur->Alignment = TAlignment::taRightJustify;
    Compteur->SetBounds(196, 13, 68, 25);
    pas_ = 10;
}

void TPatienceCompteur::Afficher(bool immediat) {
    Compteur->SetCaption(std::to_string(restant_));
    if (immediat) {
        Compteur->Repaint();
        ++immediats_;
    }
}

void TPatienceCompteur::DefinirCompteur(int32_t n) {
    restant_ = n;
    Afficher(true);
}

void TPatienceCompteur::DefinirPasAffichage(int32_t pas) {
    if (pas != 0) pas_ = pas;
}

void TPatienceCompteur::DecrementerCompteur() {
    if (restant_ <= 0) return;
    --restant_;
    Afficher(restant_ % pas_ == 0);
}

} // namespace tvl
