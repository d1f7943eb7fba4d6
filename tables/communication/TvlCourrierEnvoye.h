#pragma once
// The letters sent: one record per letter printed or mailed, naming to whom it went (a kind and a
// record of that kind's table), when, from which template, its title, the name of its archived
// file and the way it left (a byte the earlier layout left 0, which reads as paper). In memory the recipient and the template are record numbers, on disk their idents. The unit
// announces the records' events through TUniteTable.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tables/ShortString.h"
#include "tables/UniteTable.h"

namespace tvl {

enum GenreDestinataireCourrier : uint8_t {
    kCourrierEleve = 0,
    kCourrierProfesseur = 1,
    kCourrierResponsables = 2,
    kCourrierMaitreDeStage = 3,
    kCourrierPersonnel = 4,
    kCourrierIPR = 5,
};

struct CourrierEnvoye {
    int32_t CleFichier;
    uint32_t Ident;
    uint8_t Genre; // the kind is its low seven bits; the byte is kept as read
    uint8_t Remplissage1[3];
    uint32_t Destinataire; // record number in the kind's table, 0: none
    double Date;
    uint32_t LettreType; // record number of the letter templates, 0: a free letter
    ShortString<50> Titre;
    ShortString<12> NomFichier;
    uint8_t Voie; // VoieCourrier; the earlier layout left this byte 0, paper
    uint8_t Remplissage2[3];
};
static_assert(sizeof(CourrierEnvoye) == 96 && offsetof(CourrierEnvoye, Genre) == 8 && offsetof(CourrierEnvoye, Destinataire) == 12 &&
              offsetof(CourrierEnvoye, Date) == 16 && offsetof(CourrierEnvoye, LettreType) == 24 &&
              offsetof(CourrierEnvoye, Titre) == 28 && offsetof(CourrierEnvoye, NomFichier) == 79 &&
              offsetof(CourrierEnvoye, Voie) == 92);

// How a letter left: printed, mailed, or both.
enum VoieCourrier : uint8_t {
    kVoiePapier = 0,
    kVoieCourriel = 1,
    kVoiePapierEtCourriel = 2,
};
// The way of a letter printed and/or mailed.
constexpr uint8_t VoieDeCourrier(bool imprime, bool envoye) {
    return imprime && envoye ? kVoiePapierEtCourriel : envoye ? kVoieCourriel : kVoiePapier;
}

constexpr uint32_t kTailleCourrierEnvoye = 96;

constexpr uint32_t CM_CREER_COURRIER_ENVOYE = 0x808F0100;
constexpr uint32_t CM_MODIFIER_COURRIER_ENVOYE = 0x808F0200;
constexpr uint32_t CM_SUPPRIMER_COURRIER_ENVOYE = 0x808F0300;
constexpr uint32_t CM_SUPPRIMER_TOUT_COURRIER_ENVOYE = 0x808F0301;

TVL_DECLARER_UNITE(CourrierEnvoye, CourriersEnvoyes, CourrierEnvoyeCourant)

uint32_t CourriersEnvoyesNombre();
uint32_t CourriersEnvoyesTaille(uint32_t nombre);
void CourrierEnvoyeInitialiser(CourrierEnvoye& r);

// Inserts a new letter (its ident given here); the new record current on success.
bool AjouterCourrierEnvoye(const CourrierEnvoye& image);
// Replaces the current record, keeping its file key and ident.
bool ModifierCourrierEnvoye(const CourrierEnvoye& image);
void SupprimerCourrierEnvoyeCourant();
// False when the number is no live record. Cursor kept.
bool SupprimerCourrierEnvoye(uint32_t numero);
void SupprimerTousCourriersEnvoyes();
// Every letter that names the template loses it (0: nothing).
void DetacherLettreTypeDesCourriersEnvoyes(uint32_t lettre);

// Dated now; the file name cut to 12 characters, the title to 50; the way it left.
bool CreerCourrierEnvoyeEleve(uint32_t eleve, uint32_t lettre, int responsable, const std::string& fichier, uint8_t voie = kVoiePapier);
bool CreerCourrierEnvoyeProfesseur(uint32_t professeur, uint32_t lettre, const std::string& fichier, uint8_t voie = kVoiePapier);
bool CreerCourrierEnvoyeResponsable(const std::string& nom, const std::string& prenom, uint32_t lettre, const std::string& fichier,
                                    uint8_t voie = kVoiePapier);
bool CreerCourrierEnvoyeMaitreDeStage(uint32_t maitre, uint32_t lettre, const std::string& fichier, uint8_t voie = kVoiePapier);
bool CreerCourrierEnvoyePersonnel(uint32_t agent, uint32_t lettre, const std::string& fichier, uint8_t voie = kVoiePapier);
bool CreerCourrierEnvoyeIPR(uint32_t agent, uint32_t lettre, const std::string& fichier, uint8_t voie = kVoiePapier);

using RappelCourrierEnvoye = int (*)(void* donnees);
// Every letter in record order; fn may delete the one it is given. The first nonzero answer, or 0.
int CourriersEnvoyesParcourir(RappelCourrierEnvoye fn, void* donnees);
// The letters of the current pupil (kind 0), teacher (1) or guardians record (2), by recipient;
// fn may delete the one it is given.
int EleveParcourirCourriersEnvoyes(RappelCourrierEnvoye fn, void* donnees);
int ProfesseurParcourirCourriersEnvoyes(RappelCourrierEnvoye fn, void* donnees);
int ResponsablesParcourirCourriersEnvoyes(RappelCourrierEnvoye fn, void* donnees);
uint32_t NombreCourriersEnvoyesEleveCourant();
// One kind's letters dated from debut to fin inclusive, in date order; fn must not delete.
int CourriersEnvoyesParcourirPeriode(uint8_t genre, RappelCourrierEnvoye fn, void* donnees, double debut, double fin);
// Some letter names the template (record number).
bool CourriersEnvoyesNommentLettreType(uint32_t lettre);

// For the current letter, sent about a pupil (kind byte 0) and made into no communication yet: a
// communication of that pupil, dated as the letter, of the letters' contact type, by the connected
// user's staff record, naming the guardian written to (the title's first 20 characters). True when
// created, the new communication current.
bool CreerCommunicationDepuisCourrier();

// How one letter goes: printed when the recipient has no usable address or everything is printed,
// and a printer is there; mailed when he has one and mails are sent or not everything is printed.
struct VoiesLettre {
    bool Imprimer = false, Envoyer = false;
};
VoiesLettre VoiesCourrier(bool imprimante, bool adresseUtilisable, bool imprimerTout, bool envoyerEmail);

} // namespace tvl
