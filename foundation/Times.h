#pragma once
// Durées : valeur en jours (double) qui s'ajoute aux dates, et durées entières en minutes ou en
// centièmes d'heure de la grille horaire (TCustomTime).
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/ObjetInterfacable.h"

namespace tvl {

class IFormatter;
struct TypeDureeStockee;

// Durée en jours ; NaN pour une durée indéfinie (lecture manquée), infinis admis.
struct TypeDuree {
    double d = 0.0;

    // c unités dont n font un jour (c = 5, n = 1440 : cinq minutes).
    static TypeDuree DepuisUnites(int32_t n, int64_t c);
    // Arrondi demi vers le haut de d × n, borné à ±2147483647.
    int32_t EnUnites(int32_t n) const;
    double EnUnitesReelles(int32_t n) const;
    void Initialiser(double valeur) { d = valeur; }
    double Valeur() const { return d; }
    bool EstIndefinie() const;
    bool EstInfinie() const;
    // −1, 0 ou +1, à la tolérance près ; toute comparaison avec NaN donne 0.
    int32_t Comparer(const TypeDuree& autre) const { return Comparer(autre.d); }
    int32_t Comparer(double autre) const;
    bool Egale(const TypeDuree& autre) const { return Comparer(autre) == 0; }
    bool Egale(double autre) const { return Comparer(autre) == 0; }
    bool Superieure(double autre) const { return Comparer(autre) > 0; }
    bool Inferieure(double autre) const { return Comparer(autre) < 0; }
    int32_t ComparerStockee(const TypeDureeStockee& s) const;
};

// Forme stockée : la valeur, puis une référence d'interface qu'aucune opération ne pose.
struct TypeDureeStockee {
    double Valeur;
    void* Reference;

    TypeDuree VersDuree() const { return TypeDuree{Valeur}; }
    void DepuisDuree(const TypeDuree& duree) {
        Valeur = duree.d;
        Reference = nullptr;
    }
};
static_assert(sizeof(TypeDureeStockee) == 16);

// Forme de flux d'une durée stockée (élément des tableaux de durées) : la valeur en double. Un flux
// coupé lève rtl::EReadError.
void EcrireDureeStockee(IFormatter* formateur, const TypeDureeStockee& duree);
void LireDureeStockee(IFormatter* formateur, TypeDureeStockee& duree);

// Séparateur des heures ("h") et séparateur décimal de l'utilisateur, posés au démarrage.
extern char SeparateurHeures;
extern char SeparateurDecimal;
void InitialiserTimes();

class TCustomTime : public TClasseNonInstanciable {
    TVL_CLASSE(TCustomTime)
public:

    static char SeparateurAlternatif();
    // centiemes : centièmes d'heure (125 = 1 h 15).
    static std::string DureeEnTexte(int32_t centiemes, bool decimal, bool avecSeparateur = true,
                                    std::string_view separateur = {});
    // Lèvent EConvertError sur une partie qui n'est pas un entier ou un total hors de 32 bits.
    static int32_t TexteEnMinutes(std::string_view texte);
    static std::string MinutesEnTexte(int32_t minutes);
    static int32_t CentiemesEnMinutes(int32_t centiemes);
    static int32_t MinutesEnCentiemes(int32_t minutes);
    static int32_t TexteEnCentiemes(std::string_view texte);
    static std::string CentiemesEnTexte(int32_t centiemes, bool compact);
    // Saisie « HHsMM » de cinq caractères : normalise le texte et dit s'il donne une heure du jour
    // (00 à 23 heures, 00 à 59 minutes). Un texte d'une autre longueur est refusé tel quel.
    static bool ValiderSaisieHeure(std::string& texte, char separateur);
    static bool ValiderSaisieHeureParDefaut(std::string& texte);
    static bool EffacerSaisieVide(std::string& texte);
    // 1.0 (minuit en fin de jour) pour une heure au-delà de 23 ; lève EConvertError pour des
    // minutes hors de 0..59.
    static double HeureEnDateTime(uint16_t heure, uint16_t minute);
};

} // namespace tvl
