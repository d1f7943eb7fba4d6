/*
 * Declares the event record, the codes of the commands that change it, and the functions that
 * create, modify and delete events. The Modifier functions and SupprimerEvenement work on the
 * event under the cursor, whereas SupprimerEvenementDe goes to a given record and returns false
 * for 0 or a record that cannot be reached.
 */
#pragma once
// The dated events of the school's web agenda. Which classes, groups and teachers an event
// concerns is kept in the event relation tables.
#include <cstdint>
#include <string>
#include <vector>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

struct Evenement {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<20> Titre;
    // Titre takes 21 bytes, a length byte and 20 characters, and so ends at 29; three bytes bring
    // DateDebut to 32, a multiple of 8.
    uint8_t Remplissage1[3];
    double DateDebut;
    double DateFin;
    double HeureDebut;
    double HeureFin;
    uint8_t SansHoraire;
    uint8_t Remplissage2[3];
    uint32_t Couleur;
    // 256 bytes with its length, from 72 to 327, which puts Publie at 328.
    ShortString<255> Commentaire;
    uint8_t Publie;
    uint8_t Remplissage3[7];
};
// The index keys and the field changes rely on these offsets, so a field added or resized has to
// be matched in the decoder, the coder and TailleDisque.
static_assert(sizeof(Evenement) == 336 && offsetof(Evenement, Titre) == 8 && offsetof(Evenement, DateDebut) == 32 &&
              offsetof(Evenement, HeureFin) == 56 && offsetof(Evenement, SansHoraire) == 64 &&
              offsetof(Evenement, Couleur) == 68 && offsetof(Evenement, Commentaire) == 72 &&
              offsetof(Evenement, Publie) == 328);

constexpr uint32_t CM_CREER_INTERNETEVENEMENT_PAR_DEFAUT = 0x807F0000;
constexpr uint32_t CM_CREER_INTERNETEVENEMENT = 0x807F0100;
// The third hexadecimal pair gives the operation, 01 to create, 02 to modify, 03 to delete; the
// last one tells the field, as in 0x807F0203 for DateFin.
constexpr uint32_t CM_MODIFIER_INTERNETEVENEMENT = 0x807F0200;
constexpr uint32_t CM_MODIFIER_TITRE_INTERNETEVENEMENT = 0x807F0201;
constexpr uint32_t CM_MODIFIER_DATEDEDEBUT_INTERNETEVENEMENT = 0x807F0202;
constexpr uint32_t CM_MODIFIER_DATEDEFIN_INTERNETEVENEMENT = 0x807F0203;
constexpr uint32_t CM_MODIFIER_HEUREDEDEBUT_INTERNETEVENEMENT = 0x807F0204;
constexpr uint32_t CM_MODIFIER_HEUREDEFIN_INTERNETEVENEMENT = 0x807F0205;
constexpr uint32_t CM_MODIFIER_SANSHORAIRE_INTERNETEVENEMENT = 0x807F0206;
constexpr uint32_t CM_MODIFIER_COULEUR_INTERNETEVENEMENT = 0x807F0207;
constexpr uint32_t CM_MODIFIER_COMMENTAIRE_INTERNETEVENEMENT = 0x807F0208;
constexpr uint32_t CM_MODIFIER_PUBLIE_INTERNETEVENEMENT = 0x807F0209;
constexpr uint32_t CM_SUPPRIMER_INTERNETEVENEMENT = 0x807F0300;

TVL_DECLARER_UNITE(Evenement, Evenements, EvenementCourant)

void CreerEvenementsParDefaut();
void EvenementsMettreAJourApresChargement();

bool CreerEvenement(const std::string& titre, bool sansHoraire, uint32_t couleur, double dateDebut, double dateFin,
                    double heureDebut, double heureFin, const std::string& commentaire, bool publie);
bool ModifierTitreEvenement(const std::string& titre);
bool ModifierDateDebutEvenement(double valeur);
bool ModifierDateFinEvenement(double valeur);
bool ModifierHeureDebutEvenement(double valeur);
bool ModifierHeureFinEvenement(double valeur);
bool ModifierSansHoraireEvenement(bool valeur);
bool ModifierPublieEvenement(bool valeur);
bool ModifierCouleurEvenement(uint32_t couleur);
bool ModifierCommentaireEvenement(const std::string& commentaire);
void SupprimerEvenement();
bool SupprimerEvenementDe(uint32_t numero);

} // namespace tvl
