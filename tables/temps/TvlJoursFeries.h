#pragma once
// The school's closed periods: spans of whole days with a label. The calendar adds days one at a
// time and the spans grow and merge; the rest of the program asks whether a date is a holiday.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"
#include "recordstore/FichierBasePourDonnees.h"

namespace tvl {

struct JourFerie {
    int32_t CleFichier;
    uint32_t Ident;
    double DateDebut;
    double DateFin;
    ShortString<80> Libelle;
    uint8_t Remplissage[7];
};
static_assert(sizeof(JourFerie) == 112 && offsetof(JourFerie, DateDebut) == 8 && offsetof(JourFerie, DateFin) == 16 &&
              offsetof(JourFerie, Libelle) == 24);

constexpr uint32_t CM_CREER_JOURFERIE_PAR_DEFAUT = 0x803e0000;
constexpr uint32_t CM_CREER_JOURFERIE = 0x803e0100;
constexpr uint32_t CM_MODIFIER_JOURFERIE = 0x803e0200;
constexpr uint32_t CM_MODIFIER_DATEDEBUT_JOURFERIE = 0x803e0201;
constexpr uint32_t CM_MODIFIER_DATEFIN_JOURFERIE = 0x803e0202;
constexpr uint32_t CM_MODIFIER_LIBELLE_JOURFERIE = 0x803e0203;
constexpr uint32_t CM_SUPPRIMER_JOURFERIE = 0x803e0300;

TVL_DECLARER_UNITE(JourFerie, JoursFeries, JourFerieCourant)

void CreerJoursFeriesParDefaut();

bool CreerJourFerie(double debut, double fin);
bool ModifierJourFerie(const JourFerie& r);
bool ModifierJourFerieDepuis(uint32_t numero, const JourFerie& r);
bool ModifierDateDebutJourFerie(double date);
bool ModifierDateFinJourFerie(double date);
bool ModifierLibelleJourFerie(const std::string& libelle);
void SupprimerJourFerie();
void SupprimerJoursFeries();
void LibelleAutomatiqueJourFerie(std::string& libelle, double debut, double fin);
bool AjouterJourFerie(double date);
void FusionnerJoursFeries();
void RecadrerJoursFeriesSurAnnee();
bool EstDansJourFerie(double date);
bool EstJourFerie(double date);
using RappelJourFerie = bool (*)(void* donnees);
bool JoursFeriesParcourir(RappelJourFerie rappel, void* donnees);

} // namespace tvl
