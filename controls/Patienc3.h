#pragma once
// The wait window with a count-down, driven by the caller's loop.
#include "controls/Patienc2.h"

namespace tvl {

class TPatienceCompteur : public TPatience2 {
public:
    TPatienceCompteur(QWidget* owner, const std::string& message);
    vcl::TLabel* Compteur;
    void DefinirCompteur(int32_t n);
    void DefinirPasAffichage(int32_t pas);
    void DecrementerCompteur();
    int32_t Restant() const { return restant_; }
    int32_t Pas() const { return pas_; }
    // How many times the count was repainted at once (the label follows every change regardless).
    int32_t AffichagesImmediats() const { return immediats_; }

private:
    void Afficher(bool immediat);
    int32_t restant_ = 0;
    int32_t pas_ = 10;
    int32_t immediats_ = 0;
};

} // namespace tvl
