#pragma once
// Chronomètre nommé sur l'horloge stable du système : démarrer, arrêter, écrire une durée, se décrire
// à la trace. Un chronomètre par défaut, "Défaut", existe pour toute l'exécution.
#include <cstdint>
#include <functional>
#include <string>

#include "foundation/Trace.h"

namespace tvl {

class TChronometre : public TCustomTracable {
    TVL_CLASSE(TChronometre)
public:
    // Le compteur lu au démarrage et à l'arrêt, en tops de l'horloge.
    using Compteur = std::function<int64_t()>;

    // Sur l'horloge stable : sa fréquence est l'inverse de sa période.
    explicit TChronometre(const std::string& nom);
    // Sur un autre compteur, de fréquence donnée (tops par seconde).
    TChronometre(const std::string& nom, int64_t frequence, Compteur compteur);

    // Sans effet sur un chronomètre déjà en marche.
    void Demarrer();
    // Sans effet sur un chronomètre arrêté.
    void Arreter();
    // La durée de ce nombre de tops ("1.235 ms") ; vide sur une fréquence nulle.
    std::string FormaterDuree(int64_t tops) const;

    std::string TracerProprietes(TCustomTraceur* traceur) override;
    // "Total = <durée> (<nom>)" mesuré jusqu'ici ; un chronomètre en marche y reste.
    std::string TexteDeTrace() override;

    const std::string& Nom() const noexcept { return nom_; }
    bool Demarre() const noexcept { return demarre_; }
    int64_t CompteurAuDemarrage() const noexcept { return compteurDemarrage_; }
    int64_t CompteurALArret() const noexcept { return compteurArret_; }
    // Réduits ensemble par 10 tant que la fréquence en est un multiple non nul.
    int64_t Frequence() const noexcept { return frequence_; }
    int64_t FacteurNanosecondes() const noexcept { return facteur_; }

private:
    std::string nom_;
    bool demarre_ = false;
    int64_t compteurDemarrage_ = 0;
    int64_t compteurArret_ = 0;
    int64_t frequence_ = 0;
    int64_t facteur_ = 1000000000;
    Compteur compteur_;
};

// Une durée en nanosecondes dans la plus grande unité (ns, µs, ms, s) où elle fait au moins 1, avec
// trois décimales et le séparateur décimal de l'utilisateur ; les secondes n'ont pas de plafond.
std::string FormaterNanosecondes(int64_t nanosecondes);

// Nul hors de l'exécution du module.
TChronometre* ChronometreParDefaut();
void InitialiserChronometre();
void FinaliserChronometre();

} // namespace tvl
