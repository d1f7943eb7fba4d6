#pragma once
// The report-card templates: what a printed report card carries (teachers' and footer rubrics,
// header items, averages, school-life counts, attestations, guidance zones) and under which labels.
// Every base holds the standard template, record 1, which is never deleted. Each class takes a
// template per period through its period-class links.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/LongSet.h"
#include "tables/ShortString.h"
#include "tables/UniteTable.h"
#include "foundation/ValeursNotes.h"

namespace tvl {

struct SelectionPeriode;

// A rubric: its label, whether it is printed, and the periods it is printed in (bits over the
// nine rows of the report-card period chooser).
struct RubriqueBulletin {
    ShortString<127> Libelle;
    uint8_t Affichee;
    uint8_t Periodes[2]; // 16-bit set, little-endian as on disk
    uint16_t EnsemblePeriodes() const { return static_cast<uint16_t>(Periodes[0] | Periodes[1] << 8); }
    void DefinirPeriodes(uint16_t e) {
        Periodes[0] = static_cast<uint8_t>(e);
        Periodes[1] = static_cast<uint8_t>(e >> 8);
    }
};
static_assert(sizeof(RubriqueBulletin) == 131 && offsetof(RubriqueBulletin, Affichee) == 128);

constexpr int kNombreRubriquesProfesseurs = 3;
constexpr int kNombreRubriquesPied = 7;
constexpr int kNombreZonesOrientation = 7;

// In memory the file key, then the disk image field by field (memory offset = disk offset + 4).
struct Bulletin {
    int32_t CleFichier;
    uint32_t Ident;
    ShortString<20> Nom;
    uint8_t Remplissage1[3];
    int32_t NombreRubriquesProfesseurs; // 1 to 3: the report-card data take rubrics 1 to this number
    RubriqueBulletin Professeurs[kNombreRubriquesProfesseurs];
    uint8_t Remplissage2[3];
    int32_t NombreAncien1; // counts kept from older layouts, read by nothing
    int32_t NombreAncien2;
    RubriqueBulletin Pied[kNombreRubriquesPied];
    uint8_t Orientations[kNombreZonesOrientation];
    uint8_t MoyenneEleve;              // 1360
    uint8_t MoyenneClasse;
    uint8_t MoyennesExtremes;
    uint8_t NombreNotes;
    uint8_t MoyennesPeriodesPrecedentes;
    uint8_t MoyenneAnnuelle;
    uint8_t Professeurs_;              // 1366: always 1 after a read and on disk
    uint8_t HeuresHebdomadaires;
    uint8_t MoyenneGenerale;           // 1368
    uint8_t Coefficients;
    uint8_t FonctionImprimee;
    uint8_t EffectifClasse;
    uint8_t Redoublant;
    uint8_t AbsencesEntete;
    uint8_t AbsencesVieScolaire;
    uint8_t AbsencesNonJustifieesEntete;
    uint8_t AbsencesNonJustifieesVieScolaire;
    uint8_t RetardsEntete;             // 1377
    uint8_t RetardsVieScolaire;
    uint8_t RetardsNonJustifiesEntete;
    uint8_t RetardsNonJustifiesVieScolaire;
    uint8_t CoursManquesEntete;
    uint8_t CoursManquesVieScolaire;
    uint8_t DateNaissance;             // 1383
    uint8_t AdresseResponsable;
    uint8_t EnteteParametres;          // 1385: 1 the school parameters' header, 0 the name below
    uint8_t Portrait;                  // 1386: 1 portrait, 0 landscape
    uint8_t ProfesseurPrincipal;
    uint8_t Date;
    uint8_t DateConseil;               // 1389
    uint8_t Regime;
    uint8_t CodeMEF;
    uint8_t INE;
    uint8_t Rang;
    uint8_t EtablissementPrecedent;
    uint8_t Reserve1395;
    uint8_t Evolution;                 // 1396
    uint8_t ReferenceEvolution;        // 0 by hand, 1 the pupil's own average, 2 the class average
    uint8_t Remplissage3[2];
    uint32_t ToleranceEvolution;       // 1400: tenths of a point, below 65536
    ShortString<40> FonctionSignataire; // 1404
    ShortString<30> NomEntete;          // 1445
    ShortString<127> LibelleASSR;       // 1476
    uint8_t ASSR;                       // 1604
    uint8_t PeriodesASSR[2];
    uint8_t Photo;                      // 1607
    uint8_t Punitions;
    uint8_t Reserve1609;
    uint8_t Sanctions;
    uint8_t Reserve1611;
    ShortString<127> LibelleB2I;        // 1612
    uint8_t B2I;                        // 1740
    uint8_t PeriodesB2I[2];
    uint8_t PointsObtenus;              // 1743
    ShortString<127> LibelleAFPS;       // 1744
    uint8_t AFPS;                       // 1872
    uint8_t PeriodesAFPS[2];
    uint8_t Reserve1875;
};
static_assert(sizeof(Bulletin) == 1880);
static_assert(offsetof(Bulletin, Nom) == 4 + 4 && offsetof(Bulletin, NombreRubriquesProfesseurs) == 28 + 4 &&
              offsetof(Bulletin, Professeurs) == 32 + 4 && offsetof(Bulletin, NombreAncien1) == 428 + 4 &&
              offsetof(Bulletin, NombreAncien2) == 432 + 4 && offsetof(Bulletin, Pied) == 436 + 4 &&
              offsetof(Bulletin, Orientations) == 1353 + 4 && offsetof(Bulletin, MoyenneEleve) == 1360 + 4 &&
              offsetof(Bulletin, Professeurs_) == 1366 + 4 && offsetof(Bulletin, MoyenneGenerale) == 1368 + 4 &&
              offsetof(Bulletin, RetardsEntete) == 1377 + 4 && offsetof(Bulletin, DateNaissance) == 1383 + 4 &&
              offsetof(Bulletin, DateConseil) == 1389 + 4 && offsetof(Bulletin, Evolution) == 1396 + 4 &&
              offsetof(Bulletin, ToleranceEvolution) == 1400 + 4 && offsetof(Bulletin, FonctionSignataire) == 1404 + 4 &&
              offsetof(Bulletin, NomEntete) == 1445 + 4 && offsetof(Bulletin, LibelleASSR) == 1476 + 4 &&
              offsetof(Bulletin, ASSR) == 1604 + 4 && offsetof(Bulletin, Photo) == 1607 + 4 &&
              offsetof(Bulletin, LibelleB2I) == 1612 + 4 && offsetof(Bulletin, B2I) == 1740 + 4 &&
              offsetof(Bulletin, PointsObtenus) == 1743 + 4 && offsetof(Bulletin, LibelleAFPS) == 1744 + 4 &&
              offsetof(Bulletin, AFPS) == 1872 + 4 && offsetof(Bulletin, Reserve1875) == 1875 + 4);

constexpr uint32_t kTailleDisqueBulletin = 1876;

constexpr uint32_t CM_CREER_BULLETINS_PAR_DEFAUT = 0x80100000;
constexpr uint32_t CM_CREER_BULLETIN = 0x80100100;
constexpr uint32_t CM_MODIFIER_BULLETIN = 0x80100200;
constexpr uint32_t CM_MODIFIER_NOM_BULLETIN = 0x80100201;
constexpr uint32_t CM_SUPPRIMER_BULLETIN = 0x80100300;
constexpr uint32_t CM_SUPPRIMER_TOUS_BULLETINS = 0x80100301;

TVL_DECLARER_UNITE(Bulletin, Bulletins, BulletinCourant)

// The defaults of a new template, but for the fields it keeps from the record it starts from:
// the establishment header, head teacher, date and council date flags and every rubric's periods.
void BulletinInitialiserParDefaut(Bulletin& r);
uint32_t BulletinsNombre();
uint32_t BulletinsTailleEnOctets(uint32_t nombre);
bool BulletinsTrouverParCle(uint32_t cle);
// The current record as written on disk (the save converter).
void BulletinEcrireImage(const Bulletin& r, uint8_t* disque);

// Mutators of the current template. A name is cut to 20 characters; a name taken (case ignored)
// is refused: False, nothing journalled, the ident counter unchanged.
bool BulletinsCreer(const std::string& nom);
bool BulletinModifier(const Bulletin& r);
bool BulletinRenommer(const std::string& nom);
// Nothing for the standard template; callers refuse a template in use beforehand.
void BulletinSupprimer();
void BulletinsCreerParDefaut();
// A template of another base: under "2_" and its name when the name is taken; False when that
// name is taken as well, or when one of its option bytes or counts is out of its bounds (nothing
// is created then).
bool BulletinsImporterModele(const Bulletin& r);
// The repair of a base read: the option bytes and counts out of bounds brought within them; True
// when one was.
bool BornerValeursBulletin(Bulletin& r);
// Another base's export: its first record and any template named "Standard" are not taken. A
// stream cut short imports nothing and answers the reason; "" once read.
std::string BulletinsImporterDUneAutreBase(FluxBase& flux);

// The repairs of a base read: the option bytes and counts out of bounds, the teachers flag.
void BulletinsVerifierApresChargement(bool reparation);

// Queries.
bool BulletinEstStandard();
bool BulletinEstUtilise();
bool BulletinEstAffecte();
// The evolution tolerance of the class's template for the selected period (the first template by
// name when the class has none), as a mark.
TNote BulletinToleranceClasse(uint32_t classe, const SelectionPeriode& selection);
uint32_t BulletinToleranceClassePeriode(uint32_t classe, uint32_t periode);
int BulletinNombreAppreciationsProfesseurs();
int BulletinPremiereAppreciationProfesseur(uint32_t classe, uint32_t periode);
// The label of teacher rubric n (1 to 3); empty for any other n.
void BulletinLibelleAppreciationProfesseur(int n, std::string& texte);
// Guidance zone 1 and 3 in the second trimester and the first semester; 2 and 4 in the third
// trimester, the second semester and the year; 0, 5, 6 (and any other zone) never.
bool OrientationVisiblePourPeriode(uint32_t periode, int zone);
bool BulletinZoneOrientationVisible(int zone, const SelectionPeriode& selection);
// The fixed label of a guidance zone (empty outside 0 to 6).
std::string LibelleZoneOrientation(int zone);
// The templates (record numbers) of the current group's pupils' classes over the selection.
void BulletinsDesElevesDuGroupe(LongSet& ensemble, const SelectionPeriode& selection);
std::string BulletinNom(uint32_t numero);
// The template of that name (cut to 20 characters, case ignored) made current; False when none.
bool BulletinsTrouverParNom(const std::string& nom);

using RappelBulletin = uint32_t (*)(void* donnees);
uint32_t BulletinsParcourir(RappelBulletin rappel, void* donnees);
uint32_t BulletinAfficherMoyenneGenerale(void* donnees);
uint32_t BulletinMasquerMoyenneGenerale(void* donnees);

} // namespace tvl
