#pragma once
// The elements of the pupil files: each puts one record (absence, lateness, exemption, punishment,
// sanction, communication) into one file. One record may sit in several files. The unit keeps files,
// punishments and sanctions consistent when one of them goes: a record's elements leave with it,
// and the file it alone held leaves too when it was opened for it (same object).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "foundation/LongSet.h"
#include "tables/UniteTable.h"

namespace tvl {

enum GenreElementDossier : uint8_t {
    kElementAbsence = 0, kElementRetard, kElementDispense, kElementPunition, kElementSanction, kElementCommunication,
    kNombreGenresElementDossier
};

struct ElementDossier {
    int32_t CleFichier;
    uint32_t Ident;
    uint32_t Dossier; // record number of the pupil file
    uint8_t Genre;
    uint8_t Reserve1[3];
    uint32_t Enregistrement; // record number in the table of the kind; 0: none
    uint8_t Web;
    uint8_t Reserve2[3];
};
static_assert(sizeof(ElementDossier) == 24 && offsetof(ElementDossier, Dossier) == 8 && offsetof(ElementDossier, Genre) == 12 &&
              offsetof(ElementDossier, Enregistrement) == 16 && offsetof(ElementDossier, Web) == 20);

constexpr uint32_t CM_CREER_ELEMENT_DOSSIER = 0x808A0100;
constexpr uint32_t CM_MODIFIER_WEB_ELEMENT_DOSSIER = 0x808A0201;
constexpr uint32_t CM_SUPPRIMER_ELEMENT_DOSSIER = 0x808A0300;
constexpr uint32_t CM_SUPPRIMER_ELEMENTDOSSIER_DU_TABLEAU = 0x808A0301;

// What the pupil files read of a punishment or a sanction: its pupil, object and date.
struct FicheDiscipline {
    uint32_t Eleve = 0;
    uint32_t Objet = 0;
    double Date = 0;
};
// The punishment's or the sanction's (kind kElementPunition or kElementSanction) of that record
// number, cursor kept; False for another kind, 0 or a record that is not there.
bool LireFicheDiscipline(uint8_t genre, uint32_t numero, FicheDiscipline& fiche);
// A record going with its file (kind 3, 4 or 5, current in its table) is destroyed by its own
// unit, its elements following its deletion.
void DetruireEnregistrementDossier(uint8_t genre);

TVL_DECLARER_UNITE(ElementDossier, ElementsDossier, ElementDossierCourant)

void ElementDossierVider(ElementDossier& r);
uint32_t ElementsDossierNombre();
// Positioned on an element of that kind for that record.
bool ElementsDossierTrouverDe(uint32_t numero, uint8_t genre);
uint32_t ElementsDossierCompterDe(uint8_t genre, uint32_t numero);
// No other file holds the record (a record filed twice in one file is still in that file alone).
bool ElementsDossierTousDans(uint8_t genre, uint32_t numero, uint32_t dossier);
// Of the current pupil file.
uint32_t DossierNombreElements();
bool DossierContientSanction();
uint8_t DossierAElementWeb();
// Its punishments whose object opens a file and that no other file holds: those its deletion takes.
uint32_t DossierCompterPunitionsLiees();
// The same of the file of that record number, cursors kept.
bool DossierContientSanctionDe(uint32_t dossier);
uint32_t DossierCompterPunitionsLieesDe(uint32_t dossier);

// The elements of the file of that record number, in their by-file order, cursor kept.
std::vector<uint32_t> ElementsDuDossier(uint32_t dossier);

using RappelElementDossier = bool (*)(void* donnees);
bool DossierParcourirElements(RappelElementDossier rappel, void* donnees);
bool ElementsDossierParcourirDe(uint8_t genre, uint32_t numero, RappelElementDossier rappel, void* donnees);
// The files holding the record, each current in turn (record-number order).
bool DossiersParcourirDeLElement(uint8_t genre, uint32_t numero, RappelElementDossier rappel, void* donnees);

// Nothing about the file or the record is checked.
bool ElementDossierCreer(const ElementDossier& r);
bool ElementDossierModifierWeb(uint8_t web);
// The element of that record number, cursor kept.
bool ElementDossierModifierWebDe(uint32_t element, uint8_t web);
void ElementDossierSupprimer();
bool ElementsDossierSupprimerParNumero(uint32_t numero);
// Gives back the elements that could not be deleted.
void ElementsDossierSupprimerDuTableau(LongSet& ensemble);
// The record's elements, and each file that held only it when opened for it.
void ElementsDossierSupprimerDe(uint8_t genre, uint32_t numero);
// The communication about a punishment or sanction (kind 3 or 4) joins every file holding it.
void DossiersAttacherCommunication(uint8_t genre, uint32_t numero, uint32_t communication);
// A punishment filed several times keeps one file of those that hold only it (and the same
// communications as another).
void DossiersDedoublonnerPunitions();

} // namespace tvl
