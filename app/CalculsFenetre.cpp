/*
 * Arithmetic and list rules for the main window; the functions work from their arguments and the
 * header's constants, so no order of calls is needed. ClasseLargeur and ClasseHauteur both end in
 * ClasseTaille, which counts thresholds, while the rest serve the backup timer, the recent bases
 * and the start-up parameters.
 */
#include "app/CalculsFenetre.h"

#include <algorithm>

#include "app/ApplicationTavelin.h"

namespace tvl {

namespace {
constexpr char kOptionCaptureCalculsFenetre[] = "--capture=";
} // namespace

int ClasseTaille(int taille, const std::array<int, 6>& seuils) {
    int classe = 0;
    for (int s : seuils)
        if (taille >= s) ++classe;
    return std::max(classe, 1);
}

int ClasseLargeur(int largeurClient) { return ClasseTaille(largeurClient, kSeuilsLargeur); }

int ClasseHauteur(int hauteurClient, int hauteurBarres) {
    // With a client height of 676 and bars of 40, 676 - 40 - 32 = 604 reaches 200, 385, 450 and
    // 510: class 4.
    return ClasseTaille(hauteurClient - hauteurBarres - kHauteurBandeau, kSeuilsHauteur);
}

int IntervalleSauvegardeMs(int index) {
    if (index < 0 || index >= kNombreIntervallesSauvegarde) index = kIntervalleSauvegardeParDefaut;
    return (index + 1) * 300000;
}

std::vector<std::string> TextesIntervallesSauvegarde(const std::string& minutes, const std::string& heure) {
    std::vector<std::string> textes;
    for (int i = 1; i < kNombreIntervallesSauvegarde; ++i) {
        const int m = i * 5;
        textes.push_back((m < 10 ? "0" : "") + std::to_string(m) + " " + minutes);
    }
    // Last, so that positions match IntervalleSauvegardeMs: position 11 gives 12 x 300000 ms, one
    // hour.
    textes.push_back("1 " + heure);
    return textes;
}

void AjouterBaseRecente(std::vector<std::string>& liste, const std::string& chemin) {
    if (chemin.empty()) return;
    liste.erase(std::remove(liste.begin(), liste.end(), chemin), liste.end());
    liste.insert(liste.begin(), chemin);
    if (liste.size() > kNombreBasesRecentes) liste.resize(kNombreBasesRecentes);
}

TLigneDeCommande AnalyserLigneDeCommande(const std::vector<std::string>& parametres) {
    TLigneDeCommande l;
    for (const std::string& p : parametres) {
        if (p.rfind(kOptionCaptureCalculsFenetre, 0) == 0) {
            // sizeof counts the closing zero, hence the - 1.
            l.Capture = p.substr(sizeof kOptionCaptureCalculsFenetre - 1);
        } else if (EstOptionConsultation(p)) {
            l.Consultation = true;
        } else if (!p.empty()) {
            l.Base.push_back(p);
        }
    }
    return l;
}

} // namespace tvl
