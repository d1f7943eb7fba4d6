/*
 * Translates functional rights between the in-memory record, one byte per right plus two week
 * counts, and the 256-bit set stored for a user group. Reading goes from the stored set through
 * the mask of the group's nature to the record; saving rebuilds a set from the record and hands it
 * to the users base. The week counts are checked against the calendar of the current base, so the
 * same set can read differently from one base to another. Sets of older versions are remapped here
 * too.
 */
#include "admin/DroitsFonctionnels.h"

#include <cmath>
#include <cstring>

#include "recordstore/NetBases.h"
#include "tables/structure/CalendrierPeriodes.h"

namespace tvl {

namespace {

// The index of a row is the value of the Droit enumerator, and the number is the position of the
// right in the stored set. Rows must therefore stay in enumerator order, while a bit number cannot
// change without misreading the sets already stored. SBSaisieDeNotes, with bit 17, is bit 1 of
// byte 2.
constexpr std::array<DescriptionDroit, kNombreDroits> kDroits = {{
    {"SBGenererFichierNotes", 44, ""},
    {"SBModifFichesBrevets", 43, ""},
    {"SBAccesCahierDeTexte", 82, "SBAccesCahierDeTexteConsult"},
    {"SBSaisieCahierDeTexte", 45, ""},
    {"SBAccesRecapCahierDeTexte", 83, "SBAccesRecapCahierDeTexteConsult"},
    {"SBAutoriserPublipostagePunition", 3, ""},
    {"SBPermettreSaisiePunition", 2, ""},
    {"SBAutoriserSMSPunition", 4, ""},
    {"SBAccesAbsenceProfesseur", 46, ""},
    {"SBAccesEmploiDuTempsProfesseur", 47, ""},
    {"SBAccesPhotoEleve", 60, ""},
    {"SBModifPhotoEleve", 1, ""},
    {"SBPermettreSaisieSanction", 5, ""},
    {"SBAutoriserPublipostageSanction", 6, ""},
    {"SBAutoriserSMSSanction", 7, ""},
    {"SBModifFicheEleve", 8, ""},
    {"SBPublipostageEleveDivers", 9, ""},
    {"SBEnvoiSMSEleveDivers", 10, ""},
    {"SBModifFicheProfesseur", 11, ""},
    {"SBPublipostageProfesseurDivers", 12, ""},
    {"SBEnvoiSMSProfesseurDivers", 13, ""},
    {"SBModifSuiviAdministratif", 14, ""},
    {"SBModifProfilProfesseur", 15, ""},
    {"SBExportNotanet", 16, ""},
    {"SBSaisieDeNotes", 17, ""},
    {"SBSaisieAppBull", 18, ""},
    {"SBSaisieAppProf", 19, ""},
    {"SBSaisieAppAnnuelle", 20, ""},
    {"SBModifSimulation", 21, ""},
    {"SBModifParametrageBulletin", 22, ""},
    {"SBAutoriseVerifBull", 23, ""},
    {"SBSaisieAbsence", 24, ""},
    {"SBConsulterListeAppel", 25, ""},
    {"SBCreationMotif", 26, "SBModifRestreinteMotifAbsenceRetard"},
    {"SBAutoriserEditionLettreType", 31, ""},
    {"SBAccesCourrierResponsable", 32, ""},
    {"SBAccesCourrierProfesseur", 33, ""},
    {"SBAutoriserPublipostage", 27, "SBModifRestreinteEnvoiCourrier"},
    {"SBAutoriserSMS", 34, "SBModifRestreinteEnvoiSMS"},
    {"SBSaisieOrientation", 28, ""},
    {"SBImportFichierDeNotes", 29, ""},
    {"SBSuspensionImport", 30, ""},
    {"SBActivationServeurTavelinNet", 35, ""},
    {"SBModificationPublication", 36, ""},
    {"SBAccesActualites", 37, ""},
    {"SBSaisieActualites", 38, ""},
    {"SBSaisieAgenda", 39, ""},
    {"SBSaisieMenus", 40, ""},
    {"DroitReserveA", 41, ""},
    {"SBSaisieFournituresScolaires", 42, ""},
    {"SBAccesToutResultatConsult", 100, ""},
    {"SBAccesZentilsConsult", 101, ""},
    {"SBAccesAbsenceSemaineConsult", 102, ""},
    {"SBAutoriserAccesPunition", 61, "SBAccesPunitionConsult"},
    {"SBAccesStatPunition", 62, "SBAccesStatPunitionConsult"},
    {"SBAutoriserAccesSanction", 63, "SBAccesSanctionConsult"},
    {"SBAccesStatSanction", 64, "SBAccesStatSanctionConsult"},
    {"SBAccesFicheEleve", 65, "SBAccesFicheEleveConsult"},
    {"SBAccesFicheProfesseur", 66, ""},
    {"SBAccesListePersonnel", 48, ""},
    {"SBModifListePersonnel", 49, ""},
    {"SBPublipostagePersonnelDivers", 50, ""},
    {"SBSMSPersonnel", 51, ""},
    {"SBAccesService", 67, ""},
    {"SBAccesSuiviAdministratif", 68, "SBAccesSuiviAdministratifConsult"},
    {"SBAccesNoteResultat", 69, "SBAccesNoteResultatConsult"},
    {"SBAccesReleve", 70, "SBAccesReleveConsult"},
    {"SBImpressionReleve", 71, "SBImpressionReleveConsult"},
    {"SBAccesBilanAnnuel", 72, "SBAccesBilanAnnuelConsult"},
    {"SBAccesSuiviPluriannuel", 73, "SBAccesSuiviPluriannuelConsult"},
    {"SBAccesFicheBrevet", 74, "SBAccesFicheBrevetConsult"},
    {"SBAccesBulletin", 75, "SBAccesBulletinConsult"},
    {"SBImpBull", 76, "SBImpBullConsult"},
    {"SBAccesAbsences", 77, "SBAccesAbsenceConsult"},
    {"SBVisualisationStat", 78, "SBAccesStatAbsClasseConsult"},
    {"SBAccesTouteStatAbsClasse", 79, "SBAccesTouteStatAbsClasseConsult"},
    {"SBAccesOrientation", 80, "SBAccesOrientationConsult"},
    {"SBAccesStatOrientation", 81, "SBAccesStatOrientationConsult"},
    {"SaisieAbsencesSeule", 120, ""},
    {"DroitReserveB", 121, ""},
    {"DroitReserveC", 122, ""},
    {"DroitReserveD", 123, ""},
}};

// Each count takes six consecutive bits, 103 to 108 and 109 to 114, a span that no row of kDroits
// uses.
constexpr int kPremierBitAvant = 103;
constexpr int kPremierBitApres = 109;

EnsembleDroits Bits(std::initializer_list<std::pair<int, int>> plages) {
    EnsembleDroits e{};
    for (auto [de, a] : plages)
        for (int n = de; n <= a; ++n) PoserBitDroit(e, n);
    return e;
}

EnsembleDroits Intersection(const EnsembleDroits& a, const EnsembleDroits& b) {
    EnsembleDroits e{};
    for (size_t i = 0; i < e.size(); ++i) e[i] = uint8_t(a[i] & b[i]);
    return e;
}

// Six bits de poids 1 à 32 à partir du premier.
void EcrireSemaines(int32_t nombre, int premier, EnsembleDroits& ensemble) {
    // The whole set is cleared, not just the six bits, so callers that hold other rights must
    // write into a separate set and merge it. A refused count leaves the set empty, which reads
    // back as 0.
    ensemble = {};
    // comparé en non signé : un nombre négatif compte pour plus grand que l'année
    if (static_cast<uint32_t>(nombre) > static_cast<uint32_t>(NombreSemainesAnnee())) return;
    uint32_t reste = static_cast<uint32_t>(nombre);
    while (reste > 1) {
        // Finds the largest power of two that fits in the remainder, from 32 down to 2; the unit
        // is handled after the loop. For 37 the passes set offsets 5 and 2, the remainder going
        // 37, 5, 1, and the last line sets offset 0. With a first bit of 103 that gives bits 108,
        // 105 and 103.
        int i = 5;
        while (i > 1 && (1u << i) > reste) --i;
        PoserBitDroit(ensemble, premier + i);
        reste %= (1u << i);
    }
    if (reste == 1) PoserBitDroit(ensemble, premier);
}

// Inverse of EcrireSemaines: bits 108, 105 and 103 read from 103 give 32 + 4 + 1 = 37. The result
// lies between 0 and 63, and the callers compare it with the length of the year.
int32_t SommeSemaines(const EnsembleDroits& ensemble, int premier) {
    int32_t n = 0;
    for (int i = 0; i < 6; ++i)
        if (BitDroit(ensemble, premier + i)) n += int32_t(1) << i;
    return n;
}

// Tested separately because NombreSemainesAnnee cannot reveal the case by itself: a year ending 3
// days before the origin gives -3 / 7 = 0, plus 1, so one week, like a year ending 3 days after
// it.
bool FinAvantOrigine() { return std::trunc(LireCalendrier().DernierJour) < std::trunc(OrigineGrille()); }

// L'utilisateur connecté trouvé, puis son groupe pour le profil serveur donné ; les curseurs des
// deux tables sont rendus à la sortie.
template <class F>
auto SurGroupeUtilisateurConnecte(uint32_t identProfil, F&& action) {
    // These two objects give the cursors back on leaving the function, after the action has run.
    // The action therefore sees the tables on the user and group just found, and must return a
    // value rather than a reference to the current record. A missing table or user stops the chain
    // before the next search.
    TPositionSauvee utilisateurs(BaseUtilisateurs.Utilisateurs);
    TPositionSauvee groupes(BaseUtilisateurs.Groupes);
    const bool trouve = BaseUtilisateurs.Utilisateurs && ChercherUtilisateurParCode(CodeUtilisateurCourant);
    const bool groupe = trouve && BaseUtilisateurs.Groupes && ChercherGroupeDeUtilisateur(UtilisateurCourant().Ident, identProfil);
    return action(trouve, groupe);
}

} // namespace

const std::array<DescriptionDroit, kNombreDroits>& TableDroits() { return kDroits; }

EnsembleDroits EnsembleDe(const TEnsembleDroits& t) {
    EnsembleDroits e;
    std::memcpy(e.data(), t, e.size());
    return e;
}

EnsembleDroits EnsembleComplet() { return Bits({{1, 255}}); }

// Only the consultation mask keeps bits 103 to 114, so the week counts of a group of another
// nature read as 0 whatever its stored set holds. The absence mask keeps a few entry rights, 24 to
// 27 and 34, plus 120 to 123. The masks are built once, on the first call.
EnsembleDroits MasqueNature(uint8_t nature) {
    static const EnsembleDroits modification = Bits({{1, 51}, {60, 83}});
    static const EnsembleDroits absences = Bits({{24, 27}, {34, 34}, {120, 123}});
    static const EnsembleDroits consultation = Bits({{60, 83}, {100, 114}});
    if (nature == ngAdministration || nature == ngModification) return modification;
    return nature == ngSaisieAbsences ? absences : consultation;
}

int32_t NombreSemainesAnnee() {
    const double jours = std::trunc(LireCalendrier().DernierJour - OrigineGrille());
    return static_cast<int32_t>(jours) / 7 + 1;
}

void EcrireSemainesAvant(int32_t nombre, EnsembleDroits& ensemble) { EcrireSemaines(nombre, kPremierBitAvant, ensemble); }
void EcrireSemainesApres(int32_t nombre, EnsembleDroits& ensemble) { EcrireSemaines(nombre, kPremierBitApres, ensemble); }

// A count longer than the year falls back to 0 here but to 1 in LireSemainesApres. In a year of 43
// weeks, a stored 50 reads as 0 before and 1 after.
int32_t LireSemainesAvant(const EnsembleDroits& ensemble) {
    const int32_t n = SommeSemaines(ensemble, kPremierBitAvant);
    if (FinAvantOrigine()) return 0;
    return n > NombreSemainesAnnee() ? 0 : n;
}

int32_t LireSemainesApres(const EnsembleDroits& ensemble) {
    const int32_t n = SommeSemaines(ensemble, kPremierBitApres);
    if (FinAvantOrigine()) return n > 0 ? 1 : 0;
    return n > NombreSemainesAnnee() ? 1 : n;
}

void ConvertirDroitsEnEnsemble(const TDroitsFonctionnels& droits, EnsembleDroits& ensemble) {
    ensemble = {};
    for (int i = 0; i < kNombreDroits; ++i)
        if (droits.Droits[size_t(i)]) PoserBitDroit(ensemble, kDroits[size_t(i)].Bit);
    // Left uninitialised because each write below starts by clearing it. That clearing is also why
    // the first count is merged into the result before the second one is written.
    EnsembleDroits semaines;
    EcrireSemainesAvant(droits.SemainesAvant, semaines);
    for (size_t i = 0; i < ensemble.size(); ++i) ensemble[i] |= semaines[i];
    EcrireSemainesApres(droits.SemainesApres, semaines);
    for (size_t i = 0; i < ensemble.size(); ++i) ensemble[i] |= semaines[i];
}

void ConvertirEnsembleEnDroits(const EnsembleDroits& ensemble, TDroitsFonctionnels& droits) {
    droits = {};
    // Bytes come out as 0 or 1, which keeps the record's default comparison meaningful. Bits
    // without a row in kDroits, such as 52 to 59, are dropped and do not come back when the record
    // is saved.
    for (int i = 0; i < kNombreDroits; ++i) droits.Droits[size_t(i)] = BitDroit(ensemble, kDroits[size_t(i)].Bit) ? 1 : 0;
    droits.SemainesAvant = LireSemainesAvant(ensemble);
    droits.SemainesApres = LireSemainesApres(ensemble);
}

void LireDroitsGroupeCourant(TDroitsFonctionnels& droits) {
    if (!BaseUtilisateurs.Groupes) {
        ConvertirEnsembleEnDroits(Intersection(EnsembleComplet(), MasqueNature(ngModification)), droits);
        return;
    }
    const TGroupeUtilisateurs& g = GroupeUtilisateursCourant();
    ConvertirEnsembleEnDroits(Intersection(EnsembleDe(g.Droits), MasqueNature(g.Nature)), droits);
}

// An empty user code gives the full modification mask; a user or group that is not found gives the
// full consultation mask. In that second case both counts have their six bits set and sum to 63,
// so in a 43-week year they read as 0 before and 1 after.
void LireDroitsUtilisateurCourant(TDroitsFonctionnels& droits) {
    if (CodeUtilisateurCourant.empty()) {
        ConvertirEnsembleEnDroits(MasqueNature(ngModification), droits);
        return;
    }
    const uint32_t bidon = BaseUtilisateurs.ProfilsServeur ? ChercherIdentProfilServeur(kProfilBidon) : 0;
    SurGroupeUtilisateurConnecte(bidon, [&](bool, bool groupe) {
        if (groupe) LireDroitsGroupeCourant(droits);
        else ConvertirEnsembleEnDroits(MasqueNature(ngConsultation), droits);
        return 0;
    });
}

// The fallback differs from LireDroitsUtilisateurCourant: a group that is not found gives the
// modification nature here.
uint8_t NatureGroupeUtilisateurCourant() {
    if (CodeUtilisateurCourant.empty()) return ngModification;
    return SurGroupeUtilisateurConnecte(1, [](bool, bool groupe) {
        return groupe ? GroupeUtilisateursCourant().Nature : uint8_t(ngModification);
    });
}

void EnregistrerDroitsGroupeCourant(const TDroitsFonctionnels& droits) {
    if (!BaseUtilisateurs.Groupes) return;
    EnsembleDroits e;
    ConvertirDroitsEnEnsemble(droits, e);
    TEnsembleDroits t;
    std::memcpy(t, e.data(), e.size());
    // la base des utilisateurs refuse elle-même un groupe d'administration et un ensemble inchangé
    ModifierDroitsGroupeCourant(t);
}

// Bits 1 to 42, 100 to 114 and 120 keep their place, 43 becomes 82, 44 to 48 move down by one and
// 50 to 71 move up by ten: 45 gives 44, 60 gives 70. Bit 49 and the remaining ones are dropped,
// and rights with no older counterpart, such as 83, stay clear. The two sets must be distinct
// objects, since the target is cleared before the source is read.
void ConvertirEnsembleDroitsVersion5(const EnsembleDroits& ancien, EnsembleDroits& nouveau) {
    nouveau = {};
    for (int n = 1; n < 256; ++n) {
        if (!BitDroit(ancien, n)) continue;
        int cible = -1;
        if (n <= 42) cible = n;
        else if (n == 43) cible = 82;
        else if (n <= 48) cible = n - 1;
        else if (n >= 50 && n <= 71) cible = n + 10;
        else if (n >= 100 && n <= 114) cible = n;
        else if (n == 120) cible = 120;
        if (cible >= 0) PoserBitDroit(nouveau, cible);
    }
}

void MettreAJourEnsembleDroits(uint16_t version, TEnsembleDroits& ensemble) {
    EnsembleDroits e;
    // For versions 1 to 4 the old content is ignored and all bits from 1 to 255 are set; the mask
    // of the group's nature narrows them when they are read. Version 0 and those above 5 leave the
    // set untouched.
    if (version >= 1 && version <= 4) {
        e = EnsembleComplet();
    } else if (version == 5) {
        ConvertirEnsembleDroitsVersion5(EnsembleDe(ensemble), e);
    } else {
        return;
    }
    std::memcpy(ensemble, e.data(), e.size());
}

} // namespace tvl
